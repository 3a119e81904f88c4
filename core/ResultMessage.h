#pragma once
// The one place where a flow's result becomes the overlay's message: its text and icon, shown
// through the message routine, which each host installs (the program's message box, the
// command-line tool's console).
#include <string>

#include "core/OpResult.h"

// The message text of `result`; empty when it has none (a clone result or clone file result
// that is no failure).
std::string ResultText(const OpResult& result);
// The message box icon of `result` (mb flags).
unsigned ResultIcon(const OpResult& result);
// Shows the message of `result`, nothing when it has no text.
void ShowResult(const OpResult& result);
