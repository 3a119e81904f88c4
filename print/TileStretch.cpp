/*
 * Adjusts a page's column widths and row heights so that the tile measured now ends where the
 * recorded tile ended. FitTileToRecorded cuts each band's sizes out of the grid, stretches or
 * squeezes them, and writes them back. Columns share the difference in proportion to their widths,
 * rows share it evenly, and squeezing keeps every size at least one pixel.
 */
#include "print/TileStretch.h"

#include "print/PageTable.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace {

constexpr int SlackShare = 10;
constexpr int Smallest = 1;

// Moves `size` by up to `step` (down when squeezing, never below one pixel); returns how much.
int Adjust(int& size, int step, bool squeeze)
{
    if (!squeeze) {
        size += step;
        return step;
    }
    const int taken = std::min(step, size - Smallest);
    size -= taken;
    return taken;
}

// The band's part of the sizes, stretched by `stretch` and put back.
template <typename Stretch>
void StretchBand(std::vector<int>& sizes, PageBand band, Stretch stretch)
{
    // Band bounds are clamped into the vector, so a band past the end changes nothing.
    const auto first = std::min(static_cast<std::size_t>(std::max(band.first, 0)), sizes.size());
    const auto last = std::min(first + static_cast<std::size_t>(std::max(band.count, 0)), sizes.size());
    std::vector<int> part(sizes.begin() + static_cast<std::ptrdiff_t>(first), sizes.begin() + static_cast<std::ptrdiff_t>(last));
    stretch(part);
    std::copy(part.begin(), part.end(), sizes.begin() + static_cast<std::ptrdiff_t>(first));
}

bool CanGive(const std::vector<int>& sizes, bool squeeze)
{
    return std::any_of(sizes.begin(), sizes.end(), [squeeze](int size) { return size > (squeeze ? Smallest : 0); });
}

} // namespace

void StretchColumns(std::vector<int>& widths, int recordedRight, int measuredRight, int marginRight)
{
    // The sizes are squeezed when the recorded tile ended left of the measured one.
    const bool squeeze = recordedRight < measuredRight;
    int left = std::abs(recordedRight - measuredRight);
    if (squeeze)
        left -= (marginRight - recordedRight) / SlackShare;
    // Passes repeat until the difference is used up or no width can move.
    while (left > 0 && CanGive(widths, squeeze)) {
        const int total = std::accumulate(widths.begin(), widths.end(), 0);
        for (int& width : widths) {
            if (left <= 0 || width <= (squeeze ? Smallest : 0))
                continue;
            // Each width takes its share of what is left, at least one pixel; width 50 of a 200
            // total with 40 left moves by 10.
            const int step = std::max(static_cast<int>(static_cast<long long>(width) * left / total), 1);
            left -= Adjust(width, step, squeeze);
        }
    }
}

void StretchRows(std::vector<int>& heights, int recordedBottom, int measuredBottom)
{
    if (heights.empty())
        return;
    const bool squeeze = recordedBottom < measuredBottom;
    int left = std::abs(recordedBottom - measuredBottom);
    // The step is the even share, at least one, and each adjustment is capped by what is left: 7
    // pixels over 3 rows go as 2, 2, 2 and then 1.
    const int step = std::max(left / static_cast<int>(heights.size()), 1);
    while (left > 0 && CanGive(heights, squeeze))
        for (int& height : heights)
            if (left > 0 && height > (squeeze ? Smallest : 0))
                left -= Adjust(height, std::min(step, left), squeeze);
}

void FitTileToRecorded(PagedGrid& grid, const PreviewPage& page, const PageRect& measured)
{
    StretchBand(grid.colWidths, page.cols, [&](std::vector<int>& widths) {
        StretchColumns(widths, page.tile.right, measured.right, page.margins.right);
    });
    StretchBand(grid.rowHeights, page.rows, [&](std::vector<int>& heights) {
        StretchRows(heights, page.tile.bottom, measured.bottom);
    });
}
