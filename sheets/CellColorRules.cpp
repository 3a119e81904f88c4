/*
 * Derives highlight, line and paper colours from a cell's colour value. Plain cells, in the window
 * colour or white, get grey screen lines and black-on-white print; every other cell gets white
 * lines and white text on dark grey.
 */
#include "sheets/CellColorRules.h"

#include "cells/CellColors.h"

namespace {

constexpr std::uint32_t ScreenLineGrey = RgbColor(128, 128, 128);

// ⌊(weight × window + text + weight_sum / 2) / weight_sum⌋ per 8-bit channel.
std::uint32_t Blend(std::uint32_t window, std::uint32_t text, std::uint32_t windowWeight)
{
    const std::uint32_t total = windowWeight + 1;
    std::uint32_t result = 0;
    // Shifts 0, 8 and 16 cover the three low bytes, so the top byte of the result stays 0.
    for (int shift = 0; shift <= 16; shift += 8) {
        const std::uint32_t w = (window >> shift) & 0xFF;
        const std::uint32_t t = (text >> shift) & 0xFF;
        // This is a rounded weighted mean: window 255, text 0 and weight 7 give (1785 + 0 + 4) / 8
        // = 223.
        result |= ((windowWeight * w + t + total / 2) / total) << shift;
    }
    return result;
}

} // namespace

HighlightColors DeriveHighlightColors(std::uint32_t window, std::uint32_t windowText)
{
    return {Blend(window, windowText, 7), Blend(window, windowText, 3)};
}

bool IsPlainCell(std::uint32_t cellColor)
{
    return cellColor == ColorWindow || cellColor == PrintWhite;
}

std::uint32_t LineColor(std::uint32_t cellColor, bool printing)
{
    if (!IsPlainCell(cellColor))
        return PrintWhite;
    return printing ? PrintBlack : ScreenLineGrey;
}

std::uint32_t PrintBackground(std::uint32_t cellColor)
{
    return IsPlainCell(cellColor) ? PrintWhite : PrintDarkCell;
}

std::uint32_t PrintTextColor(std::uint32_t cellColor)
{
    return IsPlainCell(cellColor) ? PrintBlack : PrintWhite;
}
