// The arithmetic of a sheet's layout: the cells an overlay line holds, the bound ones among them,
// the columns a page shows, and the sizes fitted to a cell's text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cells/CellIds.h"
#include "cells/SheetCellLines.h"
#include "cells/cmcCellObj.h"
#include "sheets/CellTextFit.h"
#include "sheets/SheetCellRows.h"
#include "sheets/ShownColumns.h"
#include "sheets/UnavailableRows.h"

namespace {

// A table of `rowCount` rows of two cells; the cells of row r have the arguments 10 r and 10 r + 1
// and the marks of a row in multi-selection; row r comes from line r.
struct Table {
    // Each row holds its line and its attribute flags. cells holds two ids per row in row order,
    // so the cells of row r are at 2r and 2r + 1.
    std::vector<clsSheeRowAtr> rows;
    std::vector<clsSheetCellId> cells;

    explicit Table(int rowCount)
    {
        for (int row = 0; row < rowCount; ++row) {
            rows.push_back({row, clsSheeRowAtr::MultiSelection});
            for (int col = 0; col < 2; ++col) {
                clsSheetCellId& id = cells.emplace_back();
                id.cell.argument = 10 * row + col;
                id.flags = clsSheetCellId::InMultiSelection | clsSheetCellId::Marked;
            }
        }
    }
    // The operations change the table through the returned object and the tests read these vectors
    // afterwards, so it has to refer to them rather than hold copies.
    SheetCellRows Rows() { return {rows, cells, 2}; }
    std::vector<int> Arguments() const
    {
        std::vector<int> arguments;
        for (const clsSheetCellId& id : cells)
            arguments.push_back(id.cell.argument);
        return arguments;
    }
    std::vector<int> Lines() const
    {
        std::vector<int> lines;
        for (const clsSheeRowAtr& row : rows)
            lines.push_back(row.line);
        return lines;
    }
};

TEST(SheetLayout, InsertedRowsCopyTheRowAboveWithArgumentsCountedOn)
{
    Table table(3);
    InsertRowCopies(table.Rows(), 2, 2);
    EXPECT_EQ(table.Arguments(), (std::vector<int>{0, 1, 10, 11, 11, 12, 12, 13, 20, 21}));
    EXPECT_EQ(table.Lines(), (std::vector<int>{0, 1, 1, 1, 2}));
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        const bool inserted = row == 2 || row == 3;
        EXPECT_EQ(table.rows[static_cast<std::size_t>(row)].InMultiSelection(), !inserted);
        EXPECT_EQ(table.cells[static_cast<std::size_t>(2 * row)].flags == 0, inserted);
    }
}

TEST(SheetLayout, ErasedRowsTakeTheirCellsWithThem)
{
    Table table(4);
    EraseRows(table.Rows(), 1, 2);
    EXPECT_EQ(table.Arguments(), (std::vector<int>{0, 1, 30, 31}));
    EXPECT_EQ(table.Lines(), (std::vector<int>{0, 3}));
}

// Cells are separated by '|' unless it is escaped with a backslash. "a||b|" gives a, an empty cell
// and b, so the trailing bar adds no fourth cell.
TEST(SheetLayout, LineCellsCountedAtUnescapedBars)
{
    const struct {
        const char* name;
        const char* line;
        int cells;
    } cases[] = {
        {"empty line", "", 0},
        {"one cell", "{S}a", 1},
        {"three cells", "a|{S}b|c", 3},
        {"escaped bar stays in its cell", "a\\|b|c", 2},
        {"empty cells between bars count, a trailing bar adds none", "a||b|", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CellCounters counters{};
        const cmcCellObj model;
        EXPECT_EQ(CountLineCells(c.line, &counters, &model), c.cells);
    }
}

// The line increments counter 0 twice, yet the counters passed in are expected to stay at 7 after
// counting.
TEST(SheetLayout, CountingLeavesTheCountersAlone)
{
    CellCounters counters{};
    counters[0] = 7;
    const cmcCellObj model;
    EXPECT_EQ(CountLineCells("{(@ch0 ++)}a|{(@ch0 ++)}b", &counters, &model), 2);
    EXPECT_EQ(counters[0], 7);
}

// Only cells holding a {(%...)} binding are returned, each with its column index. Label and plain
// are skipped, leaving columns 1 and 3.
TEST(SheetLayout, BoundCellsOfALineByColumn)
{
    CellCounters counters{};
    counters[0] = 3;
    const cmcCellObj model;
    const std::vector<RowCell> cells =
        BoundCellsOfLine("Label|{(%CT_Mch.CL_Mch_No[@ch0])}|plain|{(%CL_Null)}", counters, model);
    const std::vector<RowCell> expected{{1, CL_Mch_No}, {3, CL_Null}};
    EXPECT_EQ(cells, expected);
}

TEST(SheetLayout, BoundCellsRunTheCountersOnACopy)
{
    CellCounters counters{};
    const cmcCellObj model;
    // The line increments counter 0 while binding, yet the caller's counters must still read 0
    // afterwards.
    BoundCellsOfLine("{(@ch0 ++)(%CL_Mch_No[@ch0])}|{(@ch0 ++)}x", counters, model);
    EXPECT_EQ(counters[0], 0);
}

// keep tells for each overlay column whether it is shown, and columns past its end are shown.
// Hidden columns map to -1 and shown ones are numbered in order. With {true, false, true, false},
// columns 0, 2, 4 and 5 become grid columns 0 to 3, so Before(6) is 4.
TEST(SheetLayout, ShownColumnsAndTheirGridColumns)
{
    const struct {
        const char* name;
        std::vector<bool> keep;
        std::vector<int> gridColumns; // of overlay columns 0 to 5
        int before6;
    } cases[] = {
        {"all shown", {}, {0, 1, 2, 3, 4, 5}, 6},
        {"every other one left out", {true, false, true, false}, {0, -1, 1, -1, 2, 3}, 4},
        {"first ones left out", {false, false, true}, {-1, -1, 0, 1, 2, 3}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ShownColumns shown(c.keep);
        std::vector<int> gridColumns;
        for (int col = 0; col < 6; ++col)
            gridColumns.push_back(shown.GridColumn(col));
        EXPECT_EQ(gridColumns, c.gridColumns);
        EXPECT_EQ(shown.Before(6), c.before6);
        EXPECT_EQ(shown.Before(0), 0);
    }
}

// Only line feeds split, so n line feeds always give n + 1 lines, even when lines are empty.
TEST(SheetLayout, TextLinesSplitAtLineFeeds)
{
    const struct {
        const char* name;
        const char* text;
        std::vector<std::string_view> lines;
    } cases[] = {
        {"empty text is one empty line", "", {""}},
        {"one line", "Bank", {"Bank"}},
        {"two lines", "Rx\nFrequency", {"Rx", "Frequency"}},
        {"line feed at the end gives an empty line", "a\n", {"a", ""}},
        {"empty line between", "a\n\nb", {"a", "", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CellTextLines(c.text), c.lines);
    }
}

// The expected widths add 8 times the scale, rounded to the nearest pixel: 100 + 8 = 108, 100 + 20
// = 120, and 0 + 5.6 gives 6.
TEST(SheetLayout, FittedSizesGrowTheirMarginsWithTheScale)
{
    const struct {
        const char* name;
        int text;
        double scale;
        double addition;
        int width;
        int height;
    } cases[] = {
        {"screen", 100, 1.0, FitHeightAdditionNormal, 108, 104},
        {"printer at 2.5 dots a pixel", 100, 2.5, FitHeightAdditionNormal, 120, 107},
        {"tight rows", 20, 1.0, FitHeightAdditionTight, 28, 22},
        // 5.6 + 0.5 rounds the width up to 6; the height is cut: 1.4 + 0.5 gives 1.
        {"fractional margins", 0, 0.7, FitHeightAdditionTight, 6, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FittedWidth(c.text, c.scale), c.width);
        EXPECT_EQ(FittedHeight(c.text, c.scale, c.addition), c.height);
    }
}

} // namespace
