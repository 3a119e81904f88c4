#pragma once
// Rows and columns of a grid and where they lie on its client area. Fixed rows and columns
// stay at the top and left; the others scroll by whole rows and columns, the first one shown
// being the top row and the left column. Rectangles are inclusive, as painters use them: a
// column of width w at x covers x to x + w - 1.
#include <vector>

struct GridRect {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
    bool IsEmpty() const { return right < left || bottom < top; }
    bool operator==(const GridRect&) const = default;
};

struct GridCell {
    int col = -1;
    int row = -1;
    bool operator==(const GridCell&) const = default;
};

constexpr GridCell NoCell{-1, -1};

// One axis: the columns or the rows.
class GridAxis {
public:
    int Count() const { return static_cast<int>(sizes_.size()); }
    // Keeps existing sizes; new entries take the default size.
    void SetCount(int count);
    int Fixed() const { return fixed_; }
    // Limited to count - 1, so that one scrolling entry always remains.
    void SetFixed(int fixed);
    int DefaultSize() const { return defaultSize_; }
    // Sets every entry to the new default, as grids do.
    void SetDefaultSize(int size);
    int Size(int index) const { return sizes_[index]; }
    void SetSize(int index, int size) { sizes_[index] = size < 0 ? 0 : size; }
    int First() const { return first_; }
    // The first scrolling entry shown, held between Fixed() and LastFirst(extent).
    void SetFirst(int first, int extent);

    int FixedExtent() const;
    // Offset of entry `index` from the client edge, for the current first entry; entries
    // scrolled out of view have no position (-1).
    int Position(int index) const;
    // The entry at `offset` from the client edge within `extent`, or -1.
    int At(int offset, int extent) const;
    // Scrolling entries from First() that fit wholly into `extent`.
    int VisibleCount(int extent) const;
    // The last entry at least partly shown, never past the last entry (-1 when none).
    int LastShown(int extent) const;
    // The largest first entry that still fills `extent` down to the last entry.
    int LastFirst(int extent) const;
    // The first entry that shows `index` wholly (or at the start when it is too large).
    int FirstShowing(int index, int extent) const;

private:
    std::vector<int> sizes_;
    int fixed_ = 0;
    int defaultSize_ = 24;
    int first_ = 0;
};

class GridGeometry {
public:
    GridAxis cols;
    GridAxis rows;
    int clientWidth = 0;
    int clientHeight = 0;

    bool Contains(GridCell cell) const
    {
        return cell.col >= 0 && cell.row >= 0 && cell.col < cols.Count() && cell.row < rows.Count();
    }
    // The cell's rectangle on the client area; empty when it is scrolled out of view.
    GridRect CellRect(GridCell cell) const;
    // The cell under a client point, or NoCell outside every cell.
    GridCell MouseCoord(int x, int y) const;
    // The cells at least partly shown: columns first to last, rows first to last.
    struct Range {
        int firstCol, lastCol, firstRow, lastRow;
    };
    Range VisibleCells() const;
    void ScrollTo(int leftCol, int topRow);
    // Scrolls as little as possible so that the cell is shown wholly.
    void ShowCell(GridCell cell);
};
