/*
 * CounterAt accepts exactly "@ch" followed by one digit, so n is always 0 to 9 within the ten
 * counters; "@ch12" is fatal because another digit follows.
 */
#include "cells/CellCounters.h"

#include "base/MessageBox.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::int32_t& CounterAt(std::string_view& text, CellCounters* counters)
{
    const bool wellFormed = text.size() >= 4 && text.substr(0, 3) == "@ch" && IsDigit(text[3]) &&
                            (text.size() == 4 || !IsDigit(text[4]));
    if (!wellFormed || !counters)
        FatalStop("Ch No. Error");
    const int n = text[3] - '0';
    text.remove_prefix(4);
    return (*counters)[static_cast<std::size_t>(n)];
}
