/*
 * Counts live holders in one shared counter; the flag holds while any remain.
 */
#include "base/PrintingHold.h"

namespace {

int holders = 0;

} // namespace

PrintingHold::PrintingHold()
{
    ++holders;
}

PrintingHold::~PrintingHold()
{
    --holders;
}

bool PrintingHold::Held()
{
    return holders > 0;
}
