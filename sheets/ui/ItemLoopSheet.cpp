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

void ItemLoopSheet::ItemsAdded(int count)
{
    for (int n = 0; n < std::max(1, count); ++n) {
        SetRowInMultiSelection(rows_.Rows() - 1, true);
        AddRows(1);
        ++itemCount_;
    }
    Grid().viewport()->update();
}

void ItemLoopSheet::ItemsRemoved(int count)
{
    if (itemCount_ == 0)
        return;
    count = std::clamp(count, 1, itemCount_);
    const int last = rows_.Rows() - 1 - count;
    cuiGrid& grid = Grid();
    // One row: the item before; several: the nearest item that stays.
    const int target = std::max(loopMark_, count == 1 ? grid.Row() - 1 : std::min(grid.Row(), last));
    grid.MoveColRow(grid.Col(), target, true, true);
    RemoveRows(count);
    SetRowInMultiSelection(last, false);
    itemCount_ -= count;
    grid.viewport()->update();
}
