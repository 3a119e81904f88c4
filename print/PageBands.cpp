/*
 * Cuts a grid into pages. ColumnBands and RowBands walk the non-fixed lines; each band starts from
 * the total size of the fixed lines and adds lines until the room is exceeded. LayOutTile then
 * places the fixed lines, followed by one column band and one row band, from the area's corner.
 * TileFits and ShrunkFontHeight decide whether a tile overflows and how far to scale its font.
 */
#include "print/PageBands.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace {

// Sums the first `count` sizes, or all of them if there are fewer; used for the total of the fixed
// lines.
int Sum(const std::vector<int>& sizes, int count)
{
    return std::accumulate(sizes.begin(), sizes.begin() + std::min(count, static_cast<int>(sizes.size())), 0);
}

// The band of columns from `first`: as many as fit, ending only where a break is allowed.
int ColumnBandLength(const PagedGrid& grid, int first, int room, const std::function<bool(int)>& breakBefore)
{
    const int count = static_cast<int>(grid.colWidths.size());
    int width = Sum(grid.colWidths, grid.fixedCols);
    // `length` holds the last allowed break, because a band may end only before a column where
    // breakBefore is true.
    int length = 0;
    for (int i = 0; first + i < count; ++i) {
        if (i > 0 && breakBefore(first + i))
            length = i;
        width += grid.colWidths[static_cast<std::size_t>(first + i)];
        // Stops once the room is exceeded and a break has been seen. For example, with widths of
        // 30, room 100, no fixed columns and breaks allowed everywhere, i=3 brings the width to
        // 120 with length 3, so the band holds three columns.
        if (length > 0 && width > room)
            return length;
    }
    // When no allowed break comes before the overflow, the band takes every remaining column.
    return count - first;
}

int RowBandLength(const PagedGrid& grid, int first, int room)
{
    const int count = static_cast<int>(grid.rowHeights.size());
    int height = Sum(grid.rowHeights, grid.fixedRows);
    int length = 0;
    while (first + length < count) {
        height += grid.rowHeights[static_cast<std::size_t>(first + length)];
        // The first row of a band is kept even when it alone overflows, so each band holds at
        // least one row.
        if (length > 0 && height > room)
            break;
        ++length;
    }
    return std::max(length, 1);
}

std::vector<TileLine> PlaceLines(const std::vector<int>& sizes, int fixed, PageBand band, int start)
{
    std::vector<TileLine> lines;
    const auto place = [&](int index) {
        const int size = sizes[static_cast<std::size_t>(index)];
        lines.push_back({index, start, size});
        start += size;
    };
    const int count = static_cast<int>(sizes.size());
    for (int index = 0; index < std::min(fixed, count); ++index)
        place(index);
    for (int index = band.first; index < std::min(band.first + band.count, count); ++index)
        place(index);
    return lines;
}

int End(const std::vector<TileLine>& lines, int start)
{
    // An empty list of lines ends at its start.
    return lines.empty() ? start : lines.back().start + lines.back().size;
}

} // namespace

std::vector<PageBand> ColumnBands(const PagedGrid& grid, int width, const std::function<bool(int col)>& breakBefore)
{
    std::vector<PageBand> bands;
    for (int first = grid.fixedCols; first < static_cast<int>(grid.colWidths.size());) {
        const int length = std::max(ColumnBandLength(grid, first, width, breakBefore), 1);
        bands.push_back({first, length});
        first += length;
    }
    return bands;
}

std::vector<PageBand> RowBands(const PagedGrid& grid, int height)
{
    std::vector<PageBand> bands;
    for (int first = grid.fixedRows; first < static_cast<int>(grid.rowHeights.size());) {
        const int length = RowBandLength(grid, first, height);
        bands.push_back({first, length});
        first += length;
    }
    return bands;
}

TileLayout LayOutTile(const PagedGrid& grid, const PageRect& area, PageBand cols, PageBand rows)
{
    TileLayout tile;
    tile.cols = PlaceLines(grid.colWidths, grid.fixedCols, cols, area.left);
    tile.rows = PlaceLines(grid.rowHeights, grid.fixedRows, rows, area.top);
    tile.extent = {area.left, area.top, End(tile.cols, area.left), End(tile.rows, area.top)};
    return tile;
}

bool TileFits(const PageRect& tile, const PageRect& area)
{
    return tile.right <= area.right && tile.bottom <= area.bottom;
}

int ShrunkFontHeight(int height, const PageRect& tile, const PageRect& area)
{
    const int magnitude = std::abs(height);
    // A tile with no extent keeps the magnitude, which avoids dividing by zero.
    if (tile.Width() <= 0 || tile.Height() <= 0)
        return magnitude;
    // For example, an area 800 high and 1000 wide and a tile 1000 high and 1250 wide give ratios
    // 0.8 and 0.8, so height -20 becomes 16.
    const double ratio = std::min(static_cast<double>(area.Height()) / tile.Height(),
                                  static_cast<double>(area.Width()) / tile.Width());
    // A zero height would mean "keep the font" to the cell language, and the tile would never shrink.
    return std::max(static_cast<int>(magnitude * ratio), 1);
}
