#pragma once
// Where one keyboard step takes the focus on a sheet: straight on to the next selectable cell
// in the step's direction, or else, in the following column or row, the selectable cell nearest
// to the remembered position. Popup sheets wrap around at the edges instead.
#include <functional>
#include <optional>

#include "sheets/GridGeometry.h"

struct FocusField {
    int cols = 0;
    int rows = 0;
    std::function<bool(GridCell)> selectable;

    bool Contains(GridCell cell) const { return cell.col >= 0 && cell.row >= 0 && cell.col < cols && cell.row < rows; }
};

// One step of (dCol, dRow), each -1, 0 or 1; a horizontal step ignores dRow. `remembered` is
// where keyboard steps last left the focus (a negative part counts as `from`'s). Nothing when
// no cell qualifies.
std::optional<GridCell> StepOnce(const FocusField& field, GridCell from, GridCell remembered, int dCol, int dRow,
                                 bool wrap);
