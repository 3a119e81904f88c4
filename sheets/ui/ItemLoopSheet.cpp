/*
 * Keeps the row bookkeeping of a sheet that loops over items: where the loop starts, how many item
 * rows there are, and the blank new-item row after them. StartItemLoop must run during the build
 * before ItemsAdded or ItemsRemoved, because both place rows from the loop mark.
 */
#include "sheets/ui/ItemLoopSheet.h"

#include <algorithm>

ItemLoopSheet::ItemLoopSheet(QWidget* parent, const cmcCellCapsule* owner, std::uint32_t initialCell,
                             std::int32_t initialArgument, cmcGTex& store, std::string name,
                             const QList<QIcon>* images)
    : cuiSheet(parent, owner, initialCell, initialArgument, store, std::move(name), images)
{
    rows_.selectSwitches = false;
}

void ItemLoopSheet::BeforeRow(int row)
{
    // Counter 0 is set to the first item's index only when the loop's first row is reached.
    if (row == loopMark_)
        Counters()[0] = firstItem_;
}

void ItemLoopSheet::StartItemLoop(int count, bool allSelected)
{
    loopMark_ = rows_.Rows();
    rows_.OpenLoop(count);
    // The loop's own last row, wherever the loop starts.
    if (!allSelected)
        rows_.ExcludeRow(loopMark_ + count - 1);
}

int ItemLoopSheet::NewItemRow() const
{
    return loopMark_ + itemCount_;
}

void ItemLoopSheet::ItemsAdded(int count)
{
    // A count of zero or less still adds one row. With loopMark_ 4 and itemCount_ 2, the blank row
    // is 6: it joins the selection, a new row goes in at 7, and the count becomes 3, so 7 is now
    // the blank row.
    for (int n = 0; n < std::max(1, count); ++n) {
        SetRowInMultiSelection(NewItemRow(), true);
        InsertRows(NewItemRow() + 1, 1);
        ++itemCount_;
    }
}

void ItemLoopSheet::ItemsRemoved(int count)
{
    if (itemCount_ == 0)
        return;
    // The count is held between 1 and the number of items. With loopMark_ 4, three items and count
    // 2, newItemRow is 5, rows 6 and 7 go, and row 5 becomes the blank row.
    count = std::clamp(count, 1, itemCount_);
    cuiGrid& grid = Grid();
    const int newItemRow = NewItemRow() - count;
    // One item: the one before; several: the nearest item that stays.
    const int target = count == 1 ? grid.Row() - 1 : std::min(grid.Row(), newItemRow);
    // The focus never moves above the loop's first row.
    grid.MoveColRow(grid.Col(), std::max(loopMark_, target), true, true);
    RemoveRows(newItemRow + 1, count);
    SetRowInMultiSelection(newItemRow, false);
    itemCount_ -= count;
}
