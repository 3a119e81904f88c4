// Sheets driven by real keys and clicks: focus steps over unselectable cells, typing into the
// in-place editor and committing or cancelling it, the repeat key from a name to a frequency
// column, marked blocks of rows and the popup menu acting on them.
// Before Qt, whose "slots" keyword would rename a record-kind field.
#include "model/CellRequest.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/cmcEvMan.h"
#include "cells/ui/CellQtLook.h"
#include "sheets/ActionRepeat.h"
#include "sheets/ui/cuiMenu.h"
#include "support/ui/SheetBench.h"
#include "support/ui/WidgetTest.h"

namespace {

// Tests drive sheets built from sections of the overlay text below with real Qt key, mouse and
// wheel events, and check where the focus goes, what the in-place editor shows and which actions
// reach the cell. Each test builds one named section through the fixture's SheetBench. Record then
// installs a handler that appends every action to `acts` and every paint to `painted`, and
// `answer` lets a test choose the handler's result. FollowingHelp is installed in SetUp, before
// any sheet is built, so help follows can be counted. The frequency tests register FrequencyCell
// as a behaviour instead and share its file-level vectors, so they clear them first.
const char* const Overlay[] = {
    "#GI_CellWidthRegList",
    // Column 3 selectable in every other row; the rows after have other columns only.
    "#GI_Sheet_Nav_Style", "(FixedRows=1)", "#GI_Sheet_Nav_BasicCell", "{W}", "#GI_Sheet_Nav_Cells",
    "Head|Head|Head|Head", "-|{S}a|-|{S}b", "-|{S}c|-|-", "-|{S}d|-|{S}e", "-|{S}f|-|-", "{S}g|{S}h|-|-",
    "{S}i|-|{S}j|-",
    // One editable cell per row; the second row's value is tied to the left.
    "#GI_Sheet_Edit_Style", "", "#GI_Sheet_Edit_BasicCell", "{WH}", "#GI_Sheet_Edit_Cells",
    "{S(%CT_Mch.CL_Mch_FreqR[0])}one|{T}tied", "{S(%CT_Mch.CL_Mch_FreqR[1])}two|-",
    "{S(%CT_Mch.CL_Mch_FreqR[2])}three|-",
    // A channel row: name and frequency; and a row without the frequency.
    "#GI_Sheet_Chan_Style", "", "#GI_Sheet_Chan_BasicCell", "{W}", "#GI_Sheet_Chan_Cells",
    "{S(%CT_Mch.CL_Mch_Text[0])}|{S(%CT_Mch.CL_Mch_FreqR[0])}", "#GI_Sheet_NameOnly_Style", "",
    "#GI_Sheet_NameOnly_BasicCell", "{W}", "#GI_Sheet_NameOnly_Cells", "{S(%CT_Mch.CL_Mch_Text[0])}|{S}x",
    // Rows of channels selected by line, a last row outside multi-selection.
    "#GI_Sheet_Rows_Style", "(FixedCols=1)(FixedRows=1)(MultiSelect=Line)(ColSizing)", "#GI_Sheet_Rows_BasicCell",
    "{W(PopupMenu=GI_PMenu_Row)}", "#GI_Sheet_Rows_Cells", "No.|Name|Freq", ":(LoopFrom 5)",
    "{(%CT_Mch.CL_Mch_No[0])}|{S(%CT_Mch.CL_Mch_Text[0])}|{S(%CT_Mch.CL_Mch_FreqR[0])}", ":(LoopTo)", ":(SelectOFF)",
    "{(%CT_Mch.CL_Mch_No[5])}|{S(%CT_Mch.CL_Mch_Text[5])}|{S(%CT_Mch.CL_Mch_FreqR[5])}",
    // A popup list of one column.
    "#GI_Sheet_List_Style", "", "#GI_Sheet_List_BasicCell", "{W}", "#GI_Sheet_List_Cells",
    "{S(%CT_Mch.CL_Mch_FreqR[0])}a", "{S(%CT_Mch.CL_Mch_FreqR[1])}b", "{S(%CT_Mch.CL_Mch_FreqR[2])}c",
    "#GI_PMenu_Row_BasicCell", "{(%CT_PopupMenu.)}", "#GI_PMenu_Row_Body", "+Edit...\t{(%CL_PMenu_Edit)}",
    "+Copy\t{(%CL_PMenu_Copy)}", "#GI_Menu_Bar_BasicCell", "{(%CT_Null.)}", "#GI_Menu_Bar_Body",
    "+Edit\t{(%CL_Menu_Edit_Top)}", "#End_Of_Ovl",
};

// The help access as sheets see it: the cells whose help was to be shown.
struct FollowingHelp final : CellHelp {
    void ShowContextHelp(const cmcCellObj&) override {}
    void ShowPageHelp() override {}
    // Only followed cells are recorded; tests take the vector's size before a step and compare
    // after, so earlier follows during Build do not matter.
    void FollowCell(const cmcCellObj& cell) override { followed.push_back(cell.cell); }
    std::vector<std::uint32_t> followed;
};

// One action a cell received.
struct Act {
    // Found by Where; NoCell when the acting cell is not in the bench's current sheet.
    GridCell at;
    std::int32_t key = 0;
    std::int32_t command = 0;
    // Inputs keeps only the actions whose kind is CellInput::Typed, which are committed editor
    // texts.
    std::int32_t inputKind = 0;
    std::string input;
    // The selection flags and the first and last row arguments of a marked block, as the handler
    // received them.
    std::uint8_t selection = 0;
    std::int32_t first = 0;
    std::int32_t last = 0;
};

class SheetInteractionTest : public WidgetTest {
protected:
    // Key clicks in the tests are sent to the grid, so the window is made active and the grid
    // focused before pending events run; otherwise the first key could go elsewhere.
    cuiSheet& Build(const char* name)
    {
        cuiSheet& sheet = bench.Build(name);
        bench.window.activateWindow();
        QApplication::setActiveWindow(&bench.window);
        sheet.Grid().setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        return sheet;
    }
    // The sheet's handler records every action and answers as `answer` says.
    void Record(cuiSheet& sheet)
    {
        // The handler is a captureless function with `this` passed as its context. Notify 0 is a
        // paint request: it is recorded and answered with the cell's own display text. Any other
        // notify is an action.
        sheet.SetCellHandler(
            [](void* self, cmcCellCapsule& capsule, int notify) -> std::int32_t {
                auto& test = *static_cast<SheetInteractionTest*>(self);
                if (notify == 0) {
                    test.painted.push_back(test.Where(*capsule.cell));
                    capsule.text = capsule.cell->displayText;
                    return 0;
                }
                Act act{test.Where(*capsule.cell), capsule.key, capsule.command, capsule.inputKind, capsule.input,
                        capsule.selectionFlags, capsule.selectionFirst, capsule.selectionLast};
                test.acts.push_back(act);
                // With no `answer` set, every action is answered with 0.
                return test.answer ? test.answer(capsule) : 0;
            },
            this);
    }
    // Compares addresses over every cell of the grid, so it finds a cell only in bench.sheet;
    // after a second Build it searches the newer sheet.
    GridCell Where(const cmcCellObj& cell)
    {
        cuiSheet& sheet = *bench.sheet;
        for (int row = 0; row < sheet.Grid().RowCount(); ++row)
            for (int col = 0; col < sheet.Grid().ColCount(); ++col)
                if (&sheet.CellAt({col, row}) == &cell)
                    return {col, row};
        return NoCell;
    }
    // Keys and commands are skipped, and the order of commits is kept, so tests can check both the
    // texts and how many times a value was committed.
    std::vector<std::string> Inputs() const
    {
        std::vector<std::string> inputs;
        for (const Act& act : acts)
            if (act.inputKind == CellInput::Typed)
                inputs.push_back(act.input);
        return inputs;
    }
    QWidget* Viewport() { return bench.sheet->Grid().viewport(); }
    QPoint Centre(GridCell cell) { return bench.sheet->Grid().CellRect(cell.col, cell.row).center(); }
    GridCell Focus() { return bench.sheet->Grid().Current(); }
    // Goes to the grid, not to an open editor; keys meant for the editor are sent to InPlaceEditor
    // directly.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&bench.sheet->Grid(), key, modifiers);
    }
    QString EditorText()
    {
        cuiCellEditor* editor = bench.sheet->InPlaceEditor();
        // A closed editor gives "(closed)", so a failing comparison shows why instead of an empty
        // string.
        return editor ? editor->toPlainText() : QString("(closed)");
    }

    // The help pointer is set before Reinstall, and before any sheet is built, so each test's
    // sheet sees it.
    void SetUp() override
    {
        bench.cells.services.help = &help;
        bench.cells.Reinstall();
    }

    SheetBench bench{Overlay};
    FollowingHelp help;
    std::vector<Act> acts;
    std::vector<GridCell> painted;
    // Empty by default, in which case Record answers 0.
    std::function<std::int32_t(cmcCellCapsule&)> answer;
};

// Typed characters open the editor with the character and the caret after it.
std::int32_t OpenOnCharacter(cmcCellCapsule& capsule)
{
    if (!CellKey::IsPrintable(capsule.key))
        return CellResult::Nothing;
    capsule.text = std::string(1, static_cast<char>(capsule.key));
    capsule.caretStart = 1;
    return CellResult::OpenEditor;
}

TEST_F(SheetInteractionTest, KeysStepOverUnselectableCellsKeepingTheRememberedColumn)
{
    cuiSheet& sheet = Build("GI_Sheet_Nav");
    Record(sheet);
    sheet.FocusCell({3, 1});
    const std::size_t helped = help.followed.size();
    // Nav rows: row 0 is the heading, row 1 has columns 1 and 3, row 2 only column 1, row 3
    // columns 1 and 3, row 4 only column 1, row 5 columns 0 and 1, row 6 columns 0 and 2.
    Key(Qt::Key_Down);
    EXPECT_EQ(Focus(), (GridCell{3, 3})) << "the row without column 3 is skipped";
    EXPECT_EQ(help.followed.size(), helped + 1) << "the help follows the step";
    Key(Qt::Key_Down);
    EXPECT_EQ(Focus(), (GridCell{1, 4})) << "column 3 ends: the next row's cell nearest to it";
    // Row 2 holds only column 1, so two Ups from (1,4) must end there whichever cell of row 3 the
    // first Up chose.
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    EXPECT_EQ(Focus(), (GridCell{1, 2}));

    // A click does not change the remembered column: from column 1, the nearest to column 3.
    sheet.FocusCell({3, 3});
    Key(Qt::Key_Up);
    // The Up from (3,3) leaves the focus on (1,2); the click then moves it to (1,5) without
    // replacing the remembered column 3.
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, Centre({1, 5}));
    ASSERT_EQ(Focus(), (GridCell{1, 5}));
    Key(Qt::Key_Down);
    // Row 6 offers columns 0 and 2, both one column from column 1; only the remembered column 3
    // decides for 2.
    EXPECT_EQ(Focus(), (GridCell{2, 6})) << "nearest to the remembered column 3, not to column 0";

    Key(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(Focus(), (GridCell{2, 6})) << "Ctrl+Up belongs to menu shortcuts";
    Key(Qt::Key_Home);
    // Row 0 is fixed, so the top reachable row is 1, and the grid scrolls to show it.
    EXPECT_EQ(Focus(), (GridCell{1, 1})) << "Home: steps up to the top, nearest on the way";
    EXPECT_EQ(sheet.Grid().TopRow(), 1);

    // All the steps above were handled by the grid itself, so no action reached the cell.
    EXPECT_TRUE(acts.empty());
    // Column 0 is the leftmost selectable column of row 5, so Left cannot step and is handed to
    // the cell.
    sheet.FocusCell({0, 5});
    Key(Qt::Key_Left);
    EXPECT_EQ(Focus(), (GridCell{0, 5}));
    ASSERT_EQ(acts.size(), 1u) << "left of the first selectable column the key goes to the cell";
    EXPECT_EQ(acts[0].key, CellKey::Left);
    Key(Qt::Key_F5);
    ASSERT_EQ(acts.size(), 2u);
    EXPECT_EQ(acts[1].key, 0x7400);
    QTest::keyClick(&sheet.Grid(), 'x', Qt::AltModifier);
    QTest::keyClick(&sheet.Grid(), Qt::Key_Escape);
    EXPECT_EQ(acts.size(), 2u) << "Alt with a letter and Escape are not typed into the cell";
    // Unlike Alt+letter and Escape, Backspace and Space reach the cell, in the order pressed.
    QTest::keyClick(&sheet.Grid(), Qt::Key_Backspace);
    QTest::keyClick(&sheet.Grid(), Qt::Key_Space);
    ASSERT_EQ(acts.size(), 4u);
    EXPECT_EQ(acts[2].key, CellKey::Backspace);
    EXPECT_EQ(acts[3].key, CellKey::Space);
}

TEST_F(SheetInteractionTest, TypingOpensTheEditorThatEnterCommitsAndEscapeCancels)
{
    // Edit rows: column 0 is editable in rows 0 to 2; cell (1,0) is tied to (0,0), and (1,1) and
    // (1,2) are plain.
    cuiSheet& sheet = Build("GI_Sheet_Edit");
    Record(sheet);
    answer = OpenOnCharacter;

    QTest::keyClick(&sheet.Grid(), '7');
    ASSERT_NE(sheet.InPlaceEditor(), nullptr);
    EXPECT_EQ(EditorText(), "7");
    const QRect cell = sheet.Grid().CellRect(0, 0);
    const QRect box = sheet.InPlaceEditor()->geometry();
    EXPECT_EQ(box.left(), cell.left()) << "over the cell, one line high";
    EXPECT_EQ(box.width(), cell.width());
    EXPECT_EQ(box.height(), sheet.InPlaceEditor()->fontMetrics().height());
    // The window's shortcut for Return must not take it from the editor.
    QAction shortcut(&bench.window);
    shortcut.setShortcut(Qt::Key_Return);
    bench.window.addAction(&shortcut);
    int stolen = 0;
    QObject::connect(&shortcut, &QAction::triggered, [&stolen] { ++stolen; });
    QTest::keyClicks(sheet.InPlaceEditor(), "3");
    QTest::keyClick(sheet.InPlaceEditor(), Qt::Key_Return);
    EXPECT_EQ(stolen, 0);
    EXPECT_EQ(Inputs(), std::vector<std::string>{"73"}) << "the value reaches the cell exactly once";
    EXPECT_EQ(sheet.InPlaceEditor(), nullptr);
    EXPECT_TRUE(sheet.Grid().hasFocus());
    EXPECT_EQ(acts.back().at, (GridCell{0, 0}));

    // The same action is moved to Escape, so the cancel below also checks that the editor keeps
    // its key.
    shortcut.setShortcut(Qt::Key_Escape);
    QTest::keyClick(&sheet.Grid(), '5');
    QTest::keyClick(sheet.InPlaceEditor(), Qt::Key_Escape);
    EXPECT_EQ(stolen, 0);
    EXPECT_EQ(sheet.InPlaceEditor(), nullptr);
    // Only "73" is in Inputs, because Escape closes the editor without a commit.
    EXPECT_EQ(Inputs().size(), 1u) << "Escape keeps the old value";

    QTest::keyClick(&sheet.Grid(), '8');
    QTest::keyClick(sheet.InPlaceEditor(), Qt::Key_Down);
    EXPECT_EQ(Inputs().back(), "8");
    EXPECT_EQ(Focus(), (GridCell{0, 1})) << "Down commits, then steps";

    QTest::keyClick(&sheet.Grid(), '9');
    // The editor was opened on (0,1) after the Down; the click commits into that cell before the
    // focus moves to (0,2).
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, Centre({0, 2}));
    EXPECT_EQ(Inputs().back(), "9") << "clicking elsewhere commits";
    EXPECT_EQ(acts.back().at, (GridCell{0, 1}));
    // "73", "8" and "9": one commit each for Return, Down and the click.
    EXPECT_EQ(Inputs().size(), 3u);
}

// The rows of dark pixels inside `area`: first and last, or an empty range.
std::pair<int, int> InkRows(const QImage& image, const QRect& area)
{
    // Starts inverted, first below the area and last above it, so first > second means no ink. For
    // rows 10 to 20 it starts as {21, 9}.
    std::pair<int, int> rows{area.bottom() + 1, area.top() - 1};
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (QColor(image.pixel(x, y)).lightness() < 128) {
                rows.first = std::min(rows.first, y);
                rows.second = std::max(rows.second, y);
            }
    return rows;
}

// Whatever the cell's alignment and lines, the editor opens over the line its text was painted
// on: the text keeps its height, and no part of the old text shows above or below the new.
TEST_F(SheetInteractionTest, TheEditorOpensOverTheLineOfTheOldText)
{
    const struct {
        const char* name;
        VAlign align;
        bool bottomLine;
    } cases[] = {
        {"top", VAlign::Top, false},
        {"middle", VAlign::Middle, false},
        {"bottom", VAlign::Bottom, false},
        {"bottom above a bottom line", VAlign::Bottom, true},
        {"middle above a bottom line", VAlign::Middle, true},
        {"top above a bottom line", VAlign::Top, true},
    };
    cuiSheet& sheet = Build("GI_Sheet_Edit");
    Record(sheet);
    // Opens the editor on the cell's own text with the caret at 0, so the editor shows the same
    // "8888" that was painted.
    answer = [](cmcCellCapsule& capsule) {
        if (!CellKey::IsPrintable(capsule.key))
            return CellResult::Nothing;
        capsule.text = capsule.cell->displayText; // the old text, as a cell opens its editor on it
        capsule.caretStart = 0;
        return CellResult::OpenEditor;
    };
    // Three lines high, so top, middle and bottom alignment put the text on different pixel rows.
    sheet.Grid().SetRowHeight(0, 3 * sheet.Grid().fontMetrics().height());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cmcCellObj& cell = sheet.CellAt({0, 0});
        cell.displayText = "8888";
        cell.look.hAlign = HAlign::Left;
        cell.look.vAlign = c.align;
        cell.look.bottomLine = c.bottomLine;
        // The focus is moved off row 0, so the cell is painted as plain text before its editor
        // opens.
        sheet.FocusCell({0, 1});
        Viewport()->repaint();
        const QRect rect = sheet.Grid().CellRect(0, 0);
        const QRect inside(rect.left(), rect.top(), rect.width() - 1, rect.height() - 1); // no lines
        const std::pair<int, int> before = InkRows(Viewport()->grab().toImage(), inside);
        ASSERT_LE(before.first, before.second) << "the old text is drawn";
        sheet.FocusCell({0, 0});
        QTest::keyClick(&sheet.Grid(), '7');
        ASSERT_NE(sheet.InPlaceEditor(), nullptr);
        // Lets the editor paint before the grab.
        QTest::qWait(10);
        // The caret stands before the text; the columns of the first character are left out.
        const int skip = sheet.Grid().fontMetrics().horizontalAdvance('8');
        const std::pair<int, int> after =
            InkRows(Viewport()->grab().toImage(), inside.adjusted(skip, 0, 0, 0));
        // Equal first and last ink rows mean the editor's text sits on the painted line and no old
        // text shows above or below it.
        EXPECT_EQ(after, before);
        // Escape closes the editor without a commit, so each case starts with the cell closed.
        QTest::keyClick(sheet.InPlaceEditor(), Qt::Key_Escape);
    }
}

TEST_F(SheetInteractionTest, FinishEditEventCommitsAndTheEditorStaysWithinItsLimit)
{
    cuiSheet& sheet = Build("GI_Sheet_Edit");
    Record(sheet);
    answer = OpenOnCharacter;
    QTest::keyClick(&sheet.Grid(), '4');
    QTest::keyClicks(sheet.InPlaceEditor(), "2");
    // FinishEdit commits the open editor just as Return does, here "4" plus the typed "2".
    bench.cells.events.Send(ev::FinishEdit);
    EXPECT_EQ(Inputs(), std::vector<std::string>{"42"});
    EXPECT_EQ(sheet.InPlaceEditor(), nullptr);
    bench.cells.events.Send(ev::FinishEdit);
    EXPECT_EQ(Inputs().size(), 1u) << "nothing open, nothing committed";

    QTest::keyClick(&sheet.Grid(), '1');
    // The editor already holds "1", so MaxCharacters + 10 more characters overflow it; the text
    // stops at exactly MaxCharacters.
    QTest::keyClicks(sheet.InPlaceEditor(), QString(cuiCellEditor::MaxCharacters + 10, 'x'));
    EXPECT_EQ(EditorText().size(), cuiCellEditor::MaxCharacters);
    // Closes the editor so the test ends with no editor open.
    bench.cells.events.Send(ev::FinishEdit);
}

TEST_F(SheetInteractionTest, AnOpenEditorDoesNotCommitIntoASheetThatGoes)
{
    cuiSheet& sheet = Build("GI_Sheet_Edit");
    Record(sheet);
    answer = OpenOnCharacter;
    QTest::keyClick(&sheet.Grid(), '6');
    ASSERT_TRUE(sheet.InPlaceEditor()->hasFocus());
    // A window that closes with the sheet takes the focus on its way.
    static QLineEdit* elsewhere = nullptr;
    QLineEdit other(&bench.window);
    bench.window.layout()->addWidget(&other);
    other.show();
    elsewhere = &other;
    bench.cells.events.AddListener(
        [](void*, const cmcEvent& event) {
            // OwnerClosing comes while the sheet closes, so the focus leaves the editor on the way
            // out; a commit at that point would show in Inputs.
            if (event.code == ev::OwnerClosing && elsewhere)
                elsewhere->setFocus(Qt::OtherFocusReason);
        },
        nullptr);
    bench.Close();
    // Reset before `other` is destroyed, so later events do not touch it.
    elsewhere = nullptr;
    EXPECT_TRUE(other.hasFocus());
    EXPECT_TRUE(Inputs().empty());
}

TEST_F(SheetInteractionTest, TheHandlerCanRefreshTheOpenEditor)
{
    cuiSheet& sheet = Build("GI_Sheet_Edit");
    Record(sheet);
    answer = [](cmcCellCapsule& capsule) {
        // Enter calls the capsule's editor callback with its own text and caret: in "12.5" a caret
        // at 1 with length 2 selects "2.".
        if (capsule.key == CellKey::Enter) {
            capsule.text = "12.5";
            capsule.caretStart = 1;
            capsule.caretLength = 2;
            capsule.editor(capsule.editorData, capsule);
        }
        return CellResult::Nothing;
    };
    Key(Qt::Key_Return);
    // The handler answers Nothing, so the editor here was opened by the callback alone.
    ASSERT_NE(sheet.InPlaceEditor(), nullptr);
    EXPECT_EQ(EditorText(), "12.5");
    EXPECT_EQ(sheet.InPlaceEditor()->textCursor().selectedText(), "2.");
}

TEST_F(SheetInteractionTest, ACellThatRefusesTheTextKeepsTheEditorOpen)
{
    cuiSheet& sheet = Build("GI_Sheet_Edit");
    Record(sheet);
    answer = [](cmcCellCapsule& capsule) {
        // Only the text "7x" is refused: the handler reopens the editor on "7" instead of
        // accepting it.
        if (capsule.inputKind == CellInput::Typed && capsule.input == "7x") {
            capsule.text = "7";
            capsule.caretStart = 1;
            return CellResult::OpenEditor;
        }
        return OpenOnCharacter(capsule);
    };
    QTest::keyClick(&sheet.Grid(), '7');
    QTest::keyClicks(sheet.InPlaceEditor(), "x");
    // Down commits, but the OpenEditor answer keeps the editor open, so the step that Down would
    // make does not happen.
    QTest::keyClick(sheet.InPlaceEditor(), Qt::Key_Down);
    EXPECT_EQ(Inputs(), std::vector<std::string>{"7x"});
    ASSERT_NE(sheet.InPlaceEditor(), nullptr);
    EXPECT_EQ(EditorText(), "7");
    EXPECT_TRUE(sheet.InPlaceEditor()->hasFocus());
    EXPECT_EQ(Focus(), (GridCell{0, 0})) << "no step while the cell wants another text";
    // "7" is not refused; the fallback gets a non-printable key, answers Nothing, and the editor
    // closes.
    QTest::keyClick(sheet.InPlaceEditor(), Qt::Key_Return);
    EXPECT_EQ(Inputs(), (std::vector<std::string>{"7x", "7"}));
    EXPECT_EQ(sheet.InPlaceEditor(), nullptr);
}

TEST_F(SheetInteractionTest, TheRedrawScopeRepaintsTheCellsItSelectsInOneUpdate)
{
    cuiSheet& sheet = Build("GI_Sheet_Edit");
    Record(sheet);
    answer = [](cmcCellCapsule& capsule) {
        // 'c' asks for SameCategory; any other key, here 'i', asks only for the cell itself.
        capsule.redraw(capsule.redrawData, capsule.key == 'c' ? RedrawScope::SameCategory : RedrawScope::Itself);
        return CellResult::Nothing;
    };
    sheet.FocusCell({0, 1});
    const struct {
        char key;
        std::vector<GridCell> cells;
    } cases[] = {{'c', {{0, 0}, {0, 1}, {0, 2}}}, {'i', {{0, 1}}}};
    for (const auto& c : cases) {
        QApplication::processEvents();
        // Flushes pending paints before `painted` is cleared, so only the paints that follow the
        // key are counted.
        Viewport()->repaint();
        painted.clear();
        QTest::keyClick(&sheet.Grid(), c.key);
        QApplication::processEvents();
        // Sorted by row because the paint order within one update is not fixed; each expected list
        // has one column.
        std::sort(painted.begin(), painted.end(), [](GridCell a, GridCell b) { return a.row < b.row; });
        EXPECT_EQ(painted, c.cells) << c.key;
    }
}

// The frequency cell of a channel row: opens the editor on a typed character, or sends the key
// back to the name.
std::vector<std::int32_t> frequencyKeys;
std::vector<std::string> frequencyInputs;
bool frequencyJumpsBack = false;

void FrequencyCell(CellRequest& request)
{
    // Typed input is recorded before the key check, because a commit arrives with CellKey::None.
    if (request.capsule.inputKind == CellInput::Typed)
        frequencyInputs.push_back(request.capsule.input);
    // Requests without a key, such as a commit, are neither recorded as keys nor answered further.
    if (request.key == CellKey::None)
        return;
    frequencyKeys.push_back(request.key);
    if (frequencyJumpsBack)
        request.JumpTo(CL_Mch_Text, request.key);
    else if (CellKey::IsPrintable(request.key)) {
        request.capsule.text = std::string(1, static_cast<char>(request.key));
        request.capsule.caretStart = 1;
        request.result = CellResult::OpenEditor;
    }
}

TEST_F(SheetInteractionTest, ADigitInTheNameColumnReachesTheFrequencyThroughTheRepeatKey)
{
    frequencyKeys.clear();
    frequencyInputs.clear();
    frequencyJumpsBack = false;
    // Only the frequency column gets a behaviour; the name column has none.
    bench.cells.behaviours.Add({CL_Mch_FreqR}, FrequencyCell);
    cuiSheet& sheet = Build("GI_Sheet_Chan");
    ASSERT_EQ(Focus(), (GridCell{0, 0}));
    QTest::keyClick(&sheet.Grid(), '5');
    // The name cell passes the digit on, and the frequency cell then opens its editor with it.
    EXPECT_EQ(Focus(), (GridCell{1, 0})) << "the unused channel's name jumps to its frequency";
    EXPECT_EQ(frequencyKeys, std::vector<std::int32_t>{'5'});
    EXPECT_EQ(EditorText(), "5");
    QTest::keyClicks(sheet.InPlaceEditor(), "0");
    QTest::keyClick(sheet.InPlaceEditor(), Qt::Key_Return);
    EXPECT_EQ(frequencyInputs, std::vector<std::string>{"50"}) << "the frequency's behaviour gets the text once";
}

TEST_F(SheetInteractionTest, AMissingJumpTargetEndsTheRepeat)
{
    frequencyKeys.clear();
    frequencyJumpsBack = false;
    bench.cells.behaviours.Add({CL_Mch_FreqR}, FrequencyCell);
    cuiSheet& sheet = Build("GI_Sheet_NameOnly");
    // The controller's warning check runs once per action, so the count shows how many actions the
    // key caused.
    const int actions = bench.cells.controller.warningChecks; // one per action
    QTest::keyClick(&sheet.Grid(), '5');
    // The NameOnly row has no frequency column, so only the first action runs and no editor opens.
    EXPECT_EQ(bench.cells.controller.warningChecks, actions + 1) << "no frequency column: the key ends there";
    EXPECT_EQ(Focus(), (GridCell{0, 0}));
    EXPECT_EQ(sheet.InPlaceEditor(), nullptr);

    // Two cells that keep sending the key to each other stop after the cap.
    frequencyJumpsBack = true;
    // Builds a second sheet; bench.sheet is now the Chan sheet, so the grid is taken from the
    // bench, not from `sheet`.
    Build("GI_Sheet_Chan");
    QTest::keyClick(&bench.sheet->Grid(), '5');
    // Name and frequency take turns, so only half of the capped repeats reach FrequencyCell.
    EXPECT_EQ(frequencyKeys.size(), static_cast<std::size_t>(ActionRepeat::MaxRepeats / 2));
}

TEST_F(SheetInteractionTest, ShiftDownMarksWholeRowsAndTheMenuCommandReachesThemAll)
{
    // Rows: row 0 is the heading, column 0 fixed, rows 1 to 5 are the looped channels, and row 6
    // is outside multi-selection.
    cuiSheet& sheet = Build("GI_Sheet_Rows");
    Record(sheet);
    const auto selected = [&](int col, int row) { return sheet.IsSelected({col, row}); };
    sheet.FocusCell({1, 2});
    Key(Qt::Key_Down, Qt::ShiftModifier);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Focus(), (GridCell{1, 4}));
    for (int row = 1; row <= 6; ++row) {
        // Marking is by line, so column 2 is selected from row 2 to row 4 although the focus moves
        // in column 1.
        EXPECT_EQ(selected(2, row), row >= 2 && row <= 4) << "row " << row;
        EXPECT_FALSE(selected(0, row)) << "the fixed column stays out";
    }
    Key(Qt::Key_Down, Qt::ShiftModifier);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    // The third Shift+Down reaches (1,5); the fourth cannot enter row 6.
    EXPECT_EQ(Focus(), (GridCell{1, 5})) << "the row outside multi-selection refuses the focus";
    EXPECT_FALSE(selected(1, 6));
    EXPECT_FALSE(selected(2, 6));
    EXPECT_FALSE(sheet.CellIdAt({2, 6}).Has(clsSheetCellId::Marked | clsSheetCellId::LineMarked));

    // The popup menu over a marked row: Copy acts on the focused cell with the whole block.
    QTest::mouseClick(Viewport(), Qt::RightButton, {}, Centre({2, 3}));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* copy = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().remove('&') == "Copy")
            copy = action;
    ASSERT_NE(copy, nullptr);
    // Copy is clicked at its item's place in the menu, as a user would click it.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
    ASSERT_EQ(acts.size(), 1u);
    EXPECT_EQ(acts[0].command, CL_PMenu_Copy);
    // The right-click over row 3 opened the menu without moving the focus from (1,5).
    EXPECT_EQ(acts[0].at, (GridCell{1, 5})) << "the focus stays where the block ends";
    EXPECT_TRUE(acts[0].selection & CapsuleSelection::SeveralRows);
    // As these expectations show, row r carries argument r − 1, so rows 2 to 5 give 1 to 4.
    EXPECT_EQ(acts[0].first, 1) << "the arguments of rows 2 ...";
    EXPECT_EQ(acts[0].last, 4) << "... to 5";
}

TEST_F(SheetInteractionTest, TheEditMenuMirrorActsOnTheMarkedBlockToo)
{
    QMenuBar bar;
    // The bar's first action is the menu built from GI_Menu_Bar's "Edit" entry.
    cuiMenu main(&bar, &bar, bench.store, "GI_Menu_Bar");
    main.Build();
    cuiSheet& sheet = Build("GI_Sheet_Rows");
    Record(sheet);
    sheet.FocusCell({2, 1});
    // Rows 1 and 2 are marked, which are arguments 0 and 1.
    Key(Qt::Key_Down, Qt::ShiftModifier);
    QMenu* edit = bar.actions().front()->menu();
    ASSERT_NE(edit, nullptr);
    QAction* copy = nullptr;
    for (QAction* action : edit->actions())
        if (action->text().remove('&') == "Copy")
            copy = action;
    ASSERT_NE(copy, nullptr) << "the Edit menu mirrors the focused cell's popup menu";
    // Triggered directly, as the bar would trigger it, with no popup open.
    copy->trigger();
    ASSERT_EQ(acts.size(), 1u);
    EXPECT_EQ(acts[0].command, CL_PMenu_Copy);
    EXPECT_EQ(acts[0].first, 0);
    EXPECT_EQ(acts[0].last, 1);
}

TEST_F(SheetInteractionTest, AHandlersSelectionMarksTheBlockAndAPlainActionClearsIt)
{
    cuiSheet& sheet = Build("GI_Sheet_Rows");
    Record(sheet);
    answer = [](cmcCellCapsule& capsule) {
        if (capsule.command == CL_PMenu_Copy) {
            // Changed tells the sheet to take the handler's block: arguments 2 to 4, which are
            // rows 3 to 5.
            capsule.selectionFlags |= CapsuleSelection::Changed;
            capsule.selectionFirst = 2;
            capsule.selectionLast = 4;
        }
        return CellResult::Nothing;
    };
    sheet.FocusCell({1, 3});
    sheet.ActOnCell({1, 3}, CellKey::None, CL_PMenu_Copy);
    EXPECT_TRUE(sheet.Marks().RangeMarked());
    for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(sheet.IsSelected({2, row}), row >= 3) << row;
    // The anchor lands on (1,5), the last row of the handler's block.
    EXPECT_EQ(sheet.Marks().Anchor(), (GridCell{1, 5}));
    // 'a' is a plain action without Shift, and it clears the block.
    QTest::keyClick(&sheet.Grid(), 'a');
    EXPECT_FALSE(sheet.Marks().RangeMarked());
    EXPECT_FALSE(sheet.IsSelected({2, 4}));

    Key(Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_TRUE(sheet.Marks().RangeMarked());
    // A step made by a call rather than a key clears the block even though it moves the focus.
    sheet.StepFocus(0, 1); // as another window asks, long after the Shift was let go
    EXPECT_FALSE(sheet.Marks().RangeMarked());
}

TEST_F(SheetInteractionTest, RightClickFocusesTheCellATiedCellActsFor)
{
    cuiSheet& sheet = Build("GI_Sheet_Edit");
    Record(sheet);
    sheet.FocusCell({0, 2});
    // (1,0) is tied to (0,0), so the right-click focuses the cell that it acts for.
    QTest::mouseClick(Viewport(), Qt::RightButton, {}, Centre({1, 0}));
    EXPECT_EQ(Focus(), (GridCell{0, 0}));
    if (QWidget* menu = QApplication::activePopupWidget())
        menu->close();
    QTest::mouseDClick(Viewport(), Qt::LeftButton, {}, Centre({1, 1}));
    EXPECT_TRUE(acts.empty()) << "a plain cell acts for nobody";
    QTest::mouseDClick(Viewport(), Qt::LeftButton, {}, Centre({1, 0}));
    ASSERT_EQ(acts.size(), 1u);
    // EnterAlias is delivered to (0,0), not to the tied cell that was clicked.
    EXPECT_EQ(acts[0].key, CellKey::EnterAlias);
    EXPECT_EQ(acts[0].at, (GridCell{0, 0}));
    EXPECT_EQ(help.followed.back(), CL_Mch_FreqR) << "button up shows the cell's help";
}

TEST_F(SheetInteractionTest, PopupListWrapsAndAClickHandsTheChoiceToTheOpeningCell)
{
    QWidget popupWindow;
    new QVBoxLayout(&popupWindow);
    // The opening cell whose capsule becomes the popup sheet's owner.
    cmcCellObj opener = CellTestBench::Cell(CT_Mch, CL_Mch_Atr, 3);
    cmcCellCapsule owner;
    owner.cell = &opener;
    // Parented to popupWindow, which destroys it at the end of the test.
    auto* sheet = new cuiSheet(&popupWindow, &owner, 0, 0, bench.store, "GI_Sheet_List", nullptr);
    sheet->SetPopup(true);
    // Static, because the handler is captureless and gets a null context.
    static std::vector<std::pair<std::uint32_t, std::int32_t>> chosen;
    chosen.clear();
    sheet->SetCellHandler(
        [](void*, cmcCellCapsule& capsule, int notify) -> std::int32_t {
            if (notify == 1 && capsule.inputKind == CellInput::Popup)
                chosen.emplace_back(capsule.cell->cell, capsule.parent->cell->argument);
            return 0;
        },
        nullptr);
    popupWindow.layout()->addWidget(sheet);
    sheet->Build();
    popupWindow.resize(200, 200);
    popupWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popupWindow));
    sheet->FocusCell({0, 2});
    // (0,2) is the last row, so Down wraps to row 0.
    QTest::keyClick(&sheet->Grid(), Qt::Key_Down);
    EXPECT_EQ(sheet->Grid().Current(), (GridCell{0, 0})) << "wraps to the first row";
    QTest::mouseClick(sheet->Grid().viewport(), Qt::LeftButton, {}, sheet->Grid().CellRect(0, 1).center());
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].first, CL_Mch_Atr) << "the opening cell takes the choice";
    EXPECT_EQ(chosen[0].second, 1) << "of the row clicked";
    // The popup window closes once the choice is handed on.
    EXPECT_FALSE(popupWindow.isVisible());
}

TEST_F(SheetInteractionTest, WheelStepsOverUnselectableRowsUnlessAnEditorOfTheGridIsOpen)
{
    cuiSheet& sheet = Build("GI_Sheet_Nav");
    sheet.FocusCell({3, 1});
    // Delivers a vertical wheel turn at the focused cell; −120 is one notch toward the rows below.
    const auto turn = [&](int delta) {
        QWheelEvent wheel(Centre(Focus()), Viewport()->mapToGlobal(Centre(Focus())), {}, {0, delta}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Viewport(), &wheel);
    };
    const std::size_t helped = help.followed.size();
    turn(-120);
    // Row 2 has no column 3, so one notch down from (3,1) lands on (3,3).
    EXPECT_EQ(Focus(), (GridCell{3, 3}));
    Viewport()->repaint();
    // The help follows when the new cell is painted, not when the wheel turns, and the second
    // repaint adds no follow.
    EXPECT_EQ(help.followed.size(), helped + 1) << "the help follows once the cell shows";
    Viewport()->repaint();
    EXPECT_EQ(help.followed.size(), helped + 1) << "and only once";
    bench.cells.events.AddListener(
        [](void*, const cmcEvent& event) {
            // Answers every editor-open query with 1; as the next expectation shows, the sheet
            // takes that as an editor being open.
            if (event.code == ev::RequestEditorOpen)
                Globals::EvMan().Answer(1, 0);
        },
        nullptr);
    turn(120);
    EXPECT_EQ(Focus(), (GridCell{3, 3})) << "an open popup editor keeps the wheel";
}

TEST_F(SheetInteractionTest, DraggingBelowTheGridStepsTheFocusAndMarksRows)
{
    cuiSheet& sheet = Build("GI_Sheet_Rows");
    sheet.Grid().SetTopRow(1);
    // Press on (2,1), then hold the mouse 20 pixels below the viewport so the timed scroll runs.
    QTest::mousePress(Viewport(), Qt::LeftButton, {}, Centre({2, 1}));
    QTest::mouseMove(Viewport(), QPoint(Centre({2, 1}).x(), Viewport()->height() + 20));
    QTest::qWait(250); // a few ticks of the timed scroll
    QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, QPoint(Centre({2, 1}).x(), Viewport()->height() + 20));
    EXPECT_GT(Focus().row, 1);
    EXPECT_EQ(Focus().col, 2);
    EXPECT_TRUE(sheet.Marks().RangeMarked()) << "the held button extends the block";
    // The row where the drag started stays in the block.
    EXPECT_TRUE(sheet.IsSelected({1, 1}));
}

TEST_F(SheetInteractionTest, DoubleClickOnAHeadingBorderFitsTheColumn)
{
    cuiSheet& sheet = Build("GI_Sheet_Rows");
    Record(sheet);
    // 20 pixels is narrower than the column's heading text.
    sheet.Grid().SetColWidth(1, 20);
    const QRect heading = sheet.Grid().CellRect(1, 0);
    QTest::mouseDClick(Viewport(), Qt::LeftButton, {}, QPoint(heading.right() + 1, heading.center().y()));
    const QFontMetrics metrics(CellFontToQFont(*sheet.BasicCell().Font()));
    // The fitted width is the widest text's advance in the basic cell's font plus 8; if "Name" is
    // 30 pixels wide, the column becomes 38.
    EXPECT_EQ(sheet.Grid().ColWidth(1), metrics.horizontalAdvance("Name") + 8) << "the widest text shown";
}

} // namespace
