/*
 * Tests the segment character editor and the segment-text window on a CellTestBench, clicking and
 * typing on real widgets. Each window opens on a capsule from bench.Action on a cell. The
 * user-character editor stores its pattern in the bench image, and the text window hands its text
 * back through RecordingTextCell, which fills the global received. Windows delete themselves
 * later, so Destroyed flushes deferred deletions before it checks. The segment font is forgotten
 * before and after each test.
 */
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QApplication>
#include <QTest>
#include <cstring>
#include <string>
#include <vector>

#include "base/cmcEvMan.h"
#include "cells/CellIds.h"
#include "cells/SharedSegmentFont.h"
#include "charedit/SegEditGeometry.h"
#include "charedit/ui/CharacterEditorWindows.h"
#include "charedit/ui/cuiFSegText.h"
#include "charedit/ui/cuiSegEdit.h"
#include "model/BankCells.h"
#include "model/CellRequest.h"
#include "model/HandleCell.h"
#include "model/MemoryMap.h"
#include "model/UserCharacterCells.h"
#include "sheets/PopupOpen.h"
#include "sheets/ui/cuiGrid.h"
#include "sheets/ui/cuiSheet.h"
#include "support/CellTestBench.h"
#include "support/ui/WidgetTest.h"

namespace {

// Segments of the program's font in pattern order; the centre of each, in font units.
constexpr std::uint16_t TopBit = 0x2000;
constexpr std::uint16_t PointBit = 0x4000;
constexpr SegmentPoint TopCentre{30, 4};
constexpr SegmentPoint PointCentre{66, 96};

// What the radio text cell under test received from its window.
struct Received {
    // Counts the requests that carried input; a second delivery would mean the window accepted
    // twice.
    int deliveries = 0;
    std::string input;
    std::int32_t inputKind = 0;
    std::uint32_t parentCell = 0;
};
// Global, since the behaviour is a plain function; the fixture resets it for each test.
Received received;

void RecordingTextCell(CellRequest& request)
{
    if (request.capsule.inputKind == CellInput::None)
        return;
    ++received.deliveries;
    received.input = request.capsule.input;
    received.inputKind = request.capsule.inputKind;
    // 0 when there is no parent, or when the parent has no cell.
    received.parentCell = request.capsule.parent && request.capsule.parent->cell ? request.capsule.parent->cell->cell : 0;
}

class CharEditTest : public WidgetTest {
protected:
    CharEditTest()
    {
        AddUserCharacterCells(bench.behaviours);
        bench.behaviours.Add(CL_Dig_ProgMes_Busy, RecordingTextCell);
        received = {};
        // Forget runs here and in the destructor, so a font read in one test does not carry into
        // the next.
        SegmentFonts::Forget();
    }
    ~CharEditTest() override { SegmentFonts::Forget(); }

    // Each user character takes 2 bytes from MemMap::UserChars, so character 3 starts 6 bytes in.
    std::uint8_t* UserChar(int n) { return bench.controller.image.Data() + MemMap::UserChars + 2 * n; }

    QPoint PixelOf(const cuiSegEdit& editor, SegmentPoint font)
    {
        // Maps a point in font units to a pixel of the editor's drawing, using the geometry of the
        // font's box.
        const SegmentPoint at = SegEditGeometry(editor.Font().Box()).ToPixel(font);
        return {at.x, at.y};
    }

    // A segment-text window opened on the Busy message.
    cuiFSegText* OpenText(const std::vector<std::uint8_t>& text, bool selectAll)
    {
        // The Enter action on the Busy cell gives the capsule that the window answers through.
        capsule = bench.Action(textCell, CellKey::Enter);
        auto* window = new cuiFSegText(nullptr, capsule, bench.language.store(), text, selectAll, 8, {});
        window->show();
        return window;
    }

    // A request to finish editing; what the cell received by then.
    int DeliveriesAfterFinishing()
    {
        // FinishEdit asks open editors to finish; the count then shows whether that delivered
        // anything more.
        bench.events.Send(ev::FinishEdit);
        return received.deliveries;
    }

    template <typename Window>
    static bool Destroyed(const QPointer<Window>& window)
    {
        // Windows close with deleteLater; running the deferred deletions first lets the QPointer
        // turn null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.isNull();
    }

    CellTestBench bench;
    // Argument 3 selects user character 3, whose bytes the tests read with UserChar(3).
    cmcCellObj userCell = CellTestBench::Cell(CT_CEdit, CL_CEdit, 3);
    cmcCellObj textCell = CellTestBench::Cell(CT_Null, CL_Dig_ProgMes_Busy);
    cmcCellCapsule capsule;
};

TEST_F(CharEditTest, ClicksToggleOneSegmentAndOkStoresThePattern)
{
    capsule = bench.Action(userCell, CellKey::Enter);
    auto font = SegmentFonts::ReadFromLanguage();
    ASSERT_TRUE(font);
    // Starts from pattern 0x0018, which none of the clicks below touch.
    QPointer<cuiSegEdit> editor = new cuiSegEdit(nullptr, capsule, std::move(*font), 0x0018);
    editor->show();
    QWidget& drawing = editor->Drawing();

    QTest::mouseClick(&drawing, Qt::LeftButton, Qt::NoModifier, PixelOf(*editor, TopCentre));
    EXPECT_EQ(editor->Font().Pattern(), 0x0018 | TopBit);
    QTest::mouseClick(&drawing, Qt::RightButton, Qt::NoModifier, PixelOf(*editor, PointCentre));
    EXPECT_EQ(editor->Font().Pattern(), 0x0018 | TopBit);  // only the left button acts
    QTest::mouseClick(&drawing, Qt::LeftButton, Qt::NoModifier, PixelOf(*editor, PointCentre));
    EXPECT_EQ(editor->Font().Pattern(), 0x0018 | TopBit | PointBit);
    QTest::mouseClick(&drawing, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));  // outside every segment
    QTest::mouseClick(&drawing, Qt::LeftButton, Qt::NoModifier, PixelOf(*editor, TopCentre));
    // The second click on the top segment turns it off again, leaving 0x0018 | PointBit.
    EXPECT_EQ(editor->Font().Pattern(), 0x0018 | PointBit);

    QTest::mouseClick(&editor->OkButton(), Qt::LeftButton);
    // The stored pattern 0x4018 is written high byte first: 0x40, then 0x18.
    EXPECT_EQ(UserChar(3)[0], 0x40);
    EXPECT_EQ(UserChar(3)[1], 0x18);
    // The neighbouring character is left untouched.
    EXPECT_EQ(UserChar(2)[1], 0x00);
    EXPECT_TRUE(Destroyed(editor));
}

TEST_F(CharEditTest, SegmentsThatAreOffShowAgainstTheDrawing)
{
    capsule = bench.Action(userCell, CellKey::Enter);
    QPointer<cuiSegEdit> editor = new cuiSegEdit(nullptr, capsule, *SegmentFonts::ReadFromLanguage(), PointBit);
    editor->show();
    const QImage drawing = editor->Drawing().grab().toImage();
    // Only PointBit is set, so the top segment is drawn off and the point is drawn on.
    const QRgb off = drawing.pixel(PixelOf(*editor, TopCentre));
    const QRgb on = drawing.pixel(PixelOf(*editor, PointCentre));
    const QRgb background = drawing.pixel(2, 2);
    EXPECT_EQ(off, qRgb(255, 255, 255));
    EXPECT_EQ(on, qRgb(0, 0, 0));
    EXPECT_NE(background, off) << "a white segment on a white ground cannot be seen";
    editor->close();
}

TEST_F(CharEditTest, CancelStoresNothing)
{
    capsule = bench.Action(userCell, CellKey::Enter);
    QPointer<cuiSegEdit> editor = new cuiSegEdit(nullptr, capsule, *SegmentFonts::ReadFromLanguage(), 0);
    editor->show();
    QTest::mouseClick(&editor->Drawing(), Qt::LeftButton, Qt::NoModifier, PixelOf(*editor, TopCentre));
    QTest::mouseClick(&editor->CancelButton(), Qt::LeftButton);
    EXPECT_EQ(UserChar(3)[0], 0x00);
    EXPECT_TRUE(Destroyed(editor));
}

TEST_F(CharEditTest, TextWindowAcceptsOnceWithTheTypedText)
{
    // Two bytes show as three characters in the memo.
    QPointer<cuiFSegText> window = OpenText({'A', 0xC2}, false);
    EXPECT_EQ(window->Memo().toPlainText(), QStringLiteral("AB."));
    // Typing %1F adds one byte, 0x1F, to the working bytes.
    QTest::keyClicks(&window->Memo(), QStringLiteral("%1F"));
    EXPECT_EQ(window->Working().bytes, (std::vector<std::uint8_t>{'A', 0xC2, 0x1F}));
    QTest::keyClick(&window->Memo(), Qt::Key_Return);
    EXPECT_EQ(received.deliveries, 1);
    // The input is the memo text, escapes included.
    EXPECT_EQ(received.input, "AB.%1F");
    EXPECT_EQ(received.inputKind, CellInput::Popup);
    EXPECT_EQ(received.parentCell, static_cast<std::uint32_t>(Flex0));

    // What would accept again afterwards hands back nothing more.
    if (window) {
        QTest::mouseClick(&window->OkButton(), Qt::LeftButton);
        QEvent deactivated(QEvent::ActivationChange);
        QCoreApplication::sendEvent(window, &deactivated);
    }
    EXPECT_EQ(DeliveriesAfterFinishing(), 1);
    EXPECT_TRUE(Destroyed(window));
}

TEST_F(CharEditTest, TextWindowCancelledByEscapeHandsBackNothing)
{
    QPointer<cuiFSegText> window = OpenText({'A'}, true);
    QTest::keyClicks(&window->Memo(), QStringLiteral("XY"));  // replaces the selected text
    EXPECT_EQ(window->Memo().toPlainText(), QStringLiteral("XY"));
    // Escape closes the window without handing anything to the cell.
    QTest::keyClick(&window->Memo(), Qt::Key_Escape);
    EXPECT_EQ(DeliveriesAfterFinishing(), 0);
    EXPECT_TRUE(Destroyed(window));
}

TEST_F(CharEditTest, TextWindowFinishesOnRequestAndAnswersForItsOwner)
{
    QPointer<cuiFSegText> window = OpenText({'Q'}, false);
    capsule.owner = &window->Memo();  // stands for the grid of the opening cell
    // A second window opened on the same capsule, so both windows answer for the same owner.
    QPointer<cuiFSegText> second = new cuiFSegText(nullptr, capsule, bench.language.store(), {'R'}, false, 8, {});
    // An editor open for the owner answers the request.
    const cmcEvAns* answer = bench.events.Request(ev::RequestEditorOpen, 0, EvArg(&window->Memo()));
    ASSERT_NE(answer, nullptr);
    bench.events.Send(ev::OwnerClosing, 0, EvArg(&window->Memo()));  // closes only the second
    EXPECT_EQ(received.deliveries, 0);
    // FinishEdit then finishes the first window, which delivers its Q once; the second window's R
    // never reaches the cell.
    bench.events.Send(ev::FinishEdit);
    EXPECT_EQ(received.deliveries, 1);
    EXPECT_EQ(received.input, "Q");
}

TEST_F(CharEditTest, TextWindowKeepsAtMost1024Characters)
{
    QPointer<cuiFSegText> window = OpenText({}, false);
    // The 1030 typed characters are cut to the memo's maximum.
    QTest::keyClicks(&window->Memo(), QString(1030, QLatin1Char('x')));
    EXPECT_EQ(window->Memo().toPlainText().size(), cuiFSegText::MaxMemoLength);
    // The preview takes what a radio text can hold.
    EXPECT_EQ(window->Working().bytes.size(), 255u);
    // Cancel closes the window without a delivery.
    window->Cancel();
}

TEST_F(CharEditTest, CharacterTableInsertsAtTheCaretAndShowsGlyphs)
{
    QPointer<cuiFSegText> window = OpenText({'A', 'B'}, false);
    QTextCursor caret = window->Memo().textCursor();
    // The caret sits between A and B, where each step below inserts.
    caret.setPosition(1);
    window->Memo().setTextCursor(caret);
    const struct {
        std::int32_t argument;
        std::int32_t key;
        const char* memo;
    } steps[] = {
        {0x13, 256, "A%13B"},  // a click inserts the cell's character, escaped
        {'Z', ' ', "A%13ZB"},
        {'Z', 'k', "A%13ZkB"},  // a typed character is inserted instead of the cell's
        {'Z', 8, "A%13ZkB"},
    };
    for (const auto& s : steps) {
        cmcCellObj cell = CellTestBench::Cell(CategoryNone, Flex0, s.argument);
        cmcCellCapsule action;
        action.cell = &cell;
        action.key = s.key;
        cuiFSegText::TableCell(window.data(), action, 1);
        EXPECT_EQ(window->Memo().toPlainText().toStdString(), s.memo) << s.key;
        // Each step consumes the key, so it must be 0 afterwards whether or not any text was
        // inserted.
        EXPECT_EQ(action.key, 0);
    }
    cmcCellObj glyph = CellTestBench::Cell(CategoryNone, Flex0, 'R');
    cmcCellCapsule paint;
    paint.cell = &glyph;
    CellCanvas canvas;
    paint.canvas = &canvas;
    // With a canvas set, the table cell paints its character as segments instead of inserting it.
    cuiFSegText::TableCell(window.data(), paint, 0);
    ASSERT_TRUE(canvas.segments);
    EXPECT_EQ(canvas.segments->bytes, std::vector<std::uint8_t>{'R'});
    // The table spreads its characters over more than 15 columns.
    EXPECT_GT(window->Table().Grid().ColCount(), 15);

    cmcCellObj enter = CellTestBench::Cell(CategoryNone, Flex0, 'Z');
    cmcCellCapsule accept;
    accept.cell = &enter;
    accept.key = CellKey::Enter;
    // Enter on a table cell accepts the memo as it stands and hands it to the Busy cell once.
    cuiFSegText::TableCell(window.data(), accept, 1);
    EXPECT_EQ(received.deliveries, 1);
    EXPECT_EQ(received.input, "A%13ZkB");
}

// The same through the table as the user sees it: a double click on a character's cell.
TEST_F(CharEditTest, ClickInTheCharacterTableInsertsItsCharacter)
{
    QPointer<cuiFSegText> window = OpenText({'A'}, false);
    cuiSheet& table = window->Table();
    cuiGrid& grid = table.Grid();
    std::optional<GridCell> letterR;
    // The outer loop stops once letterR is set, because break only leaves the inner loop.
    for (int row = 0; row < grid.RowCount() && !letterR; ++row)
        for (int col = 0; col < grid.ColCount(); ++col)
            if (table.IsSelectable({col, row}) && table.CellAt({col, row}).argument == 'R') {
                letterR = GridCell{col, row};
                break;
            }
    ASSERT_TRUE(letterR) << "the table offers R";
    // Scrolls the cell into view, so its rectangle lies inside the viewport when it is clicked.
    grid.SetLeftCol(letterR->col);
    grid.SetTopRow(letterR->row);
    const QPoint at = grid.CellRect(letterR->col, letterR->row).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
    // The plain click comes before the double click, as a user's would.
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
    EXPECT_NE(window->Memo().toPlainText().toStdString().find('R'), std::string::npos)
        << window->Memo().toPlainText().toStdString();
    QTest::keyClick(&window->Memo(), Qt::Key_Escape);
    // Escape deletes the window later; flushing deferred deletions lets the QPointer turn null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

// The page of the sixteen user characters as the program builds it: a number column counting
// from 1 beside each character drawn in segments.
TEST_F(CharEditTest, UserCharacterPageNumbersItsRowsFromOne)
{
    AddBankCells(bench.behaviours);  // the number cells
    // Only the last row's character gets a pattern, so the check at row 16 shows that the page
    // reads each row's own bytes.
    UserChar(15)[0] = 0x3F;
    cuiSheet page(nullptr, nullptr, CellNone, 0, bench.language.store(), "GI_Sheet_UserChar", nullptr);
    page.Build();
    // A header row, plus one row for each of the 16 characters.
    ASSERT_EQ(page.Grid().RowCount(), 1 + 16);
    const auto paint = [&](GridCell at, CellCanvas& canvas) {
        cmcCellCapsule capsule;
        capsule.cell = &page.CellAt(at);
        capsule.canvas = &canvas;
        // HandleCell runs the cell's behaviour, which paints into the canvas and sets the
        // capsule's text.
        HandleCell(nullptr, capsule, 0);
        return capsule.text;
    };
    for (int row = 1; row <= 16; ++row) {
        CellCanvas canvas;
        EXPECT_EQ(paint({0, row}, canvas), std::to_string(row));
    }
    CellCanvas last;
    // The character column draws segments and has no text.
    EXPECT_EQ(paint({1, 16}, last), "");
    ASSERT_TRUE(last.segments) << "the character is drawn in segments";
    EXPECT_EQ(last.segments->user[0], 0x3F) << "with the pattern of its own row";
}

// Counts the cells the help pane was asked to follow.
class FollowedHelp final : public CellHelp {
public:
    // Only FollowCell counts; the other help calls do nothing.
    void ShowContextHelp(const cmcCellObj&) override {}
    void ShowPageHelp() override {}
    void FollowCell(const cmcCellObj&) override { ++followed; }
    int followed = 0;
};

TEST_F(CharEditTest, HelpStaysWithThePageWhileTheTextWindowIsOpen)
{
    FollowedHelp help;
    bench.services.help = &help;
    // Called after the help is set on bench.services.
    bench.Reinstall();
    QPointer<cuiFSegText> window = OpenText({'A'}, false);
    // The popup flag is raised while the text window is open, and lowered once the window is
    // destroyed.
    EXPECT_TRUE(PopupOpen::IsRaised());
    cuiGrid& grid = window->Table().Grid();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(grid.Current().col, grid.Current().row).center());
    QTest::keyClick(grid.viewport(), Qt::Key_Right);
    EXPECT_EQ(help.followed, 0) << "neither the table's build, a click nor a key step moves the help";
    QTest::keyClick(&window->Memo(), Qt::Key_Escape);
    EXPECT_TRUE(Destroyed(window));
    EXPECT_FALSE(PopupOpen::IsRaised());
}

template <typename Window>
Window* OpenWindow()
{
    // Returns the first visible top-level widget of the given type, or null when none is open.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = dynamic_cast<Window*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

TEST_F(CharEditTest, EditorsOpenBelowTheirCell)
{
    cuiGrid grid;
    // The grid is placed on screen and shown, so mapping the cell's corner to global coordinates
    // gives a real point.
    grid.setGeometry(100, 100, 400, 300);
    grid.show();
    const CellRect cellRect{20, 30, 120, 50};
    CharacterEditorWindows editors(bench.language.store());

    capsule = bench.Action(textCell, CellKey::Enter);
    capsule.grid = &grid;
    capsule.owner = &grid;
    capsule.rect = &cellRect;
    editors.OpenSegmentText(capsule, {'H', 'I'}, true, 8, {});
    QPointer<cuiFSegText> text = OpenWindow<cuiFSegText>();
    ASSERT_TRUE(text);
    const QPoint cellBottomLeft = grid.viewport()->mapToGlobal(QPoint(cellRect.left, cellRect.bottom));
    // The window's frame starts at the cell's bottom-left corner, 8 pixels to the right.
    EXPECT_EQ(text->frameGeometry().topLeft(), cellBottomLeft + QPoint(8, 0));
    EXPECT_EQ(text->Memo().toPlainText(), QStringLiteral("HI"));
    text->Cancel();
    EXPECT_TRUE(Destroyed(text));

    capsule.cell = &userCell;
    // The user-character editor opens on the pattern passed here, as a modal window.
    editors.OpenUserCharacter(capsule, 0x1234);
    QPointer<cuiSegEdit> editor = OpenWindow<cuiSegEdit>();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->isModal());
    EXPECT_EQ(editor->Font().Pattern(), 0x1234);
    // reject closes the editor, and Destroyed then shows that it deleted itself.
    editor->reject();
    EXPECT_TRUE(Destroyed(editor));
}

} // namespace
