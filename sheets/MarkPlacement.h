#pragma once
// Where a mark image goes on screen inside a cell's rectangle (inclusive edges): at its own
// size, one pixel above the bottom line, where the cell has room; shrunk to the cell where it
// has not, so that a mark never reaches into the rows above and below or into the next cell.
#include "cells/CellLook.h"

struct MarkBox {
    int x = 0;
    int y = 0;
    int size = 0;  // width and height
    bool operator==(const MarkBox&) const = default;
};

// `position` and `textEnd` as for MarkLeft; `imageSize` is the image's own square size.
MarkBox ScreenMarkBox(int position, HAlign align, int left, int top, int right, int bottom, int imageSize, int textEnd);
