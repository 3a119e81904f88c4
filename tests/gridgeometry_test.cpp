/*
 * Tests how GridGeometry lays a grid with fixed leading columns and rows out in pixels: cell
 * rectangles, clamped scrolling, whole and partly shown cells, hit testing from mouse coordinates
 * and scrolling to show a cell. Each test builds the Sample grid and changes axis sizes, counts,
 * client size or scroll position before checking.
 */
#include <gtest/gtest.h>

#include "sheets/GridGeometry.h"

namespace {

// Ten columns of 50 and twenty rows of 20 pixels, one fixed of each, in a 230 × 110 client:
// three whole scrolling columns and a 30-pixel part of a fourth, four rows and half a fifth.
GridGeometry Sample()
{
    GridGeometry grid;
    grid.cols.SetDefaultSize(50);
    grid.rows.SetDefaultSize(20);
    grid.cols.SetCount(10);
    grid.rows.SetCount(20);
    grid.cols.SetFixed(1);
    grid.rows.SetFixed(1);
    grid.clientWidth = 230;
    grid.clientHeight = 110;
    grid.ScrollTo(1, 1);
    return grid;
}

} // namespace

TEST(GridGeometry, FixedCellsStayWhileTheOthersScrollByWholeCells)
{
    GridGeometry grid = Sample();
    // Rectangles hold their right and bottom pixels, so a 50-pixel column starting at 50 ends at
    // 99.
    EXPECT_EQ(grid.CellRect({0, 0}), (GridRect{0, 0, 49, 19}));
    EXPECT_EQ(grid.CellRect({1, 1}), (GridRect{50, 20, 99, 39}));
    // Column 3 and row 5 now sit right after the fixed cells and take the pixels column 1 and row
    // 1 had.
    grid.ScrollTo(3, 5);
    EXPECT_EQ(grid.CellRect({0, 0}), (GridRect{0, 0, 49, 19}));
    EXPECT_EQ(grid.CellRect({0, 5}), (GridRect{0, 20, 49, 39}));
    EXPECT_EQ(grid.CellRect({3, 0}), (GridRect{50, 0, 99, 19}));
    EXPECT_EQ(grid.CellRect({3, 5}), (GridRect{50, 20, 99, 39}));
    EXPECT_TRUE(grid.CellRect({1, 1}).IsEmpty()) << "scrolled out of view";
    EXPECT_TRUE(grid.CellRect({10, 1}).IsEmpty()) << "past the last column";
}

TEST(GridGeometry, ScrollingStopsWhereTheLastCellsFillTheView)
{
    struct Case {
        const char* name;
        int leftCol, topRow;
        int expectedLeft, expectedTop;
    } cases[] = {
        {"inside", 2, 3, 2, 3},
        {"into the fixed cells", 0, 0, 1, 1},
        {"past the end: the last cells fill the view", 99, 99, 7, 16},
        {"negative", -5, -5, 1, 1},
    };
    // Past the end: 230 minus the fixed 50 leaves 180 pixels, room for three whole columns, so the
    // first is 10 − 3 = 7; 110 minus 20 leaves 90, four whole rows, so the first is 20 − 4 = 16.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridGeometry grid = Sample();
        grid.ScrollTo(c.leftCol, c.topRow);
        EXPECT_EQ(grid.cols.First(), c.expectedLeft);
        EXPECT_EQ(grid.rows.First(), c.expectedTop);
    }
}

TEST(GridGeometry, VisibleCountsOnlyWholeCellsButTheRangeIncludesPartlyShownOnes)
{
    GridGeometry grid = Sample();
    // 180 / 50 gives 3 whole columns and 90 / 20 gives 4 whole rows, yet column 4 (200 to 229
    // shown) and row 5 (100 to 109 shown) are partly visible and belong to the range.
    EXPECT_EQ(grid.cols.VisibleCount(grid.clientWidth), 3);
    EXPECT_EQ(grid.rows.VisibleCount(grid.clientHeight), 4);
    GridGeometry::Range range = grid.VisibleCells();
    EXPECT_EQ(range.firstCol, 1);
    EXPECT_EQ(range.lastCol, 4);
    EXPECT_EQ(range.firstRow, 1);
    EXPECT_EQ(range.lastRow, 5);

    // At the end the view has room below the last row: the range stops at the last row.
    grid.ScrollTo(99, 99);
    // Rows 16 to 19 fill 80 of the 90 pixels, so no row past 19 is counted.
    range = grid.VisibleCells();
    EXPECT_EQ(range.lastRow, 19);
    EXPECT_EQ(range.lastCol, 9);
}

TEST(GridGeometry, MouseCoordAndCellRectAgreeOnEveryPixel)
{
    GridGeometry grid = Sample();
    // A 7-pixel row, a 1-pixel column and a 0-width column placed first in the view test the
    // narrowest borders.
    grid.rows.SetSize(2, 7);
    grid.cols.SetSize(2, 1);
    grid.cols.SetSize(3, 0); // a hidden column is never hit
    grid.ScrollTo(2, 2);
    // Two pixels past each edge are scanned too; any cell returned there must still contain the
    // point.
    for (int y = -2; y < grid.clientHeight + 2; ++y) {
        for (int x = -2; x < grid.clientWidth + 2; ++x) {
            const GridCell cell = grid.MouseCoord(x, y);
            if (cell == NoCell)
                continue;
            const GridRect rect = grid.CellRect(cell);
            ASSERT_TRUE(x >= rect.left && x <= rect.right && y >= rect.top && y <= rect.bottom)
                << x << "," << y << " gave " << cell.col << "," << cell.row;
        }
    }
    // Every shown cell's corners lead back to it.
    const GridGeometry::Range range = grid.VisibleCells();
    for (int row = range.firstRow; row <= range.lastRow; ++row) {
        for (int col = range.firstCol; col <= range.lastCol; ++col) {
            const GridRect rect = grid.CellRect({col, row});
            // Hidden cells and cells cut off by the client's right or bottom edge are skipped,
            // since their far corner is not inside the client.
            if (rect.IsEmpty() || rect.right >= grid.clientWidth || rect.bottom >= grid.clientHeight)
                continue;
            EXPECT_EQ(grid.MouseCoord(rect.left, rect.top), (GridCell{col, row}));
            EXPECT_EQ(grid.MouseCoord(rect.right, rect.bottom), (GridCell{col, row}));
        }
    }
}

TEST(GridGeometry, PointsOutsideEveryCellGiveNoCell)
{
    GridGeometry grid = Sample();
    grid.cols.SetCount(3); // 150 pixels of columns in a 230-pixel client
    struct Case {
        const char* name;
        int x, y;
    } cases[] = {
        {"right of the last column", 150, 10},
        {"left of the client", -1, 10},
        {"above the client", 10, -1},
        {"below the client", 10, 110},
        {"past the client's right edge", 230, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(grid.MouseCoord(c.x, c.y), NoCell);
    }
    // The last pixel of column 2 and the last shown pixel of row 5, which spans 100 to 119.
    EXPECT_EQ(grid.MouseCoord(149, 109), (GridCell{2, 5}));
}

TEST(GridGeometry, ShowCellScrollsAsLittleAsPossible)
{
    struct Case {
        const char* name;
        GridCell cell;
        int expectedLeft, expectedTop;
    } cases[] = {
        {"already shown", {2, 3}, 1, 1},
        {"below: it becomes the last whole row", {8, 10}, 6, 7},
        {"a fixed cell scrolls nothing", {0, 0}, 1, 1},
        {"outside the grid scrolls nothing", {10, 20}, 1, 1},
    };
    // Below: column 8 becomes the third whole column, 8 − 3 + 1 = 6, and row 10 the fourth whole
    // row, 10 − 4 + 1 = 7.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridGeometry grid = Sample();
        grid.ShowCell(c.cell);
        EXPECT_EQ(grid.cols.First(), c.expectedLeft);
        EXPECT_EQ(grid.rows.First(), c.expectedTop);
    }
    GridGeometry grid = Sample();
    grid.ScrollTo(6, 12);
    grid.ShowCell({2, 3});
    EXPECT_EQ(grid.cols.First(), 2) << "above and left: it becomes the first";
    EXPECT_EQ(grid.rows.First(), 3);

    grid.clientHeight = 0;
    grid.ShowCell({9, 19});
    EXPECT_EQ(grid.rows.First(), 3) << "a grid without a size keeps its view";
}

TEST(GridGeometry, FixedCountsLeaveOneScrollingEntry)
{
    GridAxis axis;
    axis.SetCount(3);
    // The fixed count is clamped to count − 1, here 2, keeping one scrolling entry; with no
    // entries it is 0 and LastShown gives −1.
    axis.SetFixed(5);
    EXPECT_EQ(axis.Fixed(), 2);
    axis.SetCount(0);
    EXPECT_EQ(axis.Fixed(), 0);
    EXPECT_EQ(axis.LastShown(100), -1);
}
