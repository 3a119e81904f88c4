#pragma once
// Rows added to and taken from a built sheet as items come and go: its row attributes and its
// cell array, `cols` cells a row, change together.
#include <vector>

#include "sheets/SheetCellId.h"
#include "sheets/SheetRowPlan.h"

struct SheetCellRows {
    std::vector<clsSheeRowAtr>& rows;
    std::vector<clsSheetCellId>& cells;
    int cols = 0;
};

// Inserts `count` rows at `at` (at least 1), each a copy of the row above with its arguments one
// higher, outside multi-selection and without marks.
void InsertRowCopies(const SheetCellRows& table, int at, int count);
// Removes `count` rows from `at` on; the caller keeps them inside the table.
void EraseRows(const SheetCellRows& table, int at, int count);
