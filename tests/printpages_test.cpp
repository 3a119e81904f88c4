// The arithmetic of printed pages: margins and frame, the bands a sheet is cut into, tiles and
// the font shrinking that fits them, the page table, the preview's stretch of a tile to the
// recorded one, and the preview window's rules.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "print/PageBands.h"
#include "print/PageFrame.h"
#include "print/PageTable.h"
#include "print/PreviewRules.h"
#include "print/TileStretch.h"

namespace {

// Builds a PagedGrid from column widths and row heights, followed by the counts of fixed columns
// and fixed rows.
PagedGrid Grid(std::vector<int> widths, std::vector<int> heights, int fixedCols, int fixedRows)
{
    return {std::move(widths), std::move(heights), fixedCols, fixedRows};
}

const auto AnyBreak = [](int) { return true; };

} // namespace

TEST(PageFrameTest, MarginsTruncateMillimetresAtThePrintersResolution)
{
    struct Case {
        const char* line;
        int dpi;
        PageRect margins;
    } cases[] = {
        {"10,10,10,10", 600, {236, 236, 4960 - 236, 7016 - 236}}, // 10 × 600 × 0.03937 = 236.2
        {" 20 , 15,5,  0", 1200, {944, 708, 4960 - 236, 7016}},
        {"10,x", 600, {236, 0, 4960, 7016}},                         // unreadable and missing numbers are 0
        {"", 96, {0, 0, 4960, 7016}},
    };
    // At 1200 dpi, 20 mm gives 20 × 1200 × 0.03937 = 944.9, kept as 944. Right and bottom are
    // subtracted from the 4960 × 7016 page, so 5 mm at 1200 dpi leaves 4960 − 236.
    for (const Case& c : cases)
        EXPECT_EQ(PageMargins(ParseMarginNumbers(c.line), c.dpi, 4960, 7016), c.margins) << c.line;
}

TEST(PageFrameTest, FrameLeavesTextBarAndGapAtTopAndBottom)
{
    // Text 50 high: bars of ⌊0.1 × 50 + 1⌋ = 6 pixels, the sheet 5 bars past each bar.
    const PageFrameLayout frame = LayoutPageFrame({100, 200, 1100, 2200}, 50);
    EXPECT_EQ(frame.barHeight, 6);
    EXPECT_EQ(frame.topBar, (PageRect{100, 256, 1100, 262}));
    EXPECT_EQ(frame.footerTop, 2200 - 50 - 1);
    EXPECT_EQ(frame.bottomBar, (PageRect{100, 2144 - 6, 1100, 2144}));
    // The top bar starts 56 below the frame top (text 50 plus one 6-pixel bar), and the bottom bar
    // ends 56 above its bottom. inner keeps 5 × 6 = 30 from both.
    EXPECT_EQ(frame.inner, (PageRect{100, 256 + 30, 1100, 2144 - 30}));
    // The expected heights are 10 × dpi / 72, truncated and negated: 83.3 at 600 dpi and 13.3 at
    // 96.
    EXPECT_EQ(PrintFontHeight(10, 600), -83);
    EXPECT_EQ(PrintFontHeight(10, 96), -13);
}

TEST(PageBandsTest, RowsFillTheHeightAndEveryBandTakesAtLeastOneRow)
{
    // One fixed row and 100 rows of 40 on 1000: 40 + 24 × 40 = 1000 fits exactly.
    const PagedGrid rows = Grid({10}, std::vector<int>(101, 40), 0, 1);
    // Bands are a first row and a count, and row 0 is the fixed row. The 100 rows make four bands
    // of 24 and one of the remaining 4.
    EXPECT_EQ(RowBands(rows, 1000),
              (std::vector<PageBand>{{1, 24}, {25, 24}, {49, 24}, {73, 24}, {97, 4}}));
    // A row taller than the page is still a band of its own.
    EXPECT_EQ(RowBands(Grid({10}, {20, 500, 30, 30}, 0, 1), 100),
              (std::vector<PageBand>{{1, 1}, {2, 2}}));
    // In the grid above, the 500 row takes {1, 1}, then 20 + 30 + 30 = 80 fits in 100. A grid of
    // only its fixed row gives no band.
    EXPECT_TRUE(RowBands(Grid({10}, {20}, 0, 1), 100).empty());
}

TEST(PageBandsTest, ColumnsBreakOnlyWhereNoHeaderIsJoined)
{
    const PagedGrid grid = Grid({50, 100, 100, 100, 100, 100, 100}, {20}, 1, 0);
    struct Case {
        const char* name;
        int width;
        std::set<int> joined; // columns whose header cells are joined to the left
        std::vector<PageBand> bands;
    } cases[] = {
        {"free breaks", 350, {}, {{1, 3}, {4, 3}}},
        {"column 5 joined to 4", 350, {5}, {{1, 3}, {4, 3}}},
        {"column 4 joined to 3", 350, {4}, {{1, 2}, {3, 3}, {6, 1}}},
        {"a joined run wider than the page", 250, {2, 3, 4}, {{1, 4}, {5, 2}}},
        {"everything fits", 2000, {}, {{1, 6}}},
        {"no break at all", 100, {2, 3, 4, 5, 6}, {{1, 6}}},
    };
    for (const Case& c : cases) {
        const auto breakBefore = [&](int col) { return !c.joined.contains(col); };
        // With no break before column 4, the first band stops at column 2. The joined run 1 to 4
        // stays whole though it needs 450 of 250. With no break anywhere, all six columns form one
        // band.
        EXPECT_EQ(ColumnBands(grid, c.width, breakBefore), c.bands) << c.name;
    }
}

TEST(PageBandsTest, TileTakesFixedLinesThenTheBandsFromTheCorner)
{
    const PagedGrid grid = Grid({30, 40, 50, 60}, {10, 11, 12, 13}, 1, 1);
    // Column band {2, 2} and row band {3, 1} follow the fixed lines. Column 2 starts at 100 + 30 =
    // 130 and row 3 at 200 + 10 = 210, so the extent ends at 240.
    const TileLayout tile = LayOutTile(grid, {100, 200, 1000, 2000}, {2, 2}, {3, 1});
    ASSERT_EQ(tile.cols.size(), 3U);
    EXPECT_EQ(tile.cols[1].index, 2);
    EXPECT_EQ(tile.cols[1].start, 130);
    EXPECT_EQ(tile.rows[1].index, 3);
    EXPECT_EQ(tile.rows[1].start, 210);
    EXPECT_EQ(tile.extent, (PageRect{100, 200, 100 + 30 + 50 + 60, 200 + 10 + 13}));
    EXPECT_TRUE(TileFits(tile.extent, {100, 200, 240, 223}));
    EXPECT_FALSE(TileFits(tile.extent, {100, 200, 239, 223}));
}

TEST(PageBandsTest, ShrinkingScalesTheFontByTheTighterRatio)
{
    // 20 % too wide: the height times 1000 / 1200.
    EXPECT_EQ(ShrunkFontHeight(-83, {0, 0, 1200, 500}, {0, 0, 1000, 1000}), 69);
    // Twice too high gives 83 × 1000 / 2000 = 41.5, kept as 41. The results are positive while the
    // input is negative.
    EXPECT_EQ(ShrunkFontHeight(-83, {0, 0, 500, 2000}, {0, 0, 1000, 1000}), 41);
    // A tile far too large never gives a zero height, which would keep the font as it was.
    EXPECT_EQ(ShrunkFontHeight(-10, {0, 0, 100000, 10}, {0, 0, 10, 10}), 1);
    EXPECT_EQ(ShrunkFontHeight(-10, {0, 0, 0, 0}, {0, 0, 10, 10}), 10);
}

TEST(PageTableTest, RecordedPagesAreCheckedAgainstTheCount)
{
    PageTable table;
    table.Begin(2);
    table.Record({"A", {}, {}, {1, 2}, {1, 5}});
    EXPECT_FALSE(table.Complete());
    table.Record({"B", {}, {}, {1, 2}, {1, 5}});
    table.Record({"A", {}, {}, {3, 2}, {1, 5}});
    EXPECT_FALSE(table.Complete()) << "a third page more than counted is kept, not written past a table";
    EXPECT_EQ(table.Size(), 3);
    // Each name appears once, A then B, though A was recorded twice.
    EXPECT_EQ(table.Sheets(), (std::vector<std::string>{"A", "B"}));
    table.Begin(0);
    EXPECT_TRUE(table.Empty());
    EXPECT_TRUE(table.Complete());
    // ToScreen scales by 96 / 600 and truncates: 4960 gives 793.6, kept as 793, and 7016 gives
    // 1122.56, kept as 1122.
    EXPECT_EQ(ToScreen(PageRect{600, 1200, 4960, 7016}, 96, 600), (PageRect{96, 192, 793, 1122}));
}

TEST(TileStretchTest, ColumnsAndRowsFollowTheRecordedTile)
{
    struct Case {
        const char* name;
        std::vector<int> widths;
        int recorded, measured, margin;
        std::vector<int> result;
    } columns[] = {
        {"3 wider, no slack: 1 from each column from the first", {50, 50, 50, 50}, 200, 203, 200, {49, 49, 49, 50}},
        {"wider with slack keeps a tenth of it", {100, 100}, 200, 210, 250, {97, 98}},
        {"narrower spreads by share", {100, 300}, 420, 400, 420, {107, 313}},
        {"equal", {10, 20}, 30, 30, 30, {10, 20}},
        {"never below one pixel", {2, 1, 3}, 0, 100, 0, {1, 1, 1}},
        {"nothing to stretch", {0, 0}, 100, 0, 100, {0, 0}},
    };
    for (Case& c : columns) {
        StretchColumns(c.widths, c.recorded, c.measured, c.margin);
        EXPECT_EQ(c.widths, c.result) << c.name;
    }
    // Rows reuse Case, with widths holding heights and margin unused. Being 6 too tall takes 2
    // from each of 3 rows. Being 4 too short adds 1 to each and the leftover 1 to the first.
    Case rows[] = {
        {"taller: the same step from each row", {20, 20, 20}, 100, 106, 0, {18, 18, 18}},
        {"shorter", {20, 20, 20}, 104, 100, 0, {22, 21, 21}},
        {"never below one pixel", {3, 2}, 0, 50, 0, {1, 1}},
    };
    for (Case& c : rows) {
        StretchRows(c.widths, c.recorded, c.measured);
        EXPECT_EQ(c.widths, c.result) << c.name;
    }
}

TEST(PreviewRulesTest, WindowBitmapAndPageNumbers)
{
    EXPECT_EQ(PageBitmapSize(96, 4960, 7016, 600), (PreviewSize{793, 1122}));
    // The expected sizes add 50 to the width and 47 + 50 to the height, capped at the screen, so
    // 1122 + 97 becomes 1024.
    EXPECT_EQ(PreviewWindowSize({793, 1122}, 47, {1280, 1024}), (PreviewSize{843, 1024}));
    EXPECT_EQ(PreviewWindowSize({400, 500}, 47, {1280, 1024}), (PreviewSize{450, 597}));
    // The offset centres the window and truncates: (1024 − 597) / 2 = 213.5, kept as 213. A window
    // wider than the screen gets 0.
    EXPECT_EQ(PreviewWindowOffset({450, 597}, {1280, 1024}), (PreviewSize{415, 213}));
    EXPECT_EQ(PreviewWindowOffset({1400, 597}, {1280, 1024}), (PreviewSize{0, 213}));

    struct Case {
        const char* text;
        int page;
    } typed[] = {{"7", 4}, {"3", 2}, {" 2 ", 1}, {"0", 0}, {"-4", 0}, {"", 0}, {"2x", 1}, {"99999999999999999999", 4}};
    // Typed numbers count from 1 and pages from 0, clamped to the last page, 4. Spaces around the
    // number pass, and "2x" still gives page 1.
    for (const Case& c : typed)
        EXPECT_EQ(TypedPage(c.text, 4), c.page) << c.text;
    EXPECT_EQ(ClampPage(-1, 4), 0);
    EXPECT_EQ(ClampPage(5, 4), 4);
    EXPECT_EQ(ClampPage(3, -1), 0) << "a table without pages stays on page 0";

    for (char c : std::string("\b!\"#$%&'(.0123456789"))
        EXPECT_TRUE(PageBoxTakes(c)) << c;
    for (char c : std::string("a) /:\r\x1b"))
        EXPECT_FALSE(PageBoxTakes(c)) << c;

    EXPECT_EQ(PrintFontOfItem(2), 10);
    EXPECT_EQ(ItemOfPrintFont(10), 2);
    EXPECT_EQ(ItemOfPrintFont(20), 4);
    EXPECT_EQ(PrintFontOfItem(-3), 8);
}
