#pragma once
// The frame of a printed page: the sheet's title and the program's title and revision at the
// top, the maker line at the bottom, each separated from the sheet by a black bar. Margins come
// from four millimetre numbers; all sizes are device pixels at one resolution for both axes.
#include <array>
#include <string>

#include "print/PageRect.h"

using MarginNumbers = std::array<long, 4>; // left, top, right, bottom in millimetres

// The four numbers of "GI_Sys_Printer_Margins" line 0, separated by ","; a missing or
// unreadable number is 0.
MarginNumbers ParseMarginNumbers(const std::string& line);

// The printable area of a page of pageWidth x pageHeight pixels at dpi dots per inch.
PageRect PageMargins(const MarginNumbers& millimetres, int dpi, int pageWidth, int pageHeight);

// Height in pixels of a font of `points` at dpi, as the font height of the cells takes it
// (negative: the character height).
int PrintFontHeight(int points, int dpi);

// Where the parts of the frame go inside the margins, for frame text `textHeight` pixels high.
struct PageFrameLayout {
    int textHeight = 0;    // of the title, revision and maker lines
    int barHeight = 0;
    PageRect topBar;
    PageRect bottomBar;
    int footerTop = 0;     // top of the maker line
    PageRect inner;        // what is left for the sheet
};

PageFrameLayout LayoutPageFrame(const PageRect& margins, int textHeight);
