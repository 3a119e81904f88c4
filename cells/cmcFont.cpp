#include "cells/cmcFont.h"

#include <algorithm>
#include <limits>

namespace {

// a × b / c rounded half away from zero (c > 0), held within ±the largest 32-bit value so
// that the result can always be negated: heights and sizes have opposite signs.
std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c)
{
    constexpr std::int64_t largest = std::numeric_limits<std::int32_t>::max();
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const std::int64_t magnitude = std::min(((product < 0 ? -product : product) + c / 2) / c, largest);
    return static_cast<std::int32_t>(product < 0 ? -magnitude : magnitude);
}

} // namespace

std::int32_t cmcFont::Size() const { return -MulDiv(height, 72, PixelsPerInch); }

void cmcFont::SetSize(std::int32_t points) { height = -MulDiv(points, PixelsPerInch, 72); }
