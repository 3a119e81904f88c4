#include "sheets/MarkPlacement.h"

#include <algorithm>

#include "sheets/TextPlacement.h"

MarkBox ScreenMarkBox(int position, HAlign align, int left, int top, int right, int bottom, int imageSize, int textEnd)
{
    // The bottom pixel row may hold the cell's bottom line; the mark stays above it.
    const int size = std::max(0, std::min({imageSize, bottom - top, right - left + 1}));
    const int x = std::min(MarkLeft(position, align, left, right, size, textEnd), right + 1 - size);
    return {x, std::max(top, bottom - size - 1), size};
}
