/*
 * One counter, raised by each Scope on construction and lowered on destruction.
 */
#include "sheets/PopupOpen.h"

namespace PopupOpen {

namespace {
int open = 0;
} // namespace

bool IsRaised() { return open > 0; }

Scope::Scope() { ++open; }

Scope::~Scope() { --open; }

} // namespace PopupOpen
