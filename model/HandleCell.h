#pragma once
// The one cell handler: every sheet cell, menu item, toolbar button, tree node and popup list
// item gets its text, marks and actions here. It works out the cell's record and row, runs the
// popup-menu commands, prepares record rows, hands the cell to its family and tells the caller
// what to redraw.
#include <cstdint>

struct cmcCellCapsule;

// `context` is the caller's (a sheet, or an active-cell object) and is not used. With `notify`
// set (actions) the capsule's redraw callback receives the redraw scope. Returns a CellResult.
std::int32_t HandleCell(void* context, cmcCellCapsule& capsule, int notify);
