/*
 * Low-level scanning helpers for cell texts. Blank skipping and trimming treat only space and tab
 * as blanks. ParseDecimal reads a number and saturates instead of overflowing, and FindUnescaped
 * searches past backslash escapes.
 */
#include "cells/CellTextScan.h"

#include <algorithm>
#include <limits>

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view SkipBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

std::string_view TrimBlanks(std::string_view text)
{
    text = SkipBlanks(text);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::int32_t ParseDecimal(std::string_view text)
{
    text = SkipBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // One past the largest value, so that the most negative value stays reachable.
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        // Clamping at each step keeps `value` within 64 bits on long digit runs: "99999999999"
        // stays at 2147483648.
        value = std::min(value * 10 + (c - '0'), limit);
    }
    // Positive values are cut to 2147483647. "-2147483648" and anything more negative give the
    // 32-bit minimum.
    return static_cast<std::int32_t>(negative ? -value : std::min(value, limit - 1));
}

std::size_t FindUnescaped(std::string_view text, char c, std::size_t from)
{
    for (std::size_t i = from; i < text.size(); ++i) {
        // Skipping the character after a backslash means "\," never matches ','. A trailing
        // backslash simply ends the loop.
        if (text[i] == '\\')
            ++i;
        else if (text[i] == c)
            return i;
    }
    return std::string_view::npos;
}
