#pragma once
// How a sheet is cut into pages: bands of columns and bands of rows that fit the inner
// rectangle of a page with the fixed columns and rows repeated on every page, and the tile
// one column band and one row band make.
#include <functional>
#include <vector>

#include "print/PageRect.h"

struct PageBand {
    int first = 0;
    int count = 0;
    bool operator==(const PageBand&) const = default;
};

// The grid as pagination sees it: sizes in device pixels.
struct PagedGrid {
    std::vector<int> colWidths;
    std::vector<int> rowHeights;
    int fixedCols = 0;
    int fixedRows = 0;
};

// Column bands for an inner width. A band may end before a column only when `breakBefore`
// allows it (none of the column's header cells is joined to the left); a band is never empty,
// so a run of columns too wide for the page is one band, printed shrunk.
std::vector<PageBand> ColumnBands(const PagedGrid& grid, int width, const std::function<bool(int col)>& breakBefore);

// Row bands for an inner height; the first row of a band is always taken.
std::vector<PageBand> RowBands(const PagedGrid& grid, int height);

// One placed column or row of a tile: its index, where it starts and how large it is.
struct TileLine {
    int index = 0;
    int start = 0;
    int size = 0;
};

// The fixed columns and rows followed by the bands' ones, placed from the corner of `area`.
struct TileLayout {
    std::vector<TileLine> cols;
    std::vector<TileLine> rows;
    PageRect extent; // from the corner to the right edge of the last column and bottom of the last row
};

TileLayout LayOutTile(const PagedGrid& grid, const PageRect& area, PageBand cols, PageBand rows);

// Whether the tile lies within the area.
bool TileFits(const PageRect& tile, const PageRect& area);

// A tile that does not fit is tried again this many times, each time with a smaller font.
constexpr int MaxShrinks = 3;

// The font height that scales the tile into the area: |height| times the smaller of the two
// ratios, as a positive (cell) height and never below one pixel.
int ShrunkFontHeight(int height, const PageRect& tile, const PageRect& area);
