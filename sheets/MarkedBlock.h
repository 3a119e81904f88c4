#pragma once
// The marked block of a sheet with multi-selection: which cells are marked as the focus moves
// with Shift or the left button held, the anchor the block grows from, whole lines marked in
// line mode, the range of arguments the cell handler acts on, and the block a handler selects
// after an action.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "sheets/GridGeometry.h"
#include "sheets/SheetCellId.h"
#include "sheets/SheetStyle.h"

// The cells of a sheet, row by row, as the marks see them.
struct MarkField {
    std::vector<clsSheetCellId>& cells;
    int cols = 0;
    int firstCol = 0; // the first non-fixed column
    std::function<bool(GridCell)> selectable;

    int Rows() const { return cols > 0 ? static_cast<int>(cells.size()) / cols : 0; }
    clsSheetCellId& At(GridCell cell) const { return cells[static_cast<std::size_t>(cell.col + cell.row * cols)]; }
};

struct ArgumentRange {
    std::int32_t first = 0;
    std::int32_t last = 0;
    bool operator==(const ArgumentRange&) const = default;
};

class MarkedBlock {
public:
    void SetMode(MultiSelectMode mode) { mode_ = mode; }
    // Forgets the anchor and the range (the cells' marks go with the cells).
    void Reset();
    bool RangeMarked() const { return rangeMarked_; }
    std::optional<GridCell> Anchor() const { return anchor_; }

    // The focus moves from `from` to `to` (the same cell when it stays); `extend` while Shift
    // or the left button is held.
    void FocusMoved(const MarkField& field, GridCell from, GridCell to, bool extend);
    // Unmarks every cell; the range is gone.
    void Clear(const MarkField& field);
    // With a marked range: the smaller and larger argument of the first non-fixed column's cells
    // in the anchor row and the focused row.
    std::optional<ArgumentRange> Arguments(const MarkField& field, GridCell focused) const;
    // A handler selected the entries `range` of the focused cell's number: those cells become
    // the block, anchored at the end away from the focused cell.
    void Select(const MarkField& field, GridCell focused, ArgumentRange range);

private:
    void MarkRectangle(const MarkField& field, GridCell to);
    void MarkLines(const MarkField& field);

    MultiSelectMode mode_ = MultiSelectMode::Off;
    std::optional<GridCell> anchor_;
    bool rangeMarked_ = false;
    bool linesCleared_ = true;
};
