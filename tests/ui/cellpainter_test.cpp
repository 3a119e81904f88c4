/*
 * Checks how cells are painted: their lines, the selection and row tints, faint text colours, mark
 * images, joined and tied cells, the handler's capsule, segment texts, printing and clipping. The
 * fixture shows a four-by-four SampleSheet on a cuiGrid with a fixed palette and reads back the
 * viewport's pixels. The sheet's fields (handler, images, marked, popup, ready) steer what
 * PaintCell draws. The last three tests instead call PaintCell directly on a QImage filled
 * beforehand with an unused colour, so that any pixel still holding that colour was not painted.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "cells/CellColors.h"
#include "cells/SharedSegmentFont.h"
#include "cells/ui/CellQtLook.h"
#include "model/CellValue.h"
#include "support/TestOverlay.h"
#include "support/ui/SampleSheet.h"
#include "support/ui/WidgetTest.h"

namespace {

// Palette colours for the fixture; LineGrey is the line colour the tests expect on plain cells.
const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);
const QColor Highlight(0, 0, 200);
const QColor GreyText(120, 120, 120);
const QColor LineGrey(128, 128, 128);
// Solid fills for the two mark images, so every mark pixel can be counted by exact colour.
const QColor MismatchColor(255, 0, 0);
const QColor OutOfRangeColor(0, 0, 255);
// A packed RgbColor for cell fills, unlike the QColor values that pixels are compared with.
constexpr std::uint32_t Yellow = RgbColor(255, 255, 0);

class CellPainterTest : public WidgetTest {
protected:
    // Four columns of 60 and four rows of 24 pixels on a palette of white, black and blue.
    void SetUp() override
    {
        QPalette palette;
        palette.setColor(QPalette::Base, White);
        palette.setColor(QPalette::Text, Black);
        palette.setColor(QPalette::Highlight, Highlight);
        palette.setColor(QPalette::HighlightedText, White);
        palette.setColor(QPalette::Disabled, QPalette::Text, GreyText);
        grid.setPalette(palette);
        grid.SetDefaultColWidth(60);
        grid.SetDefaultRowHeight(24);
        grid.resize(300, 150);
        // Moves the current cell to (3, 3), a cell that none of the tests reads.
        grid.MoveColRow(3, 3, true, false);
        grid.show();
        // Waiting for the window to be exposed ensures the grab holds painted pixels and not an
        // empty surface.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    // Converting to RGB32 lets pixels be compared exactly against opaque QColors.
    QImage Grab() { return grid.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    static QColor At(const QImage& image, int x, int y) { return QColor(image.pixel(x, y)); }
    QRect Rect(int col, int row) const { return grid.CellRect(col, row); }

    // Pixels of the rectangle whose colour passes the test.
    template <typename Test>
    static int Count(const QImage& image, const QRect& rect, Test test)
    {
        int count = 0;
        // QRect's right and bottom are inclusive (right = left + width − 1), so these loops visit
        // every pixel of the rectangle.
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                count += test(At(image, x, y)) ? 1 : 0;
        return count;
    }

    static int Distance(QColor a, QColor b)
    {
        // Sums the channel differences; for example, White against (118, 118, 118) gives 3 × 137 =
        // 411.
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    }

    void Focus(bool on)
    {
        if (on) {
            grid.activateWindow();
            grid.setFocus();
            // Focus changes arrive through events, so QTRY_VERIFY polls until the grid reports
            // them.
            QTRY_VERIFY(grid.hasFocus());
        } else {
            grid.clearFocus();
            QTRY_VERIFY(!grid.hasFocus());
        }
    }

    cuiGrid grid;
    // Declared after grid because it is built on it, and members are built in declaration order.
    SampleSheet sheet{grid, 4, 4};
};

} // namespace

TEST_F(CellPainterTest, LinesArePaleGreyOnPlainCellsAndWhiteOnColouredOnes)
{
    CellLook& plain = sheet.Cell(1, 1).look;
    plain.bottomLine = plain.topLine = true;
    plain.rightLine = RightLine::Full;
    sheet.Cell(2, 1).color = Yellow;
    sheet.Cell(2, 1).look.bottomLine = true;
    sheet.Cell(0, 2).look.rightLine = RightLine::Lower;
    const QImage image = Grab();

    const QRect p = Rect(1, 1);
    EXPECT_EQ(At(image, p.center().x(), p.bottom()), LineGrey);
    EXPECT_EQ(At(image, p.center().x(), p.top()), LineGrey);
    EXPECT_EQ(At(image, p.right(), p.center().y()), LineGrey);
    // Lines are one pixel wide: the pixel just inside each line is still the white base.
    EXPECT_EQ(At(image, p.center().x(), p.bottom() - 1), White) << "one pixel only";
    EXPECT_EQ(At(image, p.right() - 1, p.center().y()), White);

    const QRect y = Rect(2, 1);
    // On a coloured cell the line is drawn white, with the yellow fill directly above it.
    EXPECT_EQ(At(image, y.center().x(), y.bottom()), White);
    EXPECT_EQ(At(image, y.center().x(), y.bottom() - 1), QColor(255, 255, 0));

    const QRect q = Rect(0, 2); // 24 high: the lower line starts 16 pixels down
    // For a 24-pixel row the lower right line covers offsets 16 to 23, which is 8 pixels.
    EXPECT_EQ(At(image, q.right(), q.top() + 15), White);
    EXPECT_EQ(At(image, q.right(), q.top() + 16), LineGrey);
    EXPECT_EQ(At(image, q.right(), q.bottom()), LineGrey);
}

TEST_F(CellPainterTest, SelectionIsHighlightWithTheFocusAndTheDerivedColourWithout)
{
    // Makes (1, 2) the current cell; colorSelectLine asks for its whole row to be tinted.
    grid.MoveColRow(1, 2, true, false);
    sheet.colorSelectLine = true;
    Focus(true);
    QImage image = Grab();
    EXPECT_EQ(At(image, Rect(1, 2).left() + 1, Rect(1, 2).top() + 1), Highlight);
    // The focused row is tinted ⌊(7 × 255 + 0 + 4) / 8⌋ = 223.
    EXPECT_EQ(At(image, Rect(2, 2).left() + 1, Rect(2, 2).top() + 1), QColor(223, 223, 223));
    EXPECT_EQ(At(image, Rect(2, 1).left() + 1, Rect(2, 1).top() + 1), White);
    // Counts the sheet's selection paint calls, which shows the selection drawing path ran.
    EXPECT_GT(sheet.selectionPaints, 0);

    Focus(false);
    // Column 0 becomes fixed, and the test checks that it is left out of the row tint.
    grid.SetFixedCols(1);
    image = Grab();
    // Without the focus the selection is ⌊(3 × 255 + 0 + 2) / 4⌋ = 191.
    EXPECT_EQ(At(image, Rect(1, 2).left() + 1, Rect(1, 2).top() + 1), QColor(191, 191, 191));
    EXPECT_EQ(At(image, Rect(0, 2).left() + 1, Rect(0, 2).top() + 1), White) << "fixed columns are not tinted";

    // With popup set, the selection is drawn in Highlight even without the focus.
    sheet.popup = true;
    image = Grab();
    EXPECT_EQ(At(image, Rect(1, 2).left() + 1, Rect(1, 2).top() + 1), Highlight) << "a popup always shows it";
    EXPECT_EQ(At(image, Rect(2, 2).left() + 1, Rect(2, 2).top() + 1), White) << "and tints no row";
}

TEST_F(CellPainterTest, AFaintFontOnTheUnfocusedSelectionTurnsToTheWindowColour)
{
    // Bold 18-pixel glyphs give each cell solid inner pixels; one cell uses the grey-text colour
    // and the other plain red.
    for (int col : {1, 2}) {
        cmcCellObj& cell = sheet.Cell(col, 1);
        cell.displayText = "MMMM";
        cell.OwnFont().height = -18;
        cell.OwnFont().styles = cmcFont::Bold;
        cell.OwnFont().color = col == 1 ? ColorGrayText : RgbColor(255, 0, 0);
    }
    sheet.marked = {{1, 1}, {2, 1}};
    Focus(false);
    const QImage image = Grab();
    const auto grey = [](QColor c) { return c == GreyText; };
    const auto white = [](QColor c) { return c == White; };
    const auto red = [](QColor c) { return c.red() > 200 && c.green() < 60; };
    // The grey text must show no pixel of its palette grey and some of the window colour, while
    // the red cell keeps its red.
    EXPECT_GT(Count(image, Rect(1, 1), white), 0);
    EXPECT_EQ(Count(image, Rect(1, 1), grey), 0);
    EXPECT_GT(Count(image, Rect(2, 1), red), 0) << "other font colours stay";
    EXPECT_EQ(Count(image, Rect(2, 1), white), 0);
}

TEST_F(CellPainterTest, FaintTextsAreDrawnReadableOnLightAndDarkPalettes)
{
    struct Case {
        const char* name;
        QColor base, text;
        std::uint32_t font;
        QColor drawn; // the nearest colour with a contrast of 4.5 on the base
    } cases[] = {
        {"no value on white", White, Black, ColorNotAvailable, QColor(118, 118, 118)},
        {"greyed on white", White, Black, ColorGrayText, QColor(118, 118, 118)},
        {"locked on dark grey", QColor(42, 42, 42), White, ColorLocked, QColor(149, 149, 41)},
        {"window text on dark grey stays", QColor(42, 42, 42), White, ColorWindowText, White},
    };
    cmcCellObj& cell = sheet.Cell(1, 1);
    cell.displayText = "MMMM";
    cell.OwnFont().height = -18;
    cell.OwnFont().styles = cmcFont::Bold;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPalette palette = grid.palette();
        palette.setColor(QPalette::Base, c.base);
        palette.setColor(QPalette::Active, QPalette::Text, c.text); // the greyed text stays
        grid.setPalette(palette);
        cell.OwnFont().color = c.font;
        const QImage image = Grab();
        // The glyphs' inner pixels are the pen; their edges blend it with the base.
        const QRect r = Rect(1, 1);
        // The pixel farthest from the base is the pen colour, since glyph edges only blend it with
        // the base; the loops stop one pixel short of the cell's last row and column.
        QColor strongest = c.base;
        for (int y = r.top(); y < r.bottom(); ++y)
            for (int x = r.left(); x < r.right(); ++x)
                if (const QColor p = At(image, x, y); Distance(p, c.base) > Distance(strongest, c.base))
                    strongest = p;
        EXPECT_EQ(strongest, c.drawn);
    }
}

TEST_F(CellPainterTest, MarksAreImagesEightAndNineAtTheirPositions)
{
    // Solid images make each mark exactly 16 × 16 pixels of one colour.
    sheet.images = SolidMarkImages(MismatchColor, OutOfRangeColor);
    struct Case {
        const char* name;
        HAlign align;
        std::uint8_t marks;
        int position;
        QColor color;
        int expectedLeft; // from the cell's left edge
    } cases[] = {
        {"out of range, left edge, right-aligned value", HAlign::Right, CapsuleFlag::OutOfRange, 1, OutOfRangeColor, 2},
        {"default on a right-aligned value: left edge", HAlign::Right, CapsuleFlag::Mismatch, 0, MismatchColor, 2},
        {"right edge", HAlign::Left, CapsuleFlag::Mismatch, 2, MismatchColor, 60 - 16 - 2},
        {"both marks show the second", HAlign::Left, CapsuleFlag::Marks, 2, OutOfRangeColor, 60 - 16 - 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cmcCellObj& cell = sheet.Cell(1, 1);
        cell.cell = 7;
        cell.look.hAlign = c.align;
        // The handler is replaced on each pass, so a case only sees its own marks and position;
        // the emptied text leaves the mark's colour as the only one to count.
        sheet.handler = [&](cmcCellCapsule& capsule) {
            capsule.flags |= c.marks;
            capsule.markPosition = c.position;
            capsule.text = "";
        };
        const QImage image = Grab();
        const QRect r = Rect(1, 1);
        // A 16 × 16 box whose top sits 17 pixels above the cell's bottom row; for the right edge
        // its left is 60 − 16 − 2 = 42 pixels in.
        const QRect expected(r.left() + c.expectedLeft, r.bottom() - 17, 16, 16);
        // 256 pixels in the whole cell and 256 inside the box means exactly one image, placed in
        // the box; with both marks set, only the out-of-range colour is counted.
        EXPECT_EQ(Count(image, r, [&](QColor p) { return p == c.color; }), 16 * 16);
        EXPECT_EQ(Count(image, expected, [&](QColor p) { return p == c.color; }), 16 * 16);
    }
}

TEST_F(CellPainterTest, AMarkInARowLowerThanItsImageStaysInsideTheRow)
{
    sheet.images = SolidMarkImages(MismatchColor, OutOfRangeColor);
    // A 12-pixel row is lower than the 16-pixel image.
    grid.SetRowHeight(1, 12);
    cmcCellObj& cell = sheet.Cell(1, 1);
    cell.cell = 7;
    sheet.handler = [](cmcCellCapsule& capsule) {
        capsule.flags |= CapsuleFlag::OutOfRange;
        capsule.markPosition = 1;
        capsule.text = "";
    };
    const QImage image = Grab();
    const QRect r = Rect(1, 1);
    const auto mark = [](QColor p) { return p == OutOfRangeColor; };
    EXPECT_EQ(Count(image, QRect(0, 0, image.width(), image.height()), mark), Count(image, r, mark))
        << "nothing of the mark outside its cell";
    // 11 × 11 is one pixel less than the row height in each direction.
    EXPECT_EQ(Count(image, r, mark), 11 * 11) << "shrunk to the row above its bottom line";
}

TEST_F(CellPainterTest, JoinedCellsShowOneTextAndNoInnerBorders)
{
    // Columns 1 and 2 join to their left neighbour, so the three cells form one run.
    for (int col = 0; col < 3; ++col) {
        sheet.Cell(col, 3).look.rightLine = RightLine::Full;
        sheet.Cell(col, 3).look.joinedLeft = col > 0;
    }
    sheet.Cell(0, 3).displayText = "a text wider than one cell";
    const QImage image = Grab();
    const int y = Rect(0, 3).top() + 1;
    // Only the last cell of the run draws its right line; the inner ones stay white.
    EXPECT_EQ(At(image, Rect(0, 3).right(), y), White);
    EXPECT_EQ(At(image, Rect(1, 3).right(), y), White);
    EXPECT_EQ(At(image, Rect(2, 3).right(), y), LineGrey);
    const auto ink = [](QColor c) { return c.lightness() < 128; };
    // The text starts 4 pixels in from the left edge and runs on into the joined cell.
    EXPECT_EQ(Count(image, QRect(Rect(0, 3).left(), Rect(0, 3).top(), 4, 24), ink), 0) << "starts 4 pixels in";
    EXPECT_GT(Count(image, Rect(0, 3), ink), 0);
    EXPECT_GT(Count(image, Rect(1, 3), ink), 0) << "runs on across the joined cell";
}

TEST_F(CellPainterTest, BoundCellsAskTheHandlerWithTheirState)
{
    cmcCellObj& cell = sheet.Cell(1, 1);
    cell.cell = 7;
    // Collects the text and flags of every handler call; the last entry belongs to the final
    // paint.
    std::vector<std::pair<std::string, int>> asked;
    sheet.handler = [&](cmcCellCapsule& capsule) {
        asked.push_back({capsule.text, capsule.flags});
        capsule.text = "WWW";
        capsule.canvas->fontColor = RgbColor(0, 160, 0);
    };
    grid.MoveColRow(1, 1, true, false);
    const QImage image = Grab();
    ASSERT_FALSE(asked.empty());
    // The current cell's capsule arrives with the text " " and only the Focused flag set.
    EXPECT_EQ(asked.back(), (std::pair<std::string, int>{" ", CapsuleFlag::Focused}));
    EXPECT_GT(Count(image, Rect(1, 1), [](QColor c) { return c.green() > 100 && c.red() < 80; }), 0)
        << "the handler's text in the handler's colour";
}

TEST_F(CellPainterTest, ARadioTextIsDrawnInSegmentsInsteadOfItsText)
{
    // The segment font is cached, so Forget runs before and after to keep other tests' fonts out.
    ScopedLanguage english;  // the segment font
    SegmentFonts::Forget();
    cmcCellObj& cell = sheet.Cell(1, 1);
    cell.cell = 7;
    // Captured by reference, so changing it before the next repaint changes the bytes the handler
    // supplies.
    std::uint8_t character = '8';
    sheet.handler = [&](cmcCellCapsule& capsule) {
        capsule.text = "WWW";
        capsule.canvas->fontColor = RgbColor(0, 160, 0);
        SegmentTextRequest segments;
        segments.bytes = {character, character};
        segments.length = 2;
        capsule.canvas->segments = segments;
    };
    const auto green = [](QColor c) { return c.green() > 100 && c.red() < 80; };
    // repaint paints at once, so the following grab sees the new segments.
    grid.viewport()->repaint();
    const int eights = Count(Grab(), Rect(1, 1), green);
    EXPECT_GT(eights, 40) << "two eights in the handler's colour";
    character = ' ';
    grid.viewport()->repaint();
    // Blank segment characters draw nothing, and the capsule's "WWW" text is not drawn either.
    EXPECT_EQ(Count(Grab(), Rect(1, 1), green), 0) << "blanks, and no text";
    SegmentFonts::Forget();
}

// A long radio text keeps the gap a text keeps from the left edge and stays off the cell's lines,
// as the character table's cells and the bank pages' names show them.
TEST_F(CellPainterTest, SegmentTextsKeepClearOfTheEdgeAndTheLines)
{
    ScopedLanguage english;  // the segment font
    SegmentFonts::Forget();
    cmcCellObj& cell = sheet.Cell(1, 1);
    cell.cell = 7;
    cell.look.bottomLine = true;
    cell.look.topLine = true;
    sheet.handler = [&](cmcCellCapsule& capsule) {
        capsule.canvas->fontColor = RgbColor(0, 160, 0);
        SegmentTextRequest segments;
        segments.bytes = {'8', '8', '8', '8', '8', '8', '8', '8'};
        segments.length = 8;
        // All eight characters are set in one row, as wide as the segment text can get here.
        segments.perRow = 8;
        capsule.canvas->segments = segments;
    };
    const auto green = [](QColor c) { return c.green() > 100 && c.red() < 80; };
    grid.viewport()->repaint();
    const QImage image = Grab();
    const QRect r = Rect(1, 1);
    EXPECT_GT(Count(image, r, green), 40) << "the eights are drawn";
    // The 4-pixel gap matches the one plain texts keep; the 2-pixel bands hold the line and a
    // pen's width.
    EXPECT_EQ(Count(image, QRect(r.left(), r.top(), 4, r.height()), green), 0) << "the gap before a text";
    EXPECT_EQ(Count(image, QRect(r.left(), r.bottom() - 1, r.width(), 2), green), 0) << "the bottom line and a pen";
    EXPECT_EQ(Count(image, QRect(r.left(), r.top(), r.width(), 2), green), 0) << "the top line and a pen";
    SegmentFonts::Forget();
}

TEST_F(CellPainterTest, ACellTiedToTheFocusedCellSharesItsSelection)
{
    // Cell (2, 0) is tied to its left neighbour; making (1, 0) current must highlight both.
    sheet.Cell(1, 0).look.selectable = true;
    sheet.Cell(2, 0).look.tiedLeft = true;
    grid.MoveColRow(1, 0, true, false);
    Focus(true);
    const QImage image = Grab();
    EXPECT_EQ(At(image, Rect(2, 0).left() + 1, Rect(2, 0).top() + 1), Highlight);
    // sheet.tied records the cells that painting asks to repaint.
    EXPECT_NE(std::find(sheet.tied.begin(), sheet.tied.end(), GridCell{2, 0}), sheet.tied.end())
        << "drawing the focused cell repaints the tied one";
}

TEST_F(CellPainterTest, PaperShowsGreyCellsDarkWithWhiteTextAndLeavesPlainOnesUnfilled)
{
    // A colour no test paints, so any pixel still holding it was never touched.
    const QColor untouched(1, 2, 3);
    QImage image(240, 96, QImage::Format_RGB32);
    image.fill(untouched);
    sheet.Cell(0, 0).color = RgbColor(128, 128, 128);
    sheet.Cell(0, 0).displayText = "MMM";
    sheet.Cell(1, 0).displayText = "MMM";
    sheet.Cell(2, 0).cell = 7;
    sheet.images = SolidMarkImages(MismatchColor, OutOfRangeColor);
    sheet.handler = [](cmcCellCapsule& capsule) {
        EXPECT_TRUE(capsule.flags & CapsuleFlag::Printing);
        capsule.flags |= CapsuleFlag::OutOfRange;
        capsule.markPosition = 1;
    };
    // The font cache is tied to the image so that font measuring follows the paint device.
    CellFontCache fonts(&image);
    QPainter painter(&image);
    CellPaintTarget target;
    target.painter = &painter;
    target.geometry = &grid.Geometry();
    target.fonts = &fonts;
    target.palette = grid.palette();
    // The handler checks that the Printing flag reaches it.
    target.printing = true;
    target.images = &sheet.images;
    for (int col = 0; col < 3; ++col)
        PaintCell(target, sheet, {col, 0}, QRect(col * 60, 0, 60, 24));
    painter.end();

    // The grey fill prints darker, with white text on it.
    EXPECT_EQ(At(image, 1, 1), QColor(96, 96, 96));
    EXPECT_GT(Count(image, QRect(0, 0, 60, 24), [](QColor c) { return c == White; }), 0);
    // A plain white cell gets no fill on paper, so its background keeps the untouched colour.
    EXPECT_EQ(At(image, 61, 1), untouched) << "white is not filled";
    EXPECT_GT(Count(image, QRect(60, 0, 60, 24), [](QColor c) { return c == Black; }), 0);
    // The printed cross: size 12, its box from (120 + 1, 23 - 12 - 1), black in the middle.
    EXPECT_EQ(At(image, 121 + 6, 10 + 6), Black);
    EXPECT_EQ(Count(image, QRect(120, 0, 60, 24), [&](QColor c) { return c == OutOfRangeColor; }), 0)
        << "paper draws shapes, not the screen's images";
}

TEST_F(CellPainterTest, NothingIsDrawnBeforeTheCellsExistOrInAnEmptyColumn)
{
    const QColor untouched(1, 2, 3);
    QImage image(240, 96, QImage::Format_RGB32);
    image.fill(untouched);
    sheet.Cell(0, 0).color = Yellow;
    sheet.Cell(1, 0).color = Yellow;
    // Column 1 has zero width, so painting it must draw nothing.
    grid.SetColWidth(1, 0);
    CellFontCache fonts;
    QPainter painter(&image);
    CellPaintTarget target = ScreenTarget(painter, grid, fonts);
    // While the sheet is not ready, painting draws nothing even for a coloured cell.
    sheet.ready = false;
    PaintCell(target, sheet, {0, 0}, QRect(0, 0, 60, 24));
    sheet.ready = true;
    PaintCell(target, sheet, {1, 0}, QRect(60, 0, 60, 24));
    painter.end();
    EXPECT_EQ(Count(image, image.rect(), [&](QColor c) { return c != untouched; }), 0);
}

TEST_F(CellPainterTest, ATextTooLongForItsCellIsClippedToIt)
{
    const QColor untouched(1, 2, 3);
    QImage image(240, 96, QImage::Format_RGB32);
    image.fill(untouched);
    sheet.Cell(0, 0).displayText = "a text far too long for sixty pixels";
    sheet.Cell(0, 1).displayText = "fits";
    sheet.Cell(0, 1).look.hAlign = HAlign::Right;
    CellFontCache fonts;
    QPainter painter(&image);
    CellPaintTarget target = ScreenTarget(painter, grid, fonts);
    PaintCell(target, sheet, {0, 0}, QRect(0, 0, 60, 24));
    PaintCell(target, sheet, {0, 1}, QRect(0, 24, 60, 24));
    painter.end();
    // The untouched colour is itself dark, so it has to be excluded from the ink test.
    const auto ink = [](QColor c) { return c.lightness() < 128 && c != QColor(1, 2, 3); };
    EXPECT_GT(Count(image, QRect(0, 0, 60, 24), ink), 0);
    // This rectangle covers everything right of the first 60-pixel column, down the whole image.
    EXPECT_EQ(Count(image, QRect(60, 0, 180, 96), [&](QColor c) { return c != untouched; }), 0);
    // The right half of the second cell holds the right-aligned short text.
    EXPECT_GT(Count(image, QRect(30, 24, 30, 24), ink), 0) << "a short right-aligned text is drawn";
}
