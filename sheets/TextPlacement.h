#pragma once
// Where a cell's text and marks go inside its rectangle (inclusive edges). `scale` is 1 on
// screen and the printer's dots per screen pixel when printing; fractions truncate.
#include "cells/CellLook.h"
#include "sheets/GridGeometry.h"

// Top of the first text line for a text of total height `height`.
int TextTop(VAlign align, int top, int bottom, int height, double scale);

// Top of the first text line of a cell: TextTop, one pixel higher above the cell's bottom line.
int CellTextTop(VAlign align, bool bottomLine, int top, int bottom, int height, double scale);

// Where a text in the segment font is laid out in a cell: as far from the left edge as a
// left-aligned text, and a pen's width clear of the right edge and of the lines above and below.
GridRect SegmentTextBox(const GridRect& cell, bool topLine, bool bottomLine, double scale);

// The pen that outlines segment triangles: one pixel on screen, the printer's dots on paper.
int SegmentPenWidth(double scale);

// Left edge of a line of width `width`; never left of the rectangle.
int LineLeft(HAlign align, int left, int right, int width, double scale);

// A line that fits is drawn unclipped; a longer one is clipped to the rectangle.
constexpr bool LineFits(int x, int width, int right) { return x + width + 1 < right; }

enum class MarkPlace { Default = 0, LeftEdge = 1, RightEdge = 2, AfterText = 3 };

// Left edge of a mark of size `markSize`. `position` is the capsule's mark position (0 means
// the right edge for right-aligned text, after the text otherwise); `textEnd` is the right end
// of the last drawn text.
int MarkLeft(int position, HAlign align, int left, int right, int markSize, int textEnd);
