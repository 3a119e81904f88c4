// Sheets built from small fixture overlays: style, row attributes, loops, sizing, saved widths,
// the initial focus, the fatal stops and what a sheet leaves behind when it goes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include "cells/ui/CellQtLook.h"
#include "platform/ui/Cp1252.h"
#include "sheets/ColumnWidthNames.h"
#include "support/MessageCapture.h"
#include "support/ui/SheetBench.h"
#include "support/ui/WidgetTest.h"

namespace {

// Fixture overlay: each sheet is a Style, BasicCell and Cells section that bench.Build finds by
// name, and the "#GI_CellWidthRegList" section maps sheets to the width names used by the width
// tests. Cells are separated by '|'. A line starting with ':' carries sheet directives such as
// SelectOFF or LoopFrom. {S}, {W} and {H} mark selectable, width-fitting and height-fitting cells.
const char* const Overlay[] = {
    "#GI_CellWidthRegList", "GI_Sheet_Widths:Widths", "GI_Sheet_Other:Other", "#GI_Sheet_Styled_Style",
    "(TitleString=Settings)(TitleColor=clRed)(FixedCols=5)(FixedRows=1)(NoPrint)(MultiSelect=Line)(ColSizing)"
    "(ColorSelectLine)",
    "#GI_Sheet_Styled_BasicCell", "", "#GI_Sheet_Styled_Cells", ":(SelectOFF)", "Head|{S}A|{S}B", "{S}x|{S}y|{S}z",
    ":(SelectON)", "{S}p|{S}q|{S}r",
    "#GI_Sheet_Plain_Style", "", "#GI_Sheet_Plain_BasicCell", "", "#GI_Sheet_Plain_Cells", "{S}a|{S}b",
    "#GI_Sheet_Fit_Style", "", "#GI_Sheet_Fit_BasicCell", "{(Font=,,,-13,,,)}", "#GI_Sheet_Fit_Cells",
    "{W}Wide text here|no fit|{H}Tall", "#GI_Sheet_TopPage_Style", "", "#GI_Sheet_TopPage_BasicCell",
    "{(Font=,,,-13,,,)}", "#GI_Sheet_TopPage_Cells", "{H}Tall",
    "#GI_Sheet_Loop_Style", "", "#GI_Sheet_Loop_BasicCell", "", "#GI_Sheet_Loop_Cells", "Head",
    ":(LoopFrom 8)", "{S(%CT_Mch.CL_Mch_No[0])}", ":(LoopTo)", ":(LoopFrom 3)",
    "{(@ch1++)S(%CT_Mch.CL_Mch_No[@ch1])}", "{(@ch1++)S(%CT_Mch.CL_Mch_No[@ch1])}", ":(LoopTo)",
    "#GI_Sheet_Widths_Style", "(FixedRows=1)", "#GI_Sheet_Widths_BasicCell", "", "#GI_Sheet_Widths_Cells",
    "{W}Column zero|{W}One|{W}Two|{W}Three", "key|{S}y|{S}z|{S}w",
    "#GI_Sheet_Focus_Style", "", "#GI_Sheet_Focus_BasicCell", "", "#GI_Sheet_Focus_Cells", "{W}h|{W}h|{W}h",
    "h|{S(%CT_Mch.CL_Mch_No[0])}a|{S(%CT_Mch.CL_Mch_No[1])}b", "h|{S(%CT_Mch.CL_Mch_No[2])}c|{S(%CT_Mch.CL_Mch_No[3])}d",
    "#GI_Sheet_Inert_Style", "", "#GI_Sheet_Inert_BasicCell", "", "#GI_Sheet_Inert_Cells", "a|b",
    "#GI_Sheet_InertTall_Style", "", "#GI_Sheet_InertTall_BasicCell", "", "#GI_Sheet_InertTall_Cells", "{H}1", "{H}2",
    "{H}3", "{H}4", "{H}5", "{H}6", "{H}7", "{H}8", "{H}9", "{H}10", "{H}11", "{H}12",
    "#GI_Sheet_Misspelt_Style", "", "#GI_Sheet_Misspelt_BasicCell", "", "#GI_Sheet_Misspelt_Cells",
    "ok|{(%CT_Mch.CL_Mch_Nu)}", "#GI_Sheet_Empty_Style", "", "#GI_Sheet_Empty_BasicCell", "",
    "#GI_Sheet_Empty_Cells", ":(Only_RIva446 1)", "skipped", "#End_Of_Ovl",
};

class SheetTest : public WidgetTest {
protected:
    // Collects the argument of the column's cell in each row, top to bottom, so the loop test can
    // read the numbering row by row.
    std::vector<std::int32_t> ColumnArguments(int col)
    {
        std::vector<std::int32_t> arguments;
        for (int row = 0; row < bench.sheet->Grid().RowCount(); ++row)
            arguments.push_back(bench.sheet->CellAt({col, row}).argument);
        return arguments;
    }

    // The bench builds sheets from Overlay; bench.sheet is the sheet it built last.
    SheetBench bench{Overlay};
};

TEST_F(SheetTest, StyleAttributesShapeTheSheet)
{
    cuiSheet& sheet = bench.Build("GI_Sheet_Styled");
    ASSERT_NE(sheet.TitleLabel(), nullptr);
    EXPECT_EQ(sheet.TitleLabel()->text(), "Settings");
    EXPECT_EQ(sheet.TitleLabel()->palette().color(QPalette::Window), QColor(Qt::red));
    // FixedCols=5 is asked for, but "Head|A|B" gives three columns, so it is cut to 3 - 1 = 2.
    EXPECT_EQ(sheet.Grid().FixedCols(), 2) << "at most the column count - 1";
    EXPECT_EQ(sheet.Grid().FixedRows(), 1);
    EXPECT_TRUE(sheet.Grid().ColSizing());
    EXPECT_FALSE(sheet.Printable());
    EXPECT_TRUE(sheet.Style().colorSelectLine);
    // Multi-selection by line with "SelectOFF" before the first two rows.
    for (int col = 0; col < 3; ++col) {
        EXPECT_FALSE(sheet.CellIdAt({col, 0}).flags & clsSheetCellId::InMultiSelection);
        EXPECT_FALSE(sheet.CellIdAt({col, 1}).flags & clsSheetCellId::InMultiSelection);
        EXPECT_TRUE(sheet.CellIdAt({col, 2}).flags & clsSheetCellId::InMultiSelection);
    }

    cuiSheet& plain = bench.Build("GI_Sheet_Plain");
    EXPECT_EQ(plain.TitleLabel(), nullptr);
    EXPECT_TRUE(plain.Printable());
    EXPECT_FALSE(plain.Grid().ColSizing());
    EXPECT_FALSE(plain.CellIdAt({0, 0}).flags & clsSheetCellId::InMultiSelection) << "multi-selection is off";
}

TEST_F(SheetTest, FittingCellsSizeTheirColumnAndRow)
{
    cuiSheet& sheet = bench.Build("GI_Sheet_Fit");
    const QFontMetrics metrics(CellFontToQFont(*sheet.BasicCell().Font()));
    // A {W} cell sets its column to the text width plus 8 pixels, in the basic cell's font of
    // height -13.
    EXPECT_EQ(sheet.Grid().ColWidth(0), metrics.horizontalAdvance("Wide text here") + 8);
    EXPECT_EQ(sheet.Grid().ColWidth(1), 1) << "no W: one pixel";
    // A {H} row is the font height plus 4 here, but plus 2 on the TopPage sheet with the same
    // font.
    EXPECT_EQ(sheet.Grid().RowHeight(0), metrics.height() + 4);

    cuiSheet& top = bench.Build("GI_Sheet_TopPage");
    EXPECT_EQ(top.Grid().RowHeight(0), metrics.height() + 2);

    bench.controller.fontSize = 200;
    cuiSheet& larger = bench.Build("GI_Sheet_Fit");
    // fontSize is a percentage: 200 turns the basic cell's -13 into -26.
    EXPECT_EQ(larger.BasicCell().Font()->height, -26) << "the font-size percentage scales the basic cell";
}

TEST_F(SheetTest, LoopsRepeatRowsAndCountersSurviveRebuilds)
{
    bench.Build("GI_Sheet_Loop");
    cuiSheet& sheet = *bench.sheet;
    // One header row, 8 rows from "LoopFrom 8" over a one-row body, and 3 passes over a two-row
    // body give 6 more.
    ASSERT_EQ(sheet.Grid().RowCount(), 1 + 8 + 6);
    const std::vector<std::int32_t> arguments = ColumnArguments(0);
    EXPECT_EQ(std::vector<std::int32_t>(arguments.begin() + 1, arguments.begin() + 9),
              (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    // Two body rows parsed afresh three times number themselves with the counter.
    EXPECT_EQ(std::vector<std::int32_t>(arguments.begin() + 9, arguments.end()),
              (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));

    // Rebuilding keeps the @ch1 counter, so the second loop continues 7 to 12 and does not restart
    // at 1.
    sheet.Build();
    const std::vector<std::int32_t> again = ColumnArguments(0);
    EXPECT_EQ(std::vector<std::int32_t>(again.begin() + 9, again.end()),
              (std::vector<std::int32_t>{7, 8, 9, 10, 11, 12}))
        << "the counters are kept across rebuilds";
}

TEST_F(SheetTest, SavedWidthsAreRestoredClampedAndWrittenOncePerSave)
{
    // The stored widths are 300 for column 0, 200 for column 1, -50 (below MinColumnWidth) for
    // column 2 and 99999 (above MaxColumnWidth) for column 3.
    bench.widths.values = {{{"Widths", 0}, 300}, {{"Widths", 1}, 200}, {{"Widths", 2}, -50}, {{"Widths", 3}, 99999}};
    cuiSheet& sheet = bench.Build("GI_Sheet_Widths");
    const int builtZero = sheet.Grid().ColWidth(0);
    // Column 0 holds "key" with no {S} below the fixed row, so its stored 300 is not applied.
    EXPECT_NE(builtZero, 300) << "a column not selectable below the fixed rows keeps no width";
    EXPECT_EQ(sheet.Grid().ColWidth(1), 200);
    EXPECT_EQ(sheet.Grid().ColWidth(2), MinColumnWidth);
    EXPECT_EQ(sheet.Grid().ColWidth(3), MaxColumnWidth);
    EXPECT_EQ(bench.widths.writes, 1) << "the build saves the widths in one write";

    sheet.Grid().SetColWidth(1, 120);
    bench.Close();
    EXPECT_EQ(bench.widths.writes, 2) << "closing saves them in one write";
    EXPECT_EQ(bench.widths.Width("Widths", 1), 120);

    // With resetWidths set, the build forgets every name in the register list, sizes columns from
    // their text again and clears the request.
    bench.controller.resetWidths = true;
    cuiSheet& reset = bench.Build("GI_Sheet_Widths");
    EXPECT_EQ(bench.widths.forgotten, (std::vector<std::string>{"Widths", "Other"}));
    const QFontMetrics metrics(CellFontToQFont(*reset.BasicCell().Font()));
    EXPECT_EQ(reset.Grid().ColWidth(1), metrics.horizontalAdvance("One") + 8) << "built width after the reset";
    EXPECT_FALSE(bench.controller.resetWidths) << "the request is cleared";

    // The count restarts at zero, so the popup check only sees writes after it.
    bench.widths.writes = 0;
    reset.SetPopup(true);
    reset.Build();
    bench.Close();
    EXPECT_EQ(bench.widths.writes, 0) << "popup sheets keep no widths";
}

TEST_F(SheetTest, InitialFocus)
{
    cuiSheet& sheet = bench.Build("GI_Sheet_Focus");
    // Row 0 and column 0 hold only "h" cells, so the first selectable cell is (1,1).
    EXPECT_EQ(sheet.Grid().Current(), (GridCell{1, 1})) << "next to the top-left corner";
    EXPECT_TRUE(sheet.Grid().isEnabled());
    EXPECT_EQ(sheet.FirstSelectable(), (GridCell{1, 1}));

    // A sheet built for CL_Mch_No with argument 3 starts on the cell bound to CL_Mch_No[3], "d" at
    // (2,2).
    cuiSheet byCell(&bench.window, nullptr, CL_Mch_No, 3, bench.store, "GI_Sheet_Focus", nullptr);
    byCell.Build();
    EXPECT_EQ(byCell.Grid().Current(), (GridCell{2, 2}));

    sheet.SetRememberedFocus(2, 1, 0, 0);
    sheet.Build();
    EXPECT_EQ(sheet.Grid().Current(), (GridCell{2, 1}));
    // Column 7 lies outside the three-column grid, so the remembered focus is dropped and (1,1) is
    // used.
    sheet.SetRememberedFocus(7, 1, 0, 0);
    sheet.Build();
    EXPECT_EQ(sheet.Grid().Current(), (GridCell{1, 1})) << "a remembered focus outside the grid is forgotten";

    cuiSheet& inert = bench.Build("GI_Sheet_Inert");
    // The Inert sheet has no {S} cell, so the grid takes no focus.
    EXPECT_EQ(inert.Grid().focusPolicy(), Qt::NoFocus) << "nothing to select";
}

TEST_F(SheetTest, ASheetWithNothingToSelectStillScrolls)
{
    // Twelve {H} rows do not fit a 120-pixel-high window, so the vertical scroll bar shows.
    cuiSheet& sheet = bench.Build("GI_Sheet_InertTall");
    bench.window.resize(200, 120);
    bench.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bench.window));
    QApplication::processEvents();
    cuiGrid& grid = sheet.Grid();
    QScrollBar* bar = grid.verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_TRUE(bar->isEnabled());
    EXPECT_TRUE(grid.isEnabled());
    // A click 25 pixels above the bar's bottom lands below the slider while it is at the top,
    // which pages down.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 25)); // below the slider
    EXPECT_GT(grid.TopRow(), 0) << "a page down";
    // The grid has NoFocus, so a click in the viewport still leaves it unfocused.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(grid.hasFocus());
}

TEST_F(SheetTest, MisspeltCellAndEmptySheetAreFatal)
{
    MessageCapture messages;
    // The build of a cell naming the unknown 'CL_Mch_Nu' throws FatalStopped, and the captured
    // message quotes the name.
    EXPECT_THROW(bench.Build("GI_Sheet_Misspelt"), FatalStopped);
    ASSERT_FALSE(messages.fatals.empty());
    EXPECT_NE(messages.fatals.back().find("'CL_Mch_Nu'"), std::string::npos) << messages.fatals.back();

    // The Empty sheet's single row sits under the ":(Only_RIva446 1)" directive; building it stops
    // with the message checked below.
    EXPECT_THROW(bench.Build("GI_Sheet_Empty"), FatalStopped);
    EXPECT_EQ(messages.fatals.back(), "Illegal Cell assign");

    cuiSheet& sheet = bench.Build("GI_Sheet_Plain");
    // Plain has two columns, so column 2 is outside the grid.
    EXPECT_THROW(sheet.CellAt({2, 0}), FatalStopped);
    EXPECT_EQ(messages.fatals.back(), "Illegal Cell selection");
}

TEST_F(SheetTest, ClosingAnnouncesTheGridAndAMenuOverTheGridIsNoFocusLoss)
{
    cuiSheet& sheet = bench.Build("GI_Sheet_Focus");
    const auto refreshes = [&] { return bench.cells.EventsOf(ev::RefreshMenu).size(); };
    const std::size_t before = refreshes();
    // A focus loss caused by a popup, as when a menu opens over the grid, sends no RefreshMenu; a
    // Tab focus loss sends one.
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(&sheet.Grid(), &popup);
    EXPECT_EQ(refreshes(), before);
    QFocusEvent away(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&sheet.Grid(), &away);
    EXPECT_EQ(refreshes(), before + 1);

    // The grid's address is taken before Close destroys it; the single OwnerClosing event must
    // carry it as its value.
    const auto grid = reinterpret_cast<std::intptr_t>(&sheet.Grid());
    bench.Close();
    const auto closing = bench.cells.EventsOf(ev::OwnerClosing);
    ASSERT_EQ(closing.size(), 1u);
    EXPECT_EQ(closing.front().value, grid);
}

// RecordPaint is a plain function handed a null context, so the cells it records go into this
// file-scope list.
std::vector<const cmcCellObj*> painted;

// Records each cell the handler is asked to paint; the test uses only which cells were painted.
std::int32_t RecordPaint(void*, cmcCellCapsule& capsule, int)
{
    painted.push_back(capsule.cell);
    return 0;
}

TEST_F(SheetTest, RepaintEventsRedrawOnlyTheMatchingBoundCells)
{
    cuiSheet& sheet = bench.Build("GI_Sheet_Focus");
    sheet.SetCellHandler(&RecordPaint, nullptr);
    const struct {
        ev::Code code;
        std::intptr_t value;
        std::vector<GridCell> cells;
    } cases[] = {
        {ev::RepaintIndex, 2, {{1, 2}}},
        {ev::RepaintIndexAndBefore, 1, {{1, 1}, {2, 1}}},
        {ev::RepaintIndexAndAfter, 3, {{2, 2}}},
        {ev::RepaintCellNumber, CL_Mch_No, {{1, 1}, {2, 1}, {1, 2}, {2, 2}}},
        {ev::RepaintCategory, CT_Mch, {{1, 1}, {2, 1}, {1, 2}, {2, 2}}},
    };
    for (const auto& c : cases) {
        QApplication::processEvents();
        // Pending events and a synchronous repaint are flushed first, so `painted` holds only what
        // the repaint event causes.
        sheet.Grid().viewport()->repaint(); // nothing left to paint
        painted.clear();
        bench.cells.events.Send(c.code, 0, c.value);
        QApplication::processEvents();
        std::vector<const cmcCellObj*> expected;
        for (GridCell cell : c.cells)
            expected.push_back(&sheet.CellAt(cell));
        // Both lists are sorted because paint order is not checked.
        std::sort(painted.begin(), painted.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(painted, expected) << c.code;
    }
}

TEST_F(SheetTest, RebuildAndCloseWhileTheGridHasTheFocus)
{
    cuiSheet& sheet = bench.Build("GI_Sheet_Focus");
    bench.window.activateWindow();
    // The window is made active, because setFocus gives the grid focus only in the active window.
    QApplication::setActiveWindow(&bench.window);
    sheet.Grid().setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(sheet.Grid().hasFocus());
    const std::size_t lost = bench.cells.EventsOf(ev::RefreshMenu).size();
    sheet.Build();
    bench.Close();
    // A rebuild and a close while the grid holds the focus add no RefreshMenu event.
    EXPECT_EQ(bench.cells.EventsOf(ev::RefreshMenu).size(), lost) << "a grid going away does not call back";
}

} // namespace
