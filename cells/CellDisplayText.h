#pragma once
// The display part of a cell text (what is left outside the braces): trimmed, then the escapes
// "\N" or "\n" (line break), "\_" (blank), "\(@chN+k)" (counter value plus k) and "\" before
// any other character (that character).
#include <string>
#include <string_view>

#include "cells/CellCounters.h"

std::string DisplayTextOf(std::string_view text, CellCounters* counters);
