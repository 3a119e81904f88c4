#pragma once
// The preview draws a page at screen resolution, where text measures a little differently than
// on the printer. To look like the printed page, the columns and rows of the tile's bands are
// stretched or squeezed until the tile measured on screen matches the one recorded from the
// printer. Fixed columns and rows are never changed, and no size drops below one pixel.
#include <vector>

// `widths` are the band's columns. `recordedRight` and `measuredRight` are the right edges of
// the recorded and the measured tile, `marginRight` that of the printable area: a wider tile
// may keep a tenth of the slack it had to the margin.
void StretchColumns(std::vector<int>& widths, int recordedRight, int measuredRight, int marginRight);

void StretchRows(std::vector<int>& heights, int recordedBottom, int measuredBottom);

struct PagedGrid;
struct PreviewPage;
struct PageRect;

// Stretches the columns and rows of the page's bands in `grid` so that the tile, measured at
// `measured` on screen, matches the one recorded from the printer.
void FitTileToRecorded(PagedGrid& grid, const PreviewPage& page, const PageRect& measured);
