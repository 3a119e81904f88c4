/*
 * Keeps the mark bits in each clsSheetCellId in step with focus moves, extension and handler
 * selections. MarkedBlock itself holds only the anchor, whether a range is marked, and whether the
 * line marks are known to be clear. The marks live in the MarkField's cells, and every call reads
 * them afresh. FocusMoved and Select both end in MarkLines, so in line mode the line marks follow
 * the cell marks.
 */
#include "sheets/MarkedBlock.h"

#include <algorithm>

namespace {

bool InMultiSelection(const MarkField& field, GridCell cell)
{
    return field.At(cell).Has(clsSheetCellId::InMultiSelection);
}

// Visits the cells row by row, in the same index order as MarkField::At (col + row * cols).
void ForEachCell(const MarkField& field, const std::function<void(GridCell, clsSheetCellId&)>& visit)
{
    for (int row = 0; row < field.Rows(); ++row)
        for (int col = 0; col < field.cols; ++col)
            visit({col, row}, field.At({col, row}));
}

} // namespace

void MarkedBlock::Reset()
{
    anchor_.reset();
    rangeMarked_ = false;
    linesCleared_ = true;
}

void MarkedBlock::FocusMoved(const MarkField& field, GridCell from, GridCell to, bool extend)
{
    // A range needs multi-selection switched on and both cells inside a multi-selection area. It
    // also needs either a real move or a range that already exists, so extending on the focused
    // cell alone starts no range.
    const bool range = mode_ != MultiSelectMode::Off && (from != to || rangeMarked_) &&
                       InMultiSelection(field, from) && InMultiSelection(field, to);
    // The anchor survives only while an existing range is being extended. In every other case the
    // new focus becomes the anchor.
    if (!extend || !range || !anchor_)
        anchor_ = to;
    if (extend && range) {
        MarkRectangle(field, to);
    } else if (rangeMarked_) {
        Clear(field);
    } else {
        field.At(from).Set(clsSheetCellId::Marked | clsSheetCellId::LineMarked, false);
    }
    field.At(to).Set(clsSheetCellId::Marked, true);
    MarkLines(field);
}

void MarkedBlock::MarkRectangle(const MarkField& field, GridCell to)
{
    const int left = std::min(anchor_->col, to.col);
    const int right = std::max(anchor_->col, to.col);
    const int top = std::min(anchor_->row, to.row);
    const int bottom = std::max(anchor_->row, to.row);
    ForEachCell(field, [&](GridCell at, clsSheetCellId& id) {
        const bool inside = at.col >= left && at.col <= right && at.row >= top && at.row <= bottom;
        // Every cell is rewritten: a cell is marked only if it lies inside the rectangle, is
        // selectable and is in the multi-selection area. For example, anchor (1,2) and target
        // (3,0) span columns 1 to 3 and rows 0 to 2.
        id.Set(clsSheetCellId::Marked,
               inside && field.selectable(at) && id.Has(clsSheetCellId::InMultiSelection));
    });
    rangeMarked_ = true;
}

void MarkedBlock::Clear(const MarkField& field)
{
    ForEachCell(field, [](GridCell, clsSheetCellId& id) {
        id.Set(clsSheetCellId::Marked | clsSheetCellId::LineMarked, false);
    });
    rangeMarked_ = false;
    linesCleared_ = true;
}

void MarkedBlock::MarkLines(const MarkField& field)
{
    if (mode_ != MultiSelectMode::Line)
        return;
    if (!rangeMarked_) {
        // linesCleared_ saves a pass over every cell when the line marks are already known to be
        // clear.
        if (!linesCleared_)
            ForEachCell(field, [](GridCell, clsSheetCellId& id) { id.Set(clsSheetCellId::LineMarked, false); });
        linesCleared_ = true;
        return;
    }
    for (int row = 0; row < field.Rows(); ++row) {
        bool marked = false;
        for (int col = 0; col < field.cols; ++col)
            marked = marked || field.At({col, row}).Has(clsSheetCellId::Marked);
        for (int col = 0; col < field.cols; ++col)
            field.At({col, row}).Set(clsSheetCellId::LineMarked, marked && col >= field.firstCol);
    }
    linesCleared_ = false;
}

std::optional<ArgumentRange> MarkedBlock::Arguments(const MarkField& field, GridCell focused) const
{
    if (!rangeMarked_ || !anchor_ || field.firstCol >= field.cols)
        return std::nullopt;
    const std::int32_t a = field.At({field.firstCol, anchor_->row}).cell.argument;
    const std::int32_t b = field.At({field.firstCol, focused.row}).cell.argument;
    // For example, anchor-row argument 7 and focused-row argument 3 give {3, 7}.
    return ArgumentRange{std::min(a, b), std::max(a, b)};
}

void MarkedBlock::Select(const MarkField& field, GridCell focused, ArgumentRange range)
{
    Clear(field);
    const cmcCellObj& acting = field.At(focused).cell;
    // The anchor goes to the end of the range away from the focused cell. For example, with range
    // {3, 7} and the focused argument 3, the far end is 7.
    const std::int32_t farEnd = acting.argument == range.first ? range.last : range.first;
    anchor_ = focused;
    ForEachCell(field, [&](GridCell at, clsSheetCellId& id) {
        // A cell joins the block if it is selectable, has the focused cell's `cell` number, and
        // has an argument inside the range.
        const bool inBlock = field.selectable(at) && id.cell.cell == acting.cell &&
                             id.cell.argument >= range.first && id.cell.argument <= range.last;
        id.Set(clsSheetCellId::Marked, inBlock);
        if (inBlock && id.cell.argument == farEnd)
            anchor_ = GridCell{focused.col, at.row};
        // Clear has just reset rangeMarked_, so it becomes true only if at least one cell joins
        // the block.
        rangeMarked_ = rangeMarked_ || inBlock;
    });
    MarkLines(field);
}
