// Popup lists opened by a cell of a page: where they open, how they size, what ends them, and
// that a choice reaches the opening cell's behaviour once, with follow-up lists at the same cell.
#include <gtest/gtest.h>

// Before Qt: a record field is called `slots`, which Qt defines as a macro.
#include "model/CellRequest.h"

#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "base/cmcEvMan.h"
#include "model/FlagBitsRequest.h"
#include "model/HandleCell.h"
#include "platform/ui/Screens.h"
#include "sheets/PopupOpen.h"
#include "sheets/ui/FlectorLists.h"
#include "sheets/ui/cuiFlagBits.h"
#include "sheets/ui/cuiFlector.h"
#include "sheets/ui/indFlector.h"
#include "support/ui/SheetBench.h"
#include "support/ui/WidgetTest.h"

namespace {

// Sheet store text the bench builds from: the page's cells are bound to CL_Comm_PwrOnPassword and
// CL_5TTx_InputDigit, and each list has style, basic cell and cells sections. Second's items 1 to
// 3 carry Flex1 arguments 1 to 3, so opening it at value 2 focuses row 1; Long's one item sits in
// a loop, which the long-list test needs taller than the work area.
const char* const Overlay[] = {
    "#GI_CellWidthRegList", "#GI_Sheet_Page_Style", "", "#GI_Sheet_Page_BasicCell", "", "#GI_Sheet_Page_Cells",
    "{WH}Power-on password|{WHS(%CT_Null.CL_Comm_PwrOnPassword)}choose here",
    "{WH}Digits|{WHS(%CT_Null.CL_5TTx_InputDigit)}_2_4_______",
    "#GI_Sheet_Sel_OnOff_Style", "", "#GI_Sheet_Sel_OnOff_BasicCell", "", "#GI_Sheet_Sel_OnOff_Cells",
    "{WHS(%Flex0[0])}OFF", "{WHS(%Flex0[1])}ON",
    "#GI_Sheet_Sel_Second_Style", "", "#GI_Sheet_Sel_Second_BasicCell", "", "#GI_Sheet_Sel_Second_Cells",
    "{WHS(%Flex1[1])}1", "{WHS(%Flex1[2])}2", "{WHS(%Flex1[3])}3",
    "#GI_Sheet_Sel_Long_Style", "", "#GI_Sheet_Sel_Long_BasicCell", "", "#GI_Sheet_Sel_Long_Cells",
    ":(LoopFrom 80)", "{WHS(%Flex0[0])}An item of a long list", ":(LoopTo)",
    "#GI_Sheet_Sel_ScanCHSel_Style", "", "#GI_Sheet_Sel_ScanCHSel_BasicCell", "", "#GI_Sheet_Sel_ScanCHSel_Cells",
    "{WHS(%FlexCHSel[0])}Channel", "#End_Of_Ovl",
};

// List keys as OpenList and cuiFlector take them; each must name a GI_Sheet_Sel_ section of
// Overlay.
constexpr const char* OnOffList = "GI_Sheet_Sel_OnOff";
constexpr const char* FollowUpList = "GI_Sheet_Sel_Second";
constexpr const char* LongList = "GI_Sheet_Sel_Long";

// The cell id and argument of a chosen item as a behaviour receives it; the defaulted == lets
// tests compare whole logs.
struct Choice {
    std::uint32_t item;
    std::int32_t value;
    bool operator==(const Choice&) const = default;
};

// What the list cell of the page was handed, and the list it opens next.
struct ListCellLog {
    // Global because the behaviours are plain functions; the fixture's constructor resets it for
    // each test. Results are kept in arrival order.
    std::vector<Choice> choices;
    // One-shot: ListCell swaps it for an empty string, so only the next result opens this list.
    std::string followUp;
} cellLog;

// A cell that opens the on/off list on Enter (focused on ON) and records every popup result;
// when told, a result opens a follow-up list at the same cell.
void ListCell(CellRequest& request)
{
    // A Popup request carries a popup result, whose chosen item is the parent capsule's cell; any
    // other request opens the on/off list on Enter only. The follow-up list opens with Flex1 at
    // value 2, the on/off list with Flex0 at value 1, which focuses its ON row.
    PopupLists& lists = *Cells::Services().lists;
    if (request.capsule.inputKind == CellInput::Popup) {
        const cmcCellObj& chosen = *request.capsule.parent->cell;
        cellLog.choices.push_back({chosen.cell, chosen.argument});
        if (const std::string next = std::exchange(cellLog.followUp, ""); !next.empty())
            request.result = lists.OpenList(request.capsule, Flex1, 2, next);
        return;
    }
    if (request.key == CellKey::Enter)
        request.result = lists.OpenList(request.capsule, Flex0, 1, OnOffList);
}

// Character i stands for bit 9 - i, so '1' is bit 9 and 'A' bit 0; 0b0100000101 sets bits 8, 2 and
// 0, the digits 2, 8 and A.
constexpr const char* Digits = "123456789A";

// A digit set of "123456789A" held in `digitValue` (digit 1 in bit 9): Enter opens the flag
// bits, whose result is recorded.
std::int32_t digitValue = 0;

// Records the flag-bits result as ListCell does; Enter opens the popup from digitValue, which
// nothing here writes back, so a later opening starts from the same bits.
void DigitCell(CellRequest& request)
{
    if (request.capsule.inputKind == CellInput::Popup) {
        const cmcCellObj& chosen = *request.capsule.parent->cell;
        cellLog.choices.push_back({chosen.cell, chosen.argument});
        return;
    }
    if (request.key == CellKey::Enter)
        request.result = OpenFlagBitsPopup(request, Digits, digitValue);
}

// The help the page's cells follow.
class RecordingHelp final : public CellHelp {
public:
    void ShowContextHelp(const cmcCellObj&) override {}
    void ShowPageHelp() override {}
    // Only FollowCell records; the tests check which cell the help followed after a choice.
    void FollowCell(const cmcCellObj& cell) override { followed.push_back(cell.cell); }
    std::vector<std::uint32_t> followed;
};

// ScreenRect's right and bottom lie one past the rectangle and QRect's corners inside it, hence
// the - 1: {0, 0, 10, 5} gives a 10 by 5 QRect.
QRect ToQRect(const ScreenRect& rect)
{
    return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
}

class FlectorTest : public WidgetTest {
protected:
    FlectorTest()
    {
        // Resets the shared log, installs both behaviours and the services, one FlectorLists
        // serving lists and flag bits, then reinstalls and builds the page.
        cellLog = {};
        bench.cells.behaviours.Add(CL_Comm_PwrOnPassword, ListCell);
        bench.cells.behaviours.Add(CL_5TTx_InputDigit, DigitCell);
        bench.cells.services.lists = &lists;
        bench.cells.services.flagBits = &lists;
        bench.cells.services.help = &help;
        bench.cells.Reinstall();
        bench.Build("GI_Sheet_Page");
    }
    ~FlectorTest() override
    {
        // Deletes a popup a test left open, then Settle runs the deletions posted for it before
        // the bench and lists go.
        delete QApplication::activePopupWidget();
        Settle();
    }

    cuiGrid& PageGrid() { return bench.sheet->Grid(); }
    GridCell ListCellAt() const { return {1, 0}; }
    GridCell DigitCellAt() const { return {1, 1}; }

    // Acts on a cell with Enter as its sheet does, and returns the popup that opened.
    cuiFlector* PressEnterOnCell() { return PressEnterOn(ListCellAt()); }
    // Calls HandleCell with the capsule and expects RedrawSheet, the result both behaviours return
    // from opening a popup; the popup is then read back as Qt's active popup.
    cuiFlector* PressEnterOn(GridCell at)
    {
        cmcCellCapsule capsule = Opening(at);
        capsule.key = CellKey::Enter;
        EXPECT_EQ(HandleCell(nullptr, capsule, 1), CellResult::RedrawSheet);
        return OpenPopup();
    }

    // A capsule for an action on the page's cell `at`, as its sheet fills it.
    cmcCellCapsule Opening(GridCell at)
    {
        // The rectangle is kept in the fixture because the capsule holds a pointer to it, which
        // would dangle on a local; + 1 turns the grid's inclusive corner into the one-past corner
        // ScreenRect uses.
        const QRect r = PageGrid().CellRect(at.col, at.row);
        openingRect_ = {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
        cmcCellCapsule capsule;
        capsule.cell = &bench.sheet->CellAt(at);
        capsule.grid = &PageGrid();
        capsule.owner = &PageGrid();
        capsule.sheet = bench.sheet.get();
        capsule.rect = &openingRect_;
        return capsule;
    }

    static cuiFlector* OpenPopup() { return dynamic_cast<cuiFlector*>(QApplication::activePopupWidget()); }

    // A cell's rectangle on the screen.
    ScreenRect CellOnScreen() { return CellOnScreen(ListCellAt()); }
    ScreenRect CellOnScreen(GridCell cell)
    {
        const QRect r = PageGrid().CellRect(cell.col, cell.row);
        // Maps the viewport-relative cell to global coordinates, with right and bottom one past
        // the cell, as ScreenRect expects.
        const QPoint at = PageGrid().viewport()->mapToGlobal(r.topLeft());
        return {at.x(), at.y(), at.x() + r.width(), at.y() + r.height()};
    }

    static QPoint CenterOf(cuiFlector& popup, int row)
    {
        return popup.Sheet().Grid().CellRect(0, row).center();
    }

    static void Click(cuiFlector& popup, int row)
    {
        QTest::mouseClick(popup.Sheet().Grid().viewport(), Qt::LeftButton, {}, CenterOf(popup, row));
    }

    // Lets released popups go.
    static void Settle()
    {
        // processEvents may leave objects released with deleteLater in place; sending the
        // DeferredDelete events destroys them, so QPointer checks then see null.
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    RecordingHelp help;
    SheetBench bench{Overlay};
    // Declared after bench because it is built from bench.store; members are constructed in
    // declaration order and destroyed in reverse, so lists goes before the store it refers to.
    FlectorLists lists{bench.store};
    CellRect openingRect_;
};

TEST_F(FlectorTest, AListOpensNextToItsCellFocusedOnTheCurrentValue)
{
    cuiFlector* popup = PressEnterOnCell();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ListKey(), OnOffList);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(PopupOpen::IsRaised()) << "the help pane stays put while a list is open";

    const ScreenRect cell = CellOnScreen();
    const ScreenRect work = WorkAreaNearest(cell.left, cell.top);
    const ScreenPoint expected = PlaceNextToCell(cell, popup->width(), popup->height(), work);
    EXPECT_EQ(popup->pos(), QPoint(expected.x, expected.y));
    // PlaceNextToCell's answer is also pinned to the plain case: 8 pixels right of the cell's left
    // edge, on its bottom edge.
    EXPECT_EQ(popup->pos(), QPoint(cell.left + 8, cell.bottom)) << "room below the cell";
    EXPECT_TRUE(ToQRect(work).contains(popup->geometry()));

    cuiGrid& grid = popup->Sheet().Grid();
    EXPECT_EQ(grid.Current(), (GridCell{0, 1})) << "ON is the current value";
    EXPECT_EQ(popup->size(), popup->Sheet().NeededSize()) << "sized to the whole list";
    EXPECT_FALSE(grid.verticalScrollBar()->isVisible());
}

TEST_F(FlectorTest, NearTheBottomOfTheWorkAreaAListOpensAboveItsCell)
{
    const ScreenRect work = WorkAreaNearest(0, 0);
    // Moves the window so the grid's top lands about 20 pixels above the work area's bottom: y is
    // work.bottom minus the grid's offset in the window minus 20, leaving no room for the list
    // below the cell.
    bench.window.move(work.left, work.bottom - PageGrid().mapTo(&bench.window, QPoint(0, 0)).y() - 20);
    QApplication::processEvents();

    cuiFlector* popup = PressEnterOnCell();
    ASSERT_NE(popup, nullptr);
    const ScreenRect cell = CellOnScreen();
    ASSERT_GT(cell.bottom + popup->height(), work.bottom) << "the fixture must leave no room below";
    EXPECT_EQ(popup->pos(), QPoint(cell.left + 8, cell.top - popup->height()));
}

TEST_F(FlectorTest, AListTallerThanTheWorkAreaScrollsAndTakesExactlyItsHeight)
{
    cmcCellCapsule capsule = Opening(ListCellAt());
    // Built directly at value 51 of the long list, not through a cell's behaviour.
    auto* popup = new cuiFlector(capsule, Flex0, 51, bench.store, LongList);

    const ScreenRect work = WorkAreaNearest(0, 0);
    ASSERT_GT(popup->Sheet().Grid().RowCount() * popup->Sheet().Grid().RowHeight(0), work.Height())
        << "the fixture list must be taller than the offscreen screen";
    EXPECT_EQ(popup->height(), work.Height());
    EXPECT_TRUE(popup->Sheet().Grid().verticalScrollBar()->isVisible());
    EXPECT_TRUE(popup->Sheet().Grid().horizontalScrollBar()->isVisible());
    EXPECT_TRUE(ToQRect(work).contains(popup->geometry()));
    const cuiGrid& grid = popup->Sheet().Grid();
    EXPECT_EQ(grid.Current().row, 51);
    EXPECT_LE(grid.TopRow(), 51);
    EXPECT_GE(grid.LastVisibleRow(), 51) << "the focused item is in view";
}

TEST_F(FlectorTest, ClickAndEnterChooseOnceAndEndTheList)
{
    QPointer<cuiFlector> popup = PressEnterOnCell();
    ASSERT_NE(popup, nullptr);
    // A click on row 0 chooses OFF, Flex0 argument 0, at once; the popup itself is deleted only
    // after Settle.
    Click(*popup, 0);
    EXPECT_EQ(cellLog.choices, (std::vector<Choice>{{Flex0, 0}}));
    Settle();
    EXPECT_TRUE(popup.isNull());
    EXPECT_FALSE(PopupOpen::IsRaised());

    popup = PressEnterOnCell();
    ASSERT_NE(popup, nullptr);
    QTest::keyClick(&popup->Sheet().Grid(), Qt::Key_Down);
    QTest::keyClick(&popup->Sheet().Grid(), Qt::Key_Return);
    Settle();
    EXPECT_TRUE(popup.isNull());
    EXPECT_EQ(cellLog.choices.size(), 2u) << "one result per choice";
}

// A choice may change what the opening cell's help is about: the help follows it again.
TEST_F(FlectorTest, AChoiceMakesTheHelpFollowTheOpeningCell)
{
    help.followed.clear();  // the page's build showed its focused cell's help
    QPointer<cuiFlector> popup = PressEnterOnCell();
    ASSERT_NE(popup, nullptr);
    QTest::keyClick(&popup->Sheet().Grid(), Qt::Key_Escape);
    Settle();
    EXPECT_TRUE(help.followed.empty()) << "no choice, nothing to follow";

    popup = PressEnterOnCell();
    ASSERT_NE(popup, nullptr);
    Click(*popup, 1);
    Settle();
    EXPECT_EQ(help.followed, std::vector<std::uint32_t>{CL_Comm_PwrOnPassword});
}

TEST_F(FlectorTest, EscapeAndAClickOutsideEndTheListWithoutAChoice)
{
    QPointer<cuiFlector> popup = PressEnterOnCell();
    ASSERT_NE(popup, nullptr);
    QTest::keyClick(&popup->Sheet().Grid(), Qt::Key_Escape);
    Settle();
    EXPECT_TRUE(popup.isNull());

    popup = PressEnterOnCell();
    ASSERT_NE(popup, nullptr);
    const QPoint outside = popup->geometry().bottomRight() + QPoint(40, 40);
    // The click goes to the bench window at a point 40 pixels right of and below the popup's
    // corner, mapped into the window's coordinates.
    QTest::mouseClick(bench.window.windowHandle(), Qt::LeftButton, {}, bench.window.mapFromGlobal(outside));
    Settle();
    EXPECT_TRUE(popup.isNull());
    EXPECT_TRUE(cellLog.choices.empty());
}

TEST_F(FlectorTest, AChoiceMayOpenAFollowUpListAtTheSameCell)
{
    QPointer<cuiFlector> first = PressEnterOnCell();
    ASSERT_NE(first, nullptr);
    const QPoint firstAt = first->pos();
    // Set while the first list is open, so the result of the click below opens the follow-up.
    cellLog.followUp = FollowUpList;
    Click(*first, 1);
    Settle();

    EXPECT_TRUE(first.isNull()) << "the first list ended";
    QPointer<cuiFlector> second = OpenPopup();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->ListKey(), FollowUpList);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->pos().x(), firstAt.x()) << "at the same cell";
    EXPECT_EQ(second->Sheet().Grid().Current(), (GridCell{0, 1})) << "item 2 is the current value";

    Click(*second, 0);
    Settle();
    // Row 1 of the on/off list is argument 1, and row 0 of the follow-up list is item 1, argument
    // 1.
    EXPECT_EQ(cellLog.choices, (std::vector<Choice>{{Flex0, 1}, {Flex1, 1}}));
}

TEST_F(FlectorTest, TheOwnersEventsEndTheListAndItAnswersForItsOwner)
{
    QPointer<cuiFlector> popup = PressEnterOnCell();
    ASSERT_NE(popup, nullptr);
    cmcEvMan& events = Globals::EvMan();
    // The popup answers RequestEditorOpen only for the grid that owns it, with 1 in the answer's
    // first field.
    const cmcEvAns* answer = events.Request(ev::RequestEditorOpen, 0, EvArg(&PageGrid()));
    ASSERT_NE(answer, nullptr) << "an editor of the page is open";
    EXPECT_EQ(answer->first, 1);
    EXPECT_EQ(events.Request(ev::RequestEditorOpen, 0, EvArg(&bench.window)), nullptr) << "another owner";

    // OwnerClosing naming the bench window leaves the list open; only the one naming the page grid
    // ends it.
    events.Send(ev::OwnerClosing, 0, EvArg(&bench.window));
    Settle();
    EXPECT_FALSE(popup.isNull()) << "event 1 for another owner";
    events.Send(ev::OwnerClosing, 0, EvArg(&PageGrid()));
    Settle();
    EXPECT_TRUE(popup.isNull());

    popup = PressEnterOnCell();
    ASSERT_NE(popup, nullptr);
    // FinishEdit ends the list without a choice, and afterwards nothing answers for the grid.
    events.Send(ev::FinishEdit);
    Settle();
    EXPECT_TRUE(popup.isNull());
    EXPECT_EQ(events.Request(ev::RequestEditorOpen, 0, EvArg(&PageGrid())), nullptr);
    EXPECT_TRUE(cellLog.choices.empty());
}

TEST_F(FlectorTest, ClosingTheOpeningSheetTakesItsListAlong)
{
    QPointer<cuiFlector> popup = PressEnterOnCell();
    ASSERT_NE(popup, nullptr);
    // Closing the bench takes the page's sheet, and the list opened from it goes with it.
    bench.Close();
    Settle();
    EXPECT_TRUE(popup.isNull());
}

TEST_F(FlectorTest, ListsWithAFormOpenAsListSheets)
{
    cmcCellCapsule capsule = Opening(ListCellAt());
    // OpenList opens the ScanCHSel list as an indFlector list sheet; a capsule without a grid
    // opens nothing and returns Nothing.
    EXPECT_EQ(lists.OpenList(capsule, Flex0, 0, "GI_Sheet_Sel_ScanCHSel"), CellResult::RedrawSheet);
    cuiFlector* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(dynamic_cast<indFlector*>(popup), nullptr);
    EXPECT_EQ(popup->Sheet().Caption(), "C");

    capsule.grid = nullptr;
    EXPECT_EQ(lists.OpenList(capsule, Flex0, 0, OnOffList), CellResult::Nothing) << "no cell to open at";
}

TEST_F(FlectorTest, TheFlagBitsOfADigitSetToggleAndComeBackOnEnter)
{
    digitValue = 0b0100000101; // digits 2, 8 and A
    QPointer<cuiFlector> opened = PressEnterOn(DigitCellAt());
    auto* popup = dynamic_cast<cuiFlagBits*>(opened.data());
    ASSERT_NE(popup, nullptr);
    cuiSheet& sheet = popup->Sheet();
    const ScreenRect cell = CellOnScreen(DigitCellAt());
    EXPECT_EQ(popup->pos(), QPoint(cell.left + 8, cell.bottom));

    // Heading and boxes: a fixed empty column, then digit, gap, digit ...
    ASSERT_EQ(sheet.Grid().RowCount(), 4);
    EXPECT_EQ(sheet.CellAt({1, 1}).displayText, "1");
    // Heading digits sit at odd columns, digit i at column 1 + 2i, so A, the tenth, is at column
    // 19; the boxes are on row 3.
    EXPECT_EQ(sheet.CellAt({19, 1}).displayText, "A");
    EXPECT_EQ(sheet.CellAt({1, 3}).cell, CL_FBits);
    EXPECT_EQ(sheet.CellAt({1, 3}).argument, 9) << "digit 1 is the highest bit";
    EXPECT_EQ(sheet.Grid().Current(), (GridCell{1, 3})) << "on the first box";

    cuiGrid& grid = sheet.Grid();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(1, 3).center());
    // The click on the first box toggles bit 9: 0b0100000101 becomes 0b1100000101.
    EXPECT_EQ(popup->Value(), 0b1100000101u) << "the click set digit 1";
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_EQ(popup->Value(), 0b0100000101u) << "Space cleared it again";
    // '3' sets bit 7 and 'a' clears bit 0, the A: 0b0100000101 becomes 0b0110000100, so lower case
    // names A as well.
    QTest::keyClicks(&grid, "3a");
    EXPECT_EQ(popup->Value(), 0b0110000100u) << "typing a digit toggles it";
    EXPECT_TRUE(cellLog.choices.empty()) << "nothing goes back before Enter";

    // Enter hands the value back once, as CL_FBits with the bits as argument, and ends the popup.
    QTest::keyClick(&grid, Qt::Key_Return);
    Settle();
    EXPECT_TRUE(opened.isNull());
    EXPECT_EQ(cellLog.choices, (std::vector<Choice>{{CL_FBits, 0b0110000100}}));

    // digitValue was never written back, so this opening starts from the same bits; Space changes
    // them but Escape discards them.
    opened = PressEnterOn(DigitCellAt());
    ASSERT_NE(opened, nullptr);
    QTest::keyClick(&opened->Sheet().Grid(), Qt::Key_Space);
    QTest::keyClick(&opened->Sheet().Grid(), Qt::Key_Escape);
    Settle();
    EXPECT_TRUE(opened.isNull());
    EXPECT_EQ(cellLog.choices.size(), 1u) << "Escape hands nothing back";
}

} // namespace
