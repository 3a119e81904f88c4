#include "cells/cmcFont.h"

#include <algorithm>
#include <limits>

namespace {

// a × b / c rounded half away from zero, held inside the 32-bit range (c > 0).
std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c)
{
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const std::int64_t magnitude = ((product < 0 ? -product : product) + c / 2) / c;
    const std::int64_t result = product < 0 ? -magnitude : magnitude;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        result, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace

std::int32_t cmcFont::Size() const { return -MulDiv(height, 72, PixelsPerInch); }

void cmcFont::SetSize(std::int32_t points) { height = -MulDiv(points, PixelsPerInch, 72); }
