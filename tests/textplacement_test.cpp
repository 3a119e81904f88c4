/*
 * Checks the pixel arithmetic that places text, segment characters and marks in a cell. The
 * functions tested are pure, so each test passes cell edges, text or mark sizes and a scale, and
 * compares exact coordinates. Scales above 1 stand for printing and below 1 for a preview. The
 * loops in the table tests check, for every size, box or case, that nothing starts left of its
 * cell or reaches past its lines.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "sheets/MarkPlacement.h"
#include "sheets/MarkShapes.h"
#include "sheets/TextPlacement.h"

// In a 100..200 cell, the numbers fit right + 1 - width - 4 × scale for right alignment: 167 at
// scale 1 and 163 at scale 2. Centring gives 100 + 71/2 = 135. A start that would fall left of the
// cell, such as 201 - 200 - 4 = -3, becomes 100.
TEST(TextPlacement, LinesAlignInsideTheCell)
{
    struct Case {
        const char* name;
        HAlign align;
        int width;
        double scale;
        int expected;
    } cases[] = {
        {"right: 3 pixels from the right edge", HAlign::Right, 30, 1.0, 167},
        {"centre truncates", HAlign::Centre, 30, 1.0, 135},
        {"left: 4 pixels in", HAlign::Left, 30, 1.0, 104},
        {"printing scales the inset and rounds", HAlign::Right, 30, 2.0, 163},
        {"printing left", HAlign::Left, 30, 2.5, 110},
        {"too wide for the cell: never left of it", HAlign::Right, 200, 1.0, 100},
        {"too wide, centred", HAlign::Centre, 150, 1.0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LineLeft(c.align, 100, 200, c.width, c.scale), c.expected);
    }
}

// In a 10..29 row with a 13-pixel text, the middle is 10 + (20-13)/2 = 13, the bottom is 29-13-1 =
// 15 and the top is 10+1 = 11. A text taller than its row is not clamped: 10 + (10-31)/2 gives
// 10-10 = 0.
TEST(TextPlacement, FirstLineTopByVerticalAlignment)
{
    struct Case {
        const char* name;
        VAlign align;
        int top, bottom, height;
        double scale;
        int expected;
    } cases[] = {
        {"middle", VAlign::Middle, 10, 29, 13, 1.0, 13},
        {"middle of a text taller than the cell truncates toward zero", VAlign::Middle, 10, 19, 31, 1.0, 0},
        {"bottom: one pixel above the bottom", VAlign::Bottom, 10, 29, 13, 1.0, 15},
        {"top: one pixel below the top", VAlign::Top, 10, 29, 13, 1.0, 11},
        {"bottom, printing", VAlign::Bottom, 100, 299, 130, 4.0, 165},
        {"top, printing", VAlign::Top, 100, 299, 130, 2.5, 103},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextTop(c.align, c.top, c.bottom, c.height, c.scale), c.expected);
    }
}

// The second argument asks for a bottom line, which moves a bottom text from 15 to 14 and a middle
// one from 13 to 12.
TEST(TextPlacement, ABottomLineLiftsTheTextOnePixel)
{
    EXPECT_EQ(CellTextTop(VAlign::Bottom, false, 10, 29, 13, 1.0), 15);
    EXPECT_EQ(CellTextTop(VAlign::Bottom, true, 10, 29, 13, 1.0), 14);
    EXPECT_EQ(CellTextTop(VAlign::Middle, true, 10, 29, 13, 1.0), 12);
}

// Segment characters keep the gap a text keeps from the left edge and stay clear of the lines.
TEST(TextPlacement, SegmentTextsStayInsideTheCellsLines)
{
    // With no lines, the box is the cell shrunk by one pixel on each side except the left, which
    // takes the text inset of 104. Each line takes one more pixel from its side, so a bottom line
    // ends the box at 37 instead of 38.
    const GridRect cell{100, 20, 199, 39};
    const struct {
        const char* name;
        bool topLine, bottomLine;
        double scale;
        GridRect expected;
    } cases[] = {
        {"no lines", false, false, 1.0, {104, 21, 198, 38}},
        {"above a bottom line", false, true, 1.0, {104, 21, 198, 37}},
        {"between two lines", true, true, 1.0, {104, 22, 198, 37}},
        {"printing widens the gaps by the pen", false, true, 4.0, {116, 24, 195, 34}},
        {"a preview smaller than the screen keeps one pixel", true, false, 0.5, {102, 22, 198, 38}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GridRect box = SegmentTextBox(cell, c.topLine, c.bottomLine, c.scale);
        EXPECT_EQ(box, c.expected);
        EXPECT_EQ(box.left, LineLeft(HAlign::Left, cell.left, cell.right, 0, c.scale)) << "where a text starts";
    }
}

// A line starting at 104 in a cell ending at 200 fits at 94 pixels wide and is clipped at 95.
TEST(TextPlacement, OnlyLinesThatDoNotFitAreClipped)
{
    EXPECT_TRUE(LineFits(104, 94, 200));
    EXPECT_FALSE(LineFits(104, 95, 200));
}

// With a 16-pixel mark in a 100..200 cell, the left edge is 102 and the right edge is 200-16-1 =
// 183. Position 0 follows the text's alignment, and an after-text position never passes 183.
TEST(TextPlacement, MarkPositions)
{
    struct Case {
        const char* name;
        int position;
        HAlign align;
        int textEnd;
        int expected;
    } cases[] = {
        {"default on right-aligned text: the left edge", 0, HAlign::Right, 190, 102},
        {"default on left-aligned text: after the text", 0, HAlign::Left, 140, 140},
        {"left edge asked on right-aligned text", 1, HAlign::Right, 190, 102},
        {"right edge", 2, HAlign::Left, 140, 183},
        {"after a text that runs too far: the right edge", 3, HAlign::Left, 183, 183},
        {"after a text just short of it", 3, HAlign::Left, 182, 182},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MarkLeft(c.position, c.align, 100, 200, 16, c.textEnd), c.expected);
    }
    // Here 110-16-1 = 93 would lie left of the cell, so it becomes 100.
    EXPECT_EQ(MarkLeft(2, HAlign::Left, 100, 110, 16, 100), 100) << "never left of a narrow cell";
}

TEST(MarkPlacement, ScreenMarksStayInsideTheirCell)
{
    const struct {
        const char* name;
        int top, bottom, right;  // the cell starts at x = 100
        int position;
        MarkBox expected;
    } cases[] = {
        {"a high row keeps the image's size above the bottom line", 0, 23, 199, 2, {182, 6, 16}},
        {"a row as high as the image shrinks it by the bottom line", 0, 15, 199, 2, {183, 0, 15}},
        {"a low row shrinks it to the row", 40, 51, 199, 1, {101, 40, 11}},
        {"a narrow cell shrinks it to the cell", 0, 23, 109, 2, {100, 12, 10}},
        {"the left edge of a narrow cell keeps it inside", 0, 23, 109, 1, {100, 12, 10}},
        {"no room at all draws nothing", 10, 10, 199, 2, {198, 10, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MarkBox box = ScreenMarkBox(c.position, HAlign::Left, 100, c.top, c.right, c.bottom, 16, 120);
        EXPECT_EQ(box, c.expected);
        EXPECT_GE(box.y, c.top);
        EXPECT_LT(box.y + box.size - 1, c.bottom);
        EXPECT_GE(box.x, 100);
        EXPECT_LE(box.x + box.size - 1, c.right);
    }
}

// PrintedMarkTop(100, 16) is 82. The loop checks every cross size from 1 to 64, so that no point
// leaves 0..size-1.
TEST(MarkShapes, PrintedMarksFitTheirBox)
{
    const std::array<MarkPoint, 12> expected = {{{2, 0}, {8, 6}, {13, 0}, {15, 2}, {10, 8}, {15, 13},
                                                 {13, 15}, {8, 10}, {2, 15}, {0, 13}, {6, 8}, {0, 2}}};
    EXPECT_EQ(CrossMark(16), expected);
    const WarningMark sign = WarningSign(16);
    EXPECT_EQ(sign.triangle, (std::array<MarkPoint, 3>{{{8, 0}, {15, 15}, {0, 15}}}));
    EXPECT_EQ(sign.outlineWidth, 2);
    EXPECT_EQ(sign.bar, (std::array<MarkPoint, 4>{{{6, 5}, {10, 5}, {9, 10}, {7, 10}}}));
    EXPECT_EQ(sign.dotTop, 12);
    EXPECT_EQ(sign.dotSize, 2);
    EXPECT_EQ(PrintedMarkTop(100, 16), 82);
    for (int size = 1; size <= 64; ++size) {
        SCOPED_TRACE(size);
        for (MarkPoint p : CrossMark(size)) {
            EXPECT_GE(std::min(p.x, p.y), 0);
            EXPECT_LE(std::max(p.x, p.y), size - 1);
        }
    }
}
