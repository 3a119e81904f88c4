/*
 * Finds the next selectable cell from a focus position in one direction, with horizontal steps
 * taking precedence over vertical ones. With wrap the walk circles the field and gives up once it
 * is back at the start. Without wrap it goes straight to the edge, then searches each further line
 * for the cell nearest the remembered position.
 */
#include "sheets/FocusStep.h"

#include <cstdlib>

namespace {

std::optional<GridCell> WrapWalk(const FocusField& field, GridCell from, int dCol, int dRow)
{
    // The double modulo keeps negative steps in range: from 0, a step of -1 in 5 gives 4.
    const auto advance = [](int at, int step, int count) { return ((at + step) % count + count) % count; };
    for (GridCell at = from;;) {
        at = {advance(at.col, dCol, field.cols), advance(at.row, dRow, field.rows)};
        // Coming back to the start means no other cell on that circuit is selectable.
        if (at == from)
            return std::nullopt;
        if (field.selectable(at))
            return at;
    }
}

std::optional<GridCell> StraightWalk(const FocusField& field, GridCell from, int dCol, int dRow)
{
    for (GridCell at{from.col + dCol, from.row + dRow}; field.Contains(at); at = {at.col + dCol, at.row + dRow})
        if (field.selectable(at))
            return at;
    return std::nullopt;
}

// In each following line the selectable cell nearest to the remembered position across the
// line; on equal distance the lower index.
std::optional<GridCell> NearestInFollowingLines(const FocusField& field, GridCell from, GridCell remembered, int dCol,
                                                int dRow)
{
    const bool vertical = dRow != 0;
    const int across = vertical ? field.cols : field.rows;
    int target = vertical ? remembered.col : remembered.row;
    if (target < 0)
        target = vertical ? from.col : from.row;
    for (GridCell line{from.col + dCol, from.row + dRow}; field.Contains(line); line = {line.col + dCol, line.row + dRow})
        for (int distance = 0; distance < across + std::abs(target); ++distance)
            for (const int position : {target - distance, target + distance}) {
                const GridCell at = vertical ? GridCell{position, line.row} : GridCell{line.col, position};
                if (field.Contains(at) && field.selectable(at))
                    return at;
            }
    return std::nullopt;
}

} // namespace

std::optional<GridCell> StepOnce(const FocusField& field, GridCell from, GridCell remembered, int dCol, int dRow,
                                 bool wrap)
{
    // A diagonal request is treated as purely horizontal.
    if (dCol != 0)
        dRow = 0;
    // A zero step, or a start outside the field, finds nothing.
    if ((dCol == 0 && dRow == 0) || !field.Contains(from))
        return std::nullopt;
    if (wrap)
        return WrapWalk(field, from, dCol, dRow);
    // The search across later lines runs only when the straight line reaches the edge without
    // finding a selectable cell.
    if (const auto straight = StraightWalk(field, from, dCol, dRow))
        return straight;
    return NearestInFollowingLines(field, from, remembered, dCol, dRow);
}
