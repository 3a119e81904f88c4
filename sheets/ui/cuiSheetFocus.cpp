// The focus of cuiSheet and the marked block: steps to selectable cells, moves and their veto,
// the cell a click acts for, and the marks that follow the focus or a handler's selection.
#include "sheets/ui/cuiSheet.h"

#include <cstdlib>

#include "base/EventNumbers.h"
#include "base/Globals.h"
#include "base/cmcEvMan.h"
#include "model/CellEvents.h"
#include "sheets/FocusStep.h"

namespace {

// Only the sign matters: any positive count gives 1, anything else gives -1. `StepBy` returns
// before a count of zero reaches it.
int Direction(int steps) { return steps > 0 ? 1 : -1; }

} // namespace

bool cuiSheet::StepFocus(int dCol, int dRow) { return StepBy(dCol, dRow, true); }

bool cuiSheet::StepBy(int dCol, int dRow, bool keyboard)
{
    if (cells_.empty())
        return false;
    // When both deltas are set, the column step wins and `dRow` is ignored.
    const bool horizontal = dCol != 0;
    const int steps = std::abs(horizontal ? dCol : dRow);
    if (steps == 0)
        return false;
    const FocusField field{cols_, grid_->RowCount(), [this](GridCell cell) { return IsSelectable(cell); }};
    const GridCell from = grid_->Current();
    // Popup lists wrap around, but a page of steps stops at the edge.
    const bool wrap = popup_ && steps == 1;
    GridCell at = from;
    // The position keyboard steps last reached is handed to each `StepOnce`. It is replaced by
    // every step taken, so a run of steps carries it along.
    GridCell remembered = navigation_;
    for (int n = 0; n < steps; ++n) {
        const auto next = StepOnce(field, at, remembered, horizontal ? Direction(dCol) : 0,
                                   horizontal ? 0 : Direction(dRow), wrap);
        if (!next)
            break;
        at = *next;
        remembered = at;
    }
    // The grid may refuse the move through `AllowFocus`; then nothing changes, `navigation_`
    // included.
    if (at == from || !grid_->MoveColRow(at.col, at.row, true, true))
        return false;
    if (keyboard)
        navigation_ = at;
    // Headings and notes above and left of the first selectable cell come back into view.
    if (at.col <= firstSelectable_.col)
        grid_->SetLeftCol(grid_->FixedCols());
    if (at.row <= firstSelectable_.row)
        grid_->SetTopRow(grid_->FixedRows());
    return true;
}

void cuiSheet::FocusCell(GridCell cell, bool show)
{
    const GridCell from = grid_->Current();
    // While set, `AllowFocus` accepts any target and `FocusMoved` does nothing, so the marks and
    // the popup menu are updated here instead, once.
    programmaticFocus_ = true;
    const bool moved = grid_->MoveColRow(cell.col, cell.row, true, show);
    programmaticFocus_ = false;
    // During a build the marks and the popup menu are left alone; only the grid's current cell
    // moves.
    if (!moved || building_)
        return;
    UpdateMarks(from, cell);
    if (grid_->hasFocus())
        popupMenu_->FocusedCellChanged(false);
}

bool cuiSheet::FocusMatching(std::uint32_t category, std::uint32_t cell, std::int32_t argument)
{
    // Searches row by row from the top, so the first selectable cell with all three values equal
    // wins.
    for (int row = 0; row < grid_->RowCount(); ++row)
        for (int col = 0; col < cols_; ++col) {
            const cmcCellObj& at = cells_[Index({col, row})].cell;
            if (at.category == category && at.cell == cell && at.argument == argument && IsSelectable({col, row})) {
                FocusCell({col, row});
                return true;
            }
        }
    return false;
}

bool cuiSheet::AllowFocus(GridCell target)
{
    // Every attempt to move clears the status line, except the step an editor's commit key makes,
    // so the commit's message stays.
    if (!stepAfterCommit_)
        ShowStatusText({});
    if (programmaticFocus_)
        return true;
    if (!IsSelectable(target))
        return false;
    // While a block is marked, the focus cannot leave the rows in the multi-selection.
    if (marks_.RangeMarked() && !CellIdAt(target).Has(clsSheetCellId::InMultiSelection))
        return false;
    if (target != grid_->Current()) {
        const cmcCellObj& cell = CellIdAt(target).cell;
        const std::int32_t binding[] = {static_cast<std::int32_t>(cell.category), static_cast<std::int32_t>(cell.cell),
                                        cell.argument};
        // The target's category, cell and argument are posted as three 32-bit values, whether or
        // not the move is later done.
        Globals::EvMan().PostData(ev::FocusTarget, binding, sizeof binding);
    }
    if (!building_) {
        FocusChanged(target);
        if (!stepAfterCommit_)
            TellMarkReason(target);
    }
    return true;
}

void cuiSheet::TellMarkReason(GridCell at)
{
    const std::string reason = MarkReasonAt(at);
    if (!reason.empty())
        ShowStatusText(reason);
}

void cuiSheet::FocusMoved(GridCell from, GridCell to)
{
    if (programmaticFocus_ || building_)
        return;
    // Both rows are repainted from the first non-fixed column, so the old row loses its tint and
    // the new one gains it.
    if (from.row != to.row) {
        // The tint of the focused row moves with it.
        std::vector<GridCell> rows;
        for (int col = grid_->FixedCols(); col < cols_; ++col)
            rows.insert(rows.end(), {{col, from.row}, {col, to.row}});
        grid_->InvalidateCells(rows);
    }
    if (grid_->hasFocus())
        popupMenu_->FocusedCellChanged(false);
    UpdateMarks(from, to);
    // The editor is committed after the move, but its text goes to `edited_`, the cell it was
    // opened on, not to the new focus.
    CommitEditor();
}

GridCell cuiSheet::FirstSelectableOfRow(int row) const
{
    // Fixed heading columns are tested too, from column 0.
    for (GridCell at{0, row}; at.col < cols_; ++at.col)
        if (IsSelectable(at))
            return at;
    return NoCell;
}

GridCell cuiSheet::ActingCellOf(GridCell cell) const
{
    if (cell == NoCell || IsSelectable(cell))
        return cell;
    if (!CellIdAt(cell).cell.look.tiedLeft)
        return NoCell;
    // Walks left to the nearest selectable cell. For example, a tied cell in column 4, with column
    // 3 not selectable and column 2 selectable, acts for column 2.
    for (GridCell left{cell.col - 1, cell.row}; left.col >= 0; --left.col)
        if (IsSelectable(left))
            return left;
    return NoCell;
}

MarkField cuiSheet::MarkCells()
{
    return {cells_, cols_, grid_->FixedCols(), [this](GridCell cell) { return IsSelectable(cell); }};
}

void cuiSheet::UpdateMarks(GridCell from, GridCell to)
{
    // The block grows while Shift is held or while the left button is down; otherwise `FocusMoved`
    // is told not to extend.
    const bool extend = (grid_->InputModifiers() & Qt::ShiftModifier) || mouseHeld_;
    const bool wasMarked = marks_.RangeMarked();
    marks_.FocusMoved(MarkCells(), from, to, extend);
    // Repaints when a block existed before or after the move, so a block that just vanished is
    // erased too.
    if (wasMarked || marks_.RangeMarked())
        grid_->viewport()->update();
}

void cuiSheet::ClearMarkedRange()
{
    if (!marks_.RangeMarked())
        return;
    marks_.Clear(MarkCells());
    grid_->viewport()->update();
}

void cuiSheet::FollowSelection(const cmcCellCapsule& capsule)
{
    const GridCell focused = grid_->Current();
    // With multi-select on and a changed selection from the handler, the handler's range of
    // arguments replaces the block. In every other case the block is cleared and the marks shrink
    // to the focused cell.
    if (style_.multiSelect != MultiSelectMode::Off && (capsule.selectionFlags & CapsuleSelection::Changed)) {
        marks_.Select(MarkCells(), focused, {capsule.selectionFirst, capsule.selectionLast});
        grid_->viewport()->update();
        return;
    }
    ClearMarkedRange();
    marks_.FocusMoved(MarkCells(), focused, focused, false);
}
