/*
 * Inserts and removes whole rows in a sheet's paired row-attribute and cell vectors, where row r's
 * cells start at index r × cols.
 */
#include "sheets/SheetCellRows.h"

namespace {

std::ptrdiff_t RowStart(const SheetCellRows& table, int row)
{
    return static_cast<std::ptrdiff_t>(row) * table.cols;
}

} // namespace

void InsertRowCopies(const SheetCellRows& table, int at, int count)
{
    for (int n = 0; n < count; ++n, ++at) {
        // Row `at - 1` must exist. Because `at` advances, each copy is taken from the row inserted
        // just before it, so arguments climb by one per copy: argument 5 with count 3 gives rows
        // with 6, 7 and 8.
        clsSheeRowAtr atr = table.rows[static_cast<std::size_t>(at - 1)];
        atr.flags = 0;
        table.rows.insert(table.rows.begin() + at, atr);
        // The source row is first copied into its own vector, because inserting into a vector from
        // a range of that same vector is not allowed.
        std::vector<clsSheetCellId> row(table.cells.begin() + RowStart(table, at - 1),
                                        table.cells.begin() + RowStart(table, at));
        for (clsSheetCellId& id : row) {
            ++id.cell.argument;
            id.flags = 0;
        }
        table.cells.insert(table.cells.begin() + RowStart(table, at), row.begin(), row.end());
    }
}

void EraseRows(const SheetCellRows& table, int at, int count)
{
    table.rows.erase(table.rows.begin() + at, table.rows.begin() + at + count);
    // The cells are erased over the same row bounds, so both vectors lose the same rows.
    table.cells.erase(table.cells.begin() + RowStart(table, at), table.cells.begin() + RowStart(table, at + count));
}
