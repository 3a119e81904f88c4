/*
 * Places the rows and columns of a grid on its client area, using per-entry sizes, a count of
 * fixed entries and the first scrolling entry. Each GridAxis keeps first_ no lower than fixed_,
 * and SetFirst also keeps it no higher than LastFirst for the given extent. Positions, hit tests
 * and visible ranges add up the fixed entries from offset 0, then the scrolling entries from
 * first_. GridGeometry pairs a column axis and a row axis with the client size, and uses them to
 * turn cells into rectangles, points into cells, and a cell to show into a scroll.
 */
#include "sheets/GridGeometry.h"

#include <algorithm>

void GridAxis::SetCount(int count)
{
    // A negative count empties the axis. SetFixed then clamps the fixed count again, because the
    // axis may have shrunk below it.
    sizes_.resize(static_cast<std::size_t>(std::max(count, 0)), defaultSize_);
    SetFixed(fixed_);
}

void GridAxis::SetFixed(int fixed)
{
    // For example, with 5 entries a fixed count of 9 becomes 4. With no entries it becomes 0.
    fixed_ = std::clamp(fixed, 0, std::max(Count() - 1, 0));
    first_ = std::max(first_, fixed_);
}

void GridAxis::SetDefaultSize(int size)
{
    defaultSize_ = std::max(size, 0);
    std::fill(sizes_.begin(), sizes_.end(), defaultSize_);
}

void GridAxis::SetFirst(int first, int extent)
{
    // The upper bound is raised to fixed_ so that the clamp's upper bound never falls below its
    // lower bound.
    first_ = std::clamp(first, fixed_, std::max(LastFirst(extent), fixed_));
}

int GridAxis::FixedExtent() const
{
    int extent = 0;
    for (int i = 0; i < fixed_ && i < Count(); ++i)
        extent += sizes_[i];
    return extent;
}

int GridAxis::Position(int index) const
{
    // Entries between the fixed ones and first_ are scrolled out above or left of the view.
    // Entries past the client edge still get an offset.
    if (index < 0 || index >= Count() || (index >= fixed_ && index < first_))
        return -1;
    int offset = 0;
    for (int i = 0; i < fixed_ && i < index; ++i)
        offset += sizes_[i];
    // For example, with every size 10, fixed_ 1 and first_ 3, Position(4) is 10 (entry 0) plus 10
    // (entry 3), which is 20.
    for (int i = std::max(first_, fixed_); i < index; ++i)
        offset += sizes_[i];
    return offset;
}

int GridAxis::At(int offset, int extent) const
{
    if (offset < 0 || offset >= extent)
        return -1;
    int edge = 0;
    for (int i = 0; i < fixed_; ++i) {
        edge += sizes_[i];
        if (offset < edge)
            return i;
    }
    // The loop checks the edge before adding an entry, so an entry that crosses the client edge is
    // still hit in its visible part.
    for (int i = first_; i < Count() && edge < extent; ++i) {
        edge += sizes_[i];
        if (offset < edge)
            return i;
    }
    return -1;
}

int GridAxis::VisibleCount(int extent) const
{
    int edge = FixedExtent();
    int count = 0;
    for (int i = first_; i < Count(); ++i) {
        edge += sizes_[i];
        // An entry that sticks out past `extent` ends the count, so only whole entries are
        // counted.
        if (edge > extent)
            break;
        ++count;
    }
    return count;
}

int GridAxis::LastShown(int extent) const
{
    int edge = FixedExtent();
    int last = edge < extent ? fixed_ - 1 : -1;
    for (int i = first_; i < Count() && edge < extent; ++i) {
        last = i;
        edge += sizes_[i];
    }
    return std::min(last, Count() - 1);
}

int GridAxis::LastFirst(int extent) const
{
    const int room = extent - FixedExtent();
    int used = 0;
    int first = Count();
    // Walks back from the last entry while the entries still fit the room left after the fixed
    // area. For example, with 5 entries of 10, no fixed entries and extent 25, first goes 5, 4, 3
    // and stops, because adding entry 2 would make 30.
    while (first > fixed_ && used + sizes_[first - 1] <= room) {
        --first;
        used += sizes_[first];
    }
    // When not even the last entry fits, first stays at Count(), and the min brings it back to the
    // last entry.
    return std::min(first, std::max(Count() - 1, fixed_));
}

int GridAxis::FirstShowing(int index, int extent) const
{
    // Fixed entries are always shown, so the scroll stays as it is.
    if (index < fixed_)
        return first_;
    if (index < first_)
        return index;
    const int room = extent - FixedExtent();
    int first = first_;
    int used = 0;
    for (int i = first_; i <= index; ++i)
        used += sizes_[i];
    // Drops entries from the top until `index` fits, but never moves past `index`. For example,
    // with sizes of 10, first_ 0, extent 25 and index 4, used is 50; dropping entries 0 to 2
    // leaves 20, so first becomes 3.
    while (used > room && first < index) {
        used -= sizes_[first];
        ++first;
    }
    return first;
}

GridRect GridGeometry::CellRect(GridCell cell) const
{
    if (!Contains(cell))
        return {};
    const int x = cols.Position(cell.col);
    const int y = rows.Position(cell.row);
    if (x < 0 || y < 0)
        return {};
    // The rectangle is inclusive, so a 10-wide column at x 20 has right 29.
    return {x, y, x + cols.Size(cell.col) - 1, y + rows.Size(cell.row) - 1};
}

GridCell GridGeometry::MouseCoord(int x, int y) const
{
    const int col = cols.At(x, clientWidth);
    const int row = rows.At(y, clientHeight);
    if (col < 0 || row < 0)
        return NoCell;
    return {col, row};
}

GridGeometry::Range GridGeometry::VisibleCells() const
{
    return {cols.First(), cols.LastShown(clientWidth), rows.First(), rows.LastShown(clientHeight)};
}

void GridGeometry::ScrollTo(int leftCol, int topRow)
{
    cols.SetFirst(leftCol, clientWidth);
    rows.SetFirst(topRow, clientHeight);
}

void GridGeometry::ShowCell(GridCell cell)
{
    // Before the grid has a size nothing can be shown; scrolling then would only lose the view.
    if (!Contains(cell) || clientWidth <= 0 || clientHeight <= 0)
        return;
    // Each axis picks its own first entry. ScrollTo then clamps both through SetFirst.
    ScrollTo(cols.FirstShowing(cell.col, clientWidth), rows.FirstShowing(cell.row, clientHeight));
}
