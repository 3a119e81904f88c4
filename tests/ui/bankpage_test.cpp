// A bank page of the program as the user works it: a new channel typed in and saved, the
// memory channel window following the page and stepping it, floating and docking back, and the
// popup menu's record commands on marked rows. On the built English overlay and initial files.
#include <gtest/gtest.h>

// Before Qt, whose "slots" keyword the record tables use as a name.
#include "model/CellRequest.h"

#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolTip>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/Globals.h"
#include "base/cmcEvMan.h"
#include "cells/CellIds.h"
#include "clonefile/IcfLines.h"
#include "core/ControllerRecordService.h"
#include "core/indEnviron.h"
#include "core/indMain.h"
#include "core/ui/DialogQuestions.h"
#include "core/ui/MainPanes.h"
#include "core/ui/MchWindowHook.h"
#include "core/ui/cuiMain.h"
#include "core/ui/frmMain.h"
#include "core/ui/iuiMchWin.h"
#include "model/BankQueries.h"
#include "model/HandleCell.h"
#include "model/ImageBytes.h"
#include "model/ImagePacking.h"
#include "model/MemoryMap.h"
#include "model/RecordKinds.h"
#include "model/datCh.h"
#include "overlay/cmcGTex.h"
#include "print/ui/cuiPrinter.h"
#include "sheets/ui/cuiDockPane.h"
#include "sheets/ui/cuiFlector.h"
#include "sheets/ui/cuiToolBar.h"
#include "sheets/ui/iuiSh_ChBank.h"
#include "sheets/ui/iuiTree.h"
#include "support/ManualTime.h"
#include "support/MessageCapture.h"
#include "support/TempFolder.h"
#include "support/TestOverlay.h"
#include "support/ui/PrintBench.h"
#include "support/ui/ProgramRun.h"
#include "support/ui/WidgetTest.h"

namespace {

// The descriptor of bank 0's page under the starting model; PrintAll builds other banks'
// descriptors by dropping its last character and appending the bank number, so it must end in that
// digit: bank 5 gives "...,Bank 5".
const std::string Bank0 = "[St_ChBank]GI_Sheet_Mch_Lmr,Bank 0";
// ClickPage waits this plus 100 ms of real time after clicking a tree node, before it checks that
// the shown sheet has changed.
constexpr int ChangeDelayMs = 150;

// Drives the whole main window through a ProgramRun in a temporary home folder; members are built
// in declaration order, so time, messages and home exist before run, which takes home's path.
class BankPage : public WidgetTest {
protected:
    BankPage()
    {
        // The shell is handed the service's operations by address, so records is kept for the
        // fixture's whole life.
        records = std::make_unique<ControllerRecordService>(run.main->Document().defaults);
        run.shell->ConnectServices({.records = &records->Operations()});
        // channels->Window() is what the tests read to learn whether a memory channel window is
        // open; it is built on the shell's panes, settings, language and the window's tree images.
        channels = std::make_unique<MchWindowHook>(*run.shell->Panes(), run.settings, run.lang,
                                                   &run.window->Images().tree);
        run.shell->ConnectChannelWindow(channels.get());
        // A fixed size keeps cell rectangles and tree nodes on screen for the clicks;
        // processEvents lets the resize and layout land first.
        run.window->resize(1000, 700);
        QApplication::processEvents();
    }

    // Banks 0 and 1 of four channels each, as the bank page's bank mode makes them.
    void TwoBanks()
    {
        // Bank mode is written straight into the image, so the tree is rebuilt to hold the bank
        // pages; ClickPage finds pages only through the tree.
        SetBankMode(Image(), true);
        run.shell->RebuildTree();
    }
    void OpenBank0() { OpenPage(Bank0); }
    // Enter on a row cell: the popup list it opens, or nothing (an in-place editor is left).
    cuiFlector* OpenList(std::uint32_t category, std::uint32_t cell, int argument)
    {
        // No matching cell means no key is sent and nothing is opened.
        if (!Page()->FocusMatching(category, cell, argument))
            return nullptr;
        // Return opens either a popup list or an in-place editor; an editor is left with Escape so
        // nothing it holds is committed.
        QTest::keyClick(&Grid(), Qt::Key_Return);
        if (Page()->InPlaceEditor())
            QTest::keyClick(Page()->InPlaceEditor(), Qt::Key_Escape);
        // Null when no popup is active or the active popup is not a list.
        return dynamic_cast<cuiFlector*>(QApplication::activePopupWidget());
    }
    static void Pick(cuiFlector& popup, int row)
    {
        // Clicks the centre of column 0, row `row` of the list's own grid.
        cuiGrid& list = popup.Sheet().Grid();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.CellRect(0, row).center());
        // Posted deletions run now, so a list closed by the pick no longer counts as the active
        // popup when the next list is opened.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void Dismiss(QWidget& popup)
    {
        popup.close();
        // Same as Pick: the closed popup's posted deletion is finished before the caller looks for
        // popups again.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The Model menu's change, confirmed.
    void ChangeModel(int model)
    {
        // With 0 nothing is queued or changed; the tests then run on the starting model, whose
        // bank page Bank0Of(0) names exactly as Bank0.
        if (model == 0)
            return;
        // Queued before the call, so the question the change asks is answered OK by
        // MessageCapture.
        messages.QueueAnswer(mb::IdOk);
        run.shell->ChangeModel(model);
    }
    static std::string Bank0Of(int model)
    {
        // Indexed by model, so model must be 0 to 3, the values the parameterised suites pass.
        const char* const suffix[] = {"Lmr", "Pmr", "PmrV", "RIva446"};
        return "[St_ChBank]GI_Sheet_Mch_" + std::string(suffix[model]) + ",Bank 0";
    }
    // Clicks the page's node in the tree and waits for the page.
    void ClickPage(const std::string& descriptor)
    {
        // Asserts inside a void helper only end this helper; callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test.
        QTreeWidgetItem* node = run.shell->Tree()->FindPage(descriptor);
        ASSERT_NE(node, nullptr);
        // Scrolled first so the node's rectangle lies inside the viewport that is clicked.
        run.shell->Tree()->scrollToItem(node);
        QTest::mouseClick(run.shell->Tree()->viewport(), Qt::LeftButton, {},
                          run.shell->Tree()->visualItemRect(node).center());
        // A real wait, not ManualTime, so the page change queued by the click can arrive.
        QTest::qWait(ChangeDelayMs + 100);
        ASSERT_NE(run.shell->Sheet(), nullptr);
        ASSERT_EQ(run.shell->Sheet()->Descriptor(), descriptor);
    }
    void OpenPage(const std::string& descriptor)
    {
        // ClickPage accepts any page; this also requires a bank page.
        ASSERT_NO_FATAL_FAILURE(ClickPage(descriptor));
        ASSERT_NE(Page(), nullptr);
    }
    // Null when no sheet is shown or the shown sheet is not a bank page.
    iuiSh_ChBank* Page() { return dynamic_cast<iuiSh_ChBank*>(run.shell->Sheet()); }
    cuiGrid& Grid() { return Page()->Grid(); }
    std::uint8_t* Image() { return run.main->Document().current.Data(); }
    datCh Channel(int index)
    {
        // A copy loaded with the record kind of model 0 whatever model is current; the tests edit
        // this value and write it back with StoreRecord.
        datCh record(Image());
        record.LoadRecord(ChannelKindOfModel(0), index);
        return record;
    }
    // The argument of the bank page's focused cell: the channel it stands on.
    int FocusedChannel() { return Page()->CellAt({Grid().Col(), Grid().Row()}).argument; }

    // The grid cell of a channel's name, outside the fixed columns.
    GridCell NameCell(int channel)
    {
        // Scans the whole grid row by row and returns the first name cell with that argument; with
        // none it records a non-fatal failure and returns a default cell.
        for (int row = 0; row < Grid().RowCount(); ++row)
            for (int col = 0; col < Grid().ColCount(); ++col)
                if (const cmcCellObj& cell = Page()->CellAt({col, row});
                    cell.cell == CL_Mch_Text && cell.argument == channel)
                    return {col, row};
        ADD_FAILURE() << "no row for channel " << channel;
        return {};
    }
    QPoint Centre(GridCell cell) { return Grid().CellRect(cell.col, cell.row).center(); }
    // Clicks channel `first` and marks the rows down to `last`.
    void Mark(int first, int last)
    {
        // Assumes one row per channel in channel order: Mark(1, 3) clicks channel 1 and presses
        // Shift+Down twice; with last equal to first only the click is made.
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, Centre(NameCell(first)));
        for (int row = first; row < last; ++row)
            QTest::keyClick(&Grid(), Qt::Key_Down, Qt::ShiftModifier);
    }
    // Chooses `item` of the popup menu opened on channel `channel`'s row.
    void Menu(int channel, const QString& item)
    {
        // A right click on the row's name cell; the popup menu must then be the active popup.
        QTest::mouseClick(Grid().viewport(), Qt::RightButton, {}, Centre(NameCell(channel)));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            if (action->text().section('\t', 0, 0).remove('&') == item) {
                // A disabled item ends the test instead of being clicked silently.
                ASSERT_TRUE(action->isEnabled()) << item.toStdString();
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return;
            }
        // Closed so an unmatched menu does not stay open as the active popup.
        menu->close();
        FAIL() << "no item " << item.toStdString();
    }

    // The View menu's way: the window opens (posted events) on the focused channel.
    iuiMchWin& OpenChannelWindow()
    {
        // The window opens through posted events, so ManualTime is advanced and events processed
        // before Window() is read.
        Cells::Services().channelWindow->ShowChannelWindow();
        time.Advance(30);
        QApplication::processEvents();
        iuiMchWin* opened = channels->Window();
        EXPECT_NE(opened, nullptr);
        return *opened;
    }

    // Types `text` into the focused cell's in-place editor and commits it with Enter.
    void Type(const QString& text)
    {
        // The first character goes to the grid, which opens the in-place editor holding it; the
        // text must start with a Latin-1 character.
        QTest::keyClick(&Grid(), text[0].toLatin1());
        cuiCellEditor* editor = Page()->InPlaceEditor();
        ASSERT_NE(editor, nullptr) << text.toStdString();
        QTest::keyClicks(editor, text.mid(1));
        // Enter commits, after which the page must have no editor left.
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_EQ(Page()->InPlaceEditor(), nullptr);
    }
    void TypeInto(std::uint32_t cell, int channel, const QString& text)
    {
        // Focus is found by category CT_Mch, the cell id and the channel as argument; failure
        // reports the cell id.
        ASSERT_TRUE(Page()->FocusMatching(CT_Mch, cell, channel)) << cell;
        Type(text);
    }

    // ManualTime drives the program's timers; tests advance it instead of waiting.
    ManualTime time;
    MessageCapture messages;
    TempFolder home;
    ProgramRun run{home.Path()};
    std::unique_ptr<ControllerRecordService> records;
    // Declared after run, so the hook is destroyed before the program run.
    std::unique_ptr<MchWindowHook> channels;
};

// The bytes of the data lines of a clone file, by address.
std::vector<std::uint8_t> FileBytes(const std::string& path)
{
    // Rebuilds an image from a clone file's data lines, each placing its bytes at its address.
    std::ifstream in(path, std::ios::binary);
    // Holds addresses 0 to MemMap::ChannelTable - 1; bytes at or past that are dropped and
    // addresses no line covers stay 0.
    std::vector<std::uint8_t> bytes(MemMap::ChannelTable);
    std::string line;
    while (std::getline(in, line)) {
        icf::ParsedData data;
        // Carriage returns are stripped so CRLF lines parse; lines ParseDataLine rejects are
        // skipped.
        if (icf::ParseDataLine(icf::WithoutCarriageReturn(line), data))
            for (std::size_t i = 0; i < data.bytes.size() && data.address + i < bytes.size(); ++i)
                bytes[data.address + i] = static_cast<std::uint8_t>(data.bytes[i]);
    }
    return bytes;
}

} // namespace

TEST_F(BankPage, NewChannelTypedSavedAndReopenedHasExactlyItsBytesInTheCloneFile)
{
    TwoBanks();
    OpenBank0();
    // The index just past bank 0's last channel, the row for a new channel; with four channels
    // starting at 0 it is 4.
    const int added = BankFirst(Image(), 0) + BankSize(Image(), 0); // the new-channel row
    // Bank 1's first channel before typing; growing bank 0 by one moves it on by one.
    const int banksAfter = BankFirst(Image(), 1);
    // Typing a receive frequency on the new-channel row brings that row into use as a channel of
    // bank 0.
    TypeInto(CL_Mch_FreqR, added, "247.5");
    ASSERT_EQ(BankSize(Image(), 0), added + 1) << "the row became a channel of bank 0";
    TypeInto(CL_Mch_CTone_R, added, "88.5");
    TypeInto(CL_Mch_Text, added, "ALPHA");
    // Down from the new channel lands on the next new-channel row.
    QTest::keyClick(&Grid(), Qt::Key_Down);
    EXPECT_EQ(FocusedChannel(), added + 1) << "on the next new-channel row";
    ASSERT_EQ(BankFirst(Image(), 1), banksAfter + 1);

    const datCh typed = Channel(added);
    EXPECT_EQ(typed.rxFrequency, 247'500'000);
    EXPECT_EQ(typed.txFrequency, 247'500'000) << "transmit follows a new channel";
    EXPECT_EQ(typed.rxTone.ctcss, 8) << "88.5 Hz";
    EXPECT_TRUE(typed.rxTone.flags & datTone::On);
    // The typed name left the name bytes other than eight spaces.
    EXPECT_NE(std::vector<std::uint8_t>(typed.name, typed.name + 8), std::vector<std::uint8_t>(8, ' '));
    // The channel's record in the image: ChannelRecordSize bytes at ChannelTable plus one record
    // per channel before it.
    const std::uint8_t* raw = Image() + MemMap::ChannelTable + MemMap::ChannelRecordSize * added;
    const std::vector<std::uint8_t> record(raw, raw + MemMap::ChannelRecordSize);

    const std::string path = home / "typed.icf";
    run.main->SetFileName(path);
    run.shell->SaveDocument(false);
    // The streamed message is only built when the assertion fails, that is, when a message was
    // shown.
    ASSERT_TRUE(messages.shown.empty()) << messages.shown[0].text;
    ASSERT_FALSE(run.main->Modified());
    const std::vector<std::uint8_t> file = FileBytes(path);
    // The record is searched for as a run of bytes anywhere in the file's bytes, not at one
    // address.
    EXPECT_NE(std::search(file.begin(), file.end(), record.begin(), record.end()), file.end())
        << "the channel's record is in the file";

    run.shell->NewDocument();
    // A new document no longer holds the typed frequency, so the reopen below must be what brings
    // it back.
    ASSERT_NE(Channel(added).rxFrequency, typed.rxFrequency);
    run.shell->OpenRecent(0);
    ASSERT_EQ(run.main->FileName(), path);
    // Offsets taken from the old pointers are applied to the current image, so the check holds
    // even if the document's buffer changed on reopening.
    EXPECT_EQ(std::vector<std::uint8_t>(Image() + (raw - Image()), Image() + (raw - Image()) + record.size()), record)
        << "reopened, the same bytes";
    EXPECT_EQ(BankSize(Image(), 0), added + 1);
}

// A page opened again starts on the cell the user left it on, clicked or reached by keys, whatever
// page was shown in between; each bank keeps its own.
TEST_F(BankPage, ReturningToABankPageFocusesTheCellLeftOnIt)
{
    const std::string bank1 = "[St_ChBank]GI_Sheet_Mch_Lmr,Bank 1";
    const std::string common = "[St_Common]GI_Sheet_Common";
    // Each case shows a different page between leaving bank 0 and coming back.
    const struct {
        const char* name;
        std::string between;
    } cases[] = {
        {"another page", common},
        {"another bank", bank1},
    };
    TwoBanks();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(OpenBank0());
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, Centre(NameCell(2)));
        // Right moves off the clicked name cell, so the cell left is one reached by key.
        QTest::keyClick(&Grid(), Qt::Key_Right);
        const GridCell left{Grid().Col(), Grid().Row()};
        ASSERT_EQ(FocusedChannel(), 2);
        ASSERT_NE(left.col, NameCell(2).col) << "the key moved on from the clicked cell";
        ASSERT_NO_FATAL_FAILURE(ClickPage(c.between));
        // Only when the page between is a bank page: clicking bank 1's second channel changes that
        // bank's own focus, which must not carry over to bank 0.
        if (Page())
            QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, Centre(NameCell(BankFirst(Image(), 1) + 1)));
        ASSERT_NO_FATAL_FAILURE(OpenBank0());
        EXPECT_EQ((GridCell{Grid().Col(), Grid().Row()}), left);
        EXPECT_EQ(FocusedChannel(), 2);
    }
}

TEST_F(BankPage, ChannelWindowFollowsThePageAndStepsIt)
{
    TwoBanks();
    OpenBank0();
    // The window opens on the channel the page's focus stands on, here channel 1.
    ASSERT_TRUE(Page()->FocusMatching(CT_Mch, CL_Mch_FreqR, 1));
    iuiMchWin& channel = OpenChannelWindow();
    EXPECT_EQ(channel.Bank(), 0);
    EXPECT_EQ(channel.Row(), 1) << "opened on the focused channel";
    EXPECT_FALSE(channel.Floating());
    EXPECT_TRUE(channel.Frame().isVisible()) << "docked in the memory channel pane";
    // The setting records the window as shown.
    EXPECT_EQ(run.settings.mchView, 1);

    QTest::keyClick(&Grid(), Qt::Key_Down);
    EXPECT_EQ(channel.Row(), 2) << "follows the page's focus";
    ASSERT_TRUE(channel.Sheet().FocusMatching(CT_Mch_Win, CL_Mch_FreqR, 2)) << "its cells show that channel";

    // A frequency typed in the window is the page's channel.
    QTest::keyClick(&channel.Sheet().Grid(), '2');
    ASSERT_NE(channel.Sheet().InPlaceEditor(), nullptr);
    QTest::keyClicks(channel.Sheet().InPlaceEditor(), "46");
    QTest::keyClick(channel.Sheet().InPlaceEditor(), Qt::Key_Return);
    EXPECT_EQ(Channel(2).rxFrequency, 246'000'000);

    // Next stops at the new-channel row after the bank's four channels (row 4); Previous stops at
    // channel 0.
    struct Step {
        QPushButton& button;
        int row;
    } steps[] = {
        {channel.NextButton(), 3},
        {channel.NextButton(), 4},  // the new-channel row after the bank's last channel
        {channel.NextButton(), 4},  // no further
        {channel.PreviousButton(), 3},
        {channel.PreviousButton(), 2},
        {channel.PreviousButton(), 1},
        {channel.PreviousButton(), 0},
        {channel.PreviousButton(), 0},  // the bank's first channel
    };
    for (const Step& step : steps) {
        QTest::mouseClick(&step.button, Qt::LeftButton);
        EXPECT_EQ(channel.Row(), step.row);
        EXPECT_EQ(FocusedChannel(), step.row) << "the page's focus moves with the window";
    }

    // Steps made while no bank page is open wait for the next one.
    run.shell->CloseSheet();
    QTest::mouseClick(&channel.NextButton(), Qt::LeftButton);
    QTest::mouseClick(&channel.NextButton(), Qt::LeftButton);
    EXPECT_EQ(channel.Row(), 2);
    time.Advance(60); // the controller task opens the tree's page again
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(FocusedChannel(), 2);
    // Once the reopened page took the steps, the pending row reported reads 0.
    EXPECT_EQ(run.events.Request(ev::RequestMchWindowPendingRow)->first, 0) << "the steps were taken";

    // Another bank starts at its first channel.
    run.events.Send(ev::MchWindowShowBank, 0, 1);
    EXPECT_EQ(channel.Bank(), 1);
    EXPECT_EQ(channel.Row(), BankFirst(Image(), 1));
    EXPECT_EQ(channel.Sheet().Bank(), 1) << "its cells are handed the bank it shows";

    // A model change resets it to bank 0 on the sheet of the new variant, and back.
    messages.QueueAnswer(mb::IdOk);
    run.shell->ChangeModel(1);
    EXPECT_EQ(channel.Sheet().Name(), "GI_Sheet_Mch_Win_CONV_PMR");
    EXPECT_EQ(channel.Bank(), 0);
    EXPECT_EQ(channel.Row(), 0);
    messages.QueueAnswer(mb::IdOk);
    run.shell->ChangeModel(0);
    EXPECT_EQ(channel.Sheet().Name(), "GI_Sheet_Mch_Win_CONV_LMR");

    QTest::keyClick(&channel.Sheet().Grid(), Qt::Key_Escape);
    // Posted deletions run so the closed window is gone before Window() is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(channels->Window(), nullptr) << "Escape closes it";
}

TEST_F(BankPage, ChannelWindowFloatsDocksBackByDraggingAndCloses)
{
    TwoBanks();
    OpenBank0();
    iuiMchWin& channel = OpenChannelWindow();
    cuiDockPane& frame = channel.Frame();
    // The float check belongs to the floating frame only.
    EXPECT_FALSE(channel.FloatCheck().isVisibleTo(&channel)) << "only while floating";

    // Undocking is asked by event, as a menu or toolbar would.
    run.events.Send(ev::MchPaneUndock);
    ASSERT_TRUE(channel.Floating());
    EXPECT_TRUE(frame.isWindow());
    EXPECT_TRUE(channel.FloatCheck().isVisibleTo(&channel));
    EXPECT_GE(frame.width(), frame.minimumWidth());
    EXPECT_GT(frame.minimumHeight(), 0) << "the strip's smallest frame";
    EXPECT_EQ(frame.windowTitle(), "RT5064N Radio Programmer");

    // A global point inside the panes, 20 pixels right of the tree and 20 down, where a frame
    // dropped docks again.
    const QPoint site = run.shell->Panes()->mapToGlobal(QPoint(run.shell->Panes()->TreeWidth() + 20, 20));
    // Moving the frame and processing events stands for a drag ending at that point.
    const auto dragTo = [&](QPoint at) {
        frame.move(at);
        QApplication::processEvents();
    };
    // Far off the dock the frame stays floating.
    dragTo(site + QPoint(2000, 2000));
    ASSERT_TRUE(channel.Floating());
    dragTo(site);
    EXPECT_FALSE(channel.Floating()) << "dragged back onto the dock";
    EXPECT_FALSE(channel.FloatCheck().isVisibleTo(&channel));

    run.events.Send(ev::MchPaneUndock);
    ASSERT_TRUE(channel.Floating());
    // Clicks eight pixels in from the left edge at mid-height, where the check's box lies; bit 0
    // of dockFloatCheck records it as set.
    QTest::mouseClick(&channel.FloatCheck(), Qt::LeftButton, {}, QPoint(8, channel.FloatCheck().height() / 2));
    EXPECT_EQ(run.settings.dockFloatCheck & 1, 1);
    // The same drag back that docked it before now leaves it floating.
    dragTo(site + QPoint(2000, 2000));
    dragTo(site);
    EXPECT_TRUE(channel.Floating()) << "the float check keeps it floating";

    // Closing returns the frame to its hidden place in the pane and records the window closed
    // under its sheet name.
    QTest::mouseClick(&channel.CloseButton(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(channels->Window(), nullptr);
    EXPECT_FALSE(frame.isWindow()) << "back in its pane, hidden";
    EXPECT_TRUE(frame.isHidden());
    EXPECT_EQ(run.settings.mchView, 0);
    EXPECT_FALSE(run.settings.mchWindowOpened);
    const datWindowPosition* record = run.settings.FindWindowPosition("GI_Sheet_Mch_Win_CONV_LMR");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->open, 0);
}

TEST_F(BankPage, PopupMenuCopiesPastesInsertsAndDeletesTheMarkedRows)
{
    TwoBanks();
    // Channel k of both banks in use at its own frequency.
    const auto frequency = [](int k) { return 246'000'000 + 12'500 * (k + 1); };
    for (int k = 0; k < 8; ++k) {
        datCh record = Channel(k);
        record.rxFrequency = record.txFrequency = frequency(k);
        record.inUse = true;
        record.StoreRecord();
    }
    // Pack updates the pool counters from the directly written records, as loading a file would.
    Pack(run.main->Document().current, 0); // the pool counters as a load leaves them
    OpenBank0();

    // Channels 1 and 2 are copied; channel 3 alone is then marked as the paste target.
    Mark(1, 2);
    Menu(1, "Copy");
    Mark(3, 3);
    messages.QueueAnswer(mb::IdOk); // overwrite the channel in use
    Menu(3, "Paste");
    EXPECT_EQ(messages.shown.size(), 1u);
    // The first copied row lands on 3; the second would be channel 4, past bank 0's four channels,
    // so bank 0 stays at 4 and bank 1 keeps its first channel.
    EXPECT_EQ(Channel(3).rxFrequency, frequency(1)) << "the first copied row";
    EXPECT_EQ(BankSize(Image(), 0), 4) << "the second stops at the bank's end";
    EXPECT_EQ(Channel(4).rxFrequency, frequency(4)) << "bank 1 untouched";

    // Two empty rows go in at 0: bank 0 becomes 6, old channel 0 moves to 2 and bank 1 starts at
    // 6.
    Mark(0, 1);
    Menu(0, "Insert");
    EXPECT_EQ(BankSize(Image(), 0), 6);
    EXPECT_EQ(Page()->ItemCount(), 6) << "the page has the rows";
    EXPECT_FALSE(ChannelInUse(Image(), 0));
    EXPECT_FALSE(ChannelInUse(Image(), 1));
    EXPECT_EQ(Channel(2).rxFrequency, frequency(0));
    EXPECT_EQ(Channel(6).rxFrequency, frequency(4)) << "bank 1 moved along whole";

    // Rows 0 to 2 are marked and the right click falls inside the block, so all three go; row 2
    // holds the old channel 0, hence the question.
    Mark(0, 2);
    messages.QueueAnswer(mb::IdOk); // the third row is in use
    Menu(1, "Delete");
    EXPECT_EQ(BankSize(Image(), 0), 3);
    EXPECT_EQ(Page()->ItemCount(), 3);
    // Left in bank 0 are the old channels 1 and 2 and the pasted copy of 1; bank 1 now starts at
    // 3.
    EXPECT_EQ(Channel(0).rxFrequency, frequency(1));
    EXPECT_EQ(Channel(2).rxFrequency, frequency(1)) << "the pasted copy";
    EXPECT_EQ(Channel(3).rxFrequency, frequency(4));
    EXPECT_EQ(BankFirst(Image(), 1), 3);
}

TEST_F(BankPage, ChannelWindowOpensFloatingWhereItWasLeft)
{
    TwoBanks();
    OpenBank0();
    // With docking turned off the window opens floating.
    run.settings.mchWinDocks = false; // "FloatingCheck"
    iuiMchWin& first = OpenChannelWindow();
    ASSERT_TRUE(first.Floating());
    // Closing stores this geometry in the sheet's position record, which the next opening
    // restores.
    first.Frame().setGeometry(130, 90, 480, 560);
    QTest::mouseClick(&first.CloseButton(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    iuiMchWin& again = OpenChannelWindow();
    ASSERT_TRUE(again.Floating());
    EXPECT_EQ(again.Frame().geometry(), QRect(130, 90, 480, 560)) << "its position record";
    const datWindowPosition* record = run.settings.FindWindowPosition("GI_Sheet_Mch_Win_CONV_LMR");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->open, 1);
    // Destroying the hook while the window is open marks its record closed but leaves mchView at
    // 1; the record stays readable since it belongs to the settings.
    channels.reset(); // the program ends with the window open
    EXPECT_EQ(record->open, 0);
    EXPECT_EQ(run.settings.mchView, 1) << "it opens again at the next start";
}

class ChannelWindowVariant : public BankPage, public ::testing::WithParamInterface<int> {};

// Every cell of the window's sheet shows its channel under each variant: no cell is left
// without behaviour, and the Pmr variant has its own sheet.
TEST_P(ChannelWindowVariant, EveryCellOfItsSheetShowsTheChannel)
{
    // Each model opens its own bank 0 page and, from it, the window on that model's sheet.
    const int model = GetParam();
    ChangeModel(model);
    OpenPage(Bank0Of(model));
    iuiMchWin& channel = OpenChannelWindow();
    EXPECT_EQ(channel.Sheet().Name(), model == 1 ? "GI_Sheet_Mch_Win_CONV_PMR" : "GI_Sheet_Mch_Win_CONV_LMR");
    cuiGrid& grid = channel.Sheet().Grid();
    int channelCells = 0;
    for (int row = 0; row < grid.RowCount(); ++row)
        for (int col = 0; col < grid.ColCount(); ++col) {
            // Each cell is rendered through HandleCell with the cell and a canvas; a text holding
            // "*Yet*" fails the check.
            cmcCellObj& cell = channel.Sheet().CellAt({col, row});
            CellCanvas canvas;
            cmcCellCapsule capsule;
            capsule.cell = &cell;
            capsule.canvas = &canvas;
            HandleCell(nullptr, capsule, 0);
            EXPECT_EQ(capsule.text.find("*Yet*"), std::string::npos) << row << ": " << capsule.text;
            // Only cells of the two channel window categories count toward the channel cells.
            if (cell.category == CT_Mch_Win || cell.category == CT_Mch_Win_Pmr446)
                ++channelCells;
        }
    EXPECT_GT(channelCells, 20);
    EXPECT_TRUE(messages.fatals.empty());
}

INSTANTIATE_TEST_SUITE_P(EveryModel, ChannelWindowVariant, ::testing::Values(0, 1, 2, 3));

class ChannelOptionLists : public BankPage, public ::testing::WithParamInterface<int> {
protected:
    // The text the cell shows for the channel the image holds.
    std::string ShownText(GridCell at)
    {
        // Renders the page's cell for the image as it now is and returns its text.
        CellCanvas canvas;
        cmcCellCapsule capsule;
        capsule.cell = &Page()->CellAt({at.col, at.row});
        capsule.canvas = &canvas;
        HandleCell(nullptr, capsule, 0);
        return capsule.text;
    }
    // Opens the popup list of the row cell and chooses its item; false when the cell has no
    // list or the list no such item.
    bool Choose(const cmcCellObj& cell, int item, std::string& itemText)
    {
        cuiFlector* popup = OpenList(cell.category, cell.cell, cell.argument);
        if (!popup)
            return false;
        // An item past the list's rows closes the list so it does not stay open for the next cell.
        if (item >= popup->Sheet().Grid().RowCount()) {
            Dismiss(*popup);
            return false;
        }
        // The item's text is read before the pick, since picking closes the list.
        itemText = popup->Sheet().CellAt({0, item}).displayText;
        Pick(*popup, item);
        return true;
    }
};

// A radio field holds only the values of its bits: every item a channel option's list offers
// is what the channel holds once chosen, under each variant.
TEST_P(ChannelOptionLists, EveryItemChosenIsWhatTheChannelHolds)
{
    const int model = GetParam();
    ChangeModel(model);
    TwoBanks();
    SetBit(Image()[MemMap::KeptFlags], 2, true); // the scan-list options are offered
    datCh record(Image());
    record.LoadRecord(ChannelKindOfModel(model), 0);
    // Only channel 0 is programmed, with a frequency for model 3 different from the others'.
    record.rxFrequency = record.txFrequency = model == 3 ? 446'006'250 : 246'000'000;
    record.inUse = true;
    record.StoreRecord();
    OpenPage(Bank0Of(model));

    const std::uint32_t skipped[] = {CL_Mch_Atr, CL_Mch_Atr_Pmr, CL_Mch_Atr_Pmr446, CL_Mch_FreqR_Pmr446,
                                     CL_Mch_CTone_R, CL_Mch_CTone_T, CL_Mch_CTone_R_Pmr, CL_Mch_CTone_T_Pmr,
                                     CL_Mch_CTone_R_Pmr446, CL_Mch_CTone_T_Pmr446}; // marks, frequencies, tones
    int lists = 0;
    for (int row = 0; row < Grid().RowCount(); ++row)
        for (int col = 0; col < Grid().ColCount(); ++col) {
            const cmcCellObj& cell = Page()->CellAt({col, row});
            // Only option cells of channel 0 are tried; marks, frequencies and tones in `skipped`
            // are left out.
            if ((cell.category != CT_Mch && cell.category != CT_Mch_Pmr446) || cell.argument != 0 ||
                std::find(std::begin(skipped), std::end(skipped), cell.cell) != std::end(skipped))
                continue;
            std::string itemText;
            // Items are chosen one after another until the cell has no list or the list no further
            // item.
            for (int item = 0; Choose(cell, item, itemText); ++item) {
                // Counts each cell whose list offered at least one item.
                lists += item == 0;
                // A popup still open after the pick is a second-level list; it is closed and that
                // item is not compared.
                if (QWidget* next = QApplication::activePopupWidget()) { // a list of a second level
                    Dismiss(*next);
                    continue;
                }
                EXPECT_EQ(ShownText({col, row}), itemText) << CellNameTable[cell.cell] << ", item " << item;
            }
        }
    EXPECT_GT(lists, 10);
}

INSTANTIATE_TEST_SUITE_P(EveryModel, ChannelOptionLists, ::testing::Values(0, 1, 2, 3));

// The switches of a channel and a bank's trunking read as their bits do: "ON" sets the bit.
TEST_F(BankPage, OnChosenSetsTheSwitchBit)
{
    TwoBanks();
    datCh record = Channel(0);
    record.rxFrequency = record.txFrequency = 246'000'000;
    record.inUse = true;
    record.StoreRecord();
    OpenBank0();
    using Field = bool (*)(const datCh&);
    const struct {
        std::uint32_t cell;
        Field on;
    } switches[] = {
        {CL_Mch_Tot, [](const datCh& r) { return r.channel.timeOutTimer; }},
        {CL_Mch_PwrSave, [](const datCh& r) { return r.channel.powerSave; }},
        {CL_Mch_Compander, [](const datCh& r) { return r.channel.compander; }},
        {CL_Mch_Sql_Tight, [](const datCh& r) { return r.channel.tightSquelch; }},
        {CL_Mch_AutoChScan, [](const datCh& r) { return r.channel.autoChannelScan; }},
        {CL_Mch_Log_Msk, [](const datCh& r) { return (r.channel.signallingLog & 1) != 0; }},
        {CL_Mch_Mdc_On, [](const datCh& r) { return (r.channel.signallingLog & 2) != 0; }},
    };
    // Each switch is set ON and then OFF, so each value is checked after a real change.
    for (const auto& s : switches)
        for (const char* item : {"ON", "OFF"}) {
            cuiFlector* popup = OpenList(CT_Mch, s.cell, 0);
            ASSERT_NE(popup, nullptr) << CellNameTable[s.cell];
            int row = 0;
            // The list is searched for the row whose text is exactly the item.
            while (row < popup->Sheet().Grid().RowCount() && popup->Sheet().CellAt({0, row}).displayText != item)
                ++row;
            ASSERT_LT(row, popup->Sheet().Grid().RowCount()) << item;
            Pick(*popup, row);
            EXPECT_EQ(s.on(Channel(0)), item == std::string("ON")) << CellNameTable[s.cell] << " " << item;
        }
}

namespace {

// Channel k of both banks in use at its own frequency, as a load leaves them.
std::uint32_t FrequencyOf(int k) { return 246'000'000 + 12'500 * (k + 1); }

class RowsInUse : public BankPage {
protected:
    RowsInUse()
    {
        // Channels 0 to 7 of the two four-channel banks in use, counters packed as after a load.
        TwoBanks();
        for (int k = 0; k < 8; ++k) {
            datCh record = Channel(k);
            record.rxFrequency = record.txFrequency = FrequencyOf(k);
            record.inUse = true;
            record.StoreRecord();
        }
        Pack(run.main->Document().current, 0);
    }
};

// The block marked, the row right-clicked, and the rows the command then acts on.
struct RightClickCase {
    const char* name;
    int markFirst; // the block marked before the right-click
    int markLast;
    int clicked;   // the channel whose row is right-clicked
    int first;     // the rows the command acts on
    int count;
};

// Lets gtest print a case by its name.
void PrintTo(const RightClickCase& c, std::ostream* out) { *out << c.name; }

// A right click inside the marked block acts on the whole block; outside it the mark moves to the
// clicked row alone, e.g. marking 0 to 1 then clicking 3 acts on 3.
const RightClickCase RightClicks[] = {
    {"InsideTheBlockActsOnTheBlock", 1, 2, 2, 1, 2},
    {"BelowTheBlockMovesTheMarkFirst", 0, 1, 3, 3, 1},
    {"AboveTheBlockMovesTheMarkFirst", 2, 3, 0, 0, 1},
    {"OnTheFocusedRowAlone", 2, 2, 2, 2, 1},
};

class RightClickInsert : public RowsInUse, public ::testing::WithParamInterface<RightClickCase> {};

// Insert from the right-click menu makes room exactly where the mark stands after the click.
TEST_P(RightClickInsert, InsertsAtTheRowsTheClickMarked)
{
    const RightClickCase& c = GetParam();
    OpenBank0();
    Mark(c.markFirst, c.markLast);
    Menu(c.clicked, "Insert");
    // Each inserted row adds one empty channel to bank 0's four.
    ASSERT_EQ(BankSize(Image(), 0), 4 + c.count);
    for (int k = 0; k < 4 + c.count; ++k) {
        const bool inserted = k >= c.first && k < c.first + c.count;
        // Inserted rows are not in use; the others keep their channels, shifted by count: with
        // first 1 and count 2, channel 3 holds FrequencyOf(1).
        EXPECT_EQ(ChannelInUse(Image(), k), !inserted) << "channel " << k;
        if (!inserted) {
            EXPECT_EQ(Channel(k).rxFrequency, FrequencyOf(k < c.first ? k : k - c.count)) << "channel " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, RightClickInsert, ::testing::ValuesIn(RightClicks),
                         [](const auto& info) { return std::string(info.param.name); });

class RightClickDelete : public RowsInUse, public ::testing::WithParamInterface<RightClickCase> {};

// The Delete question names the rows it deletes, which are the rows the click marked.
TEST_P(RightClickDelete, TheQuestionNamesTheRowsThatGo)
{
    const RightClickCase& c = GetParam();
    OpenBank0();
    Mark(c.markFirst, c.markLast);
    messages.QueueAnswer(mb::IdOk);
    Menu(c.clicked, "Delete");
    ASSERT_EQ(messages.shown.size(), 1u);
    const std::string first = "1-" + std::to_string(c.first + 1);
    // One row is named alone; several join the first and last row, e.g. first 1 and count 2 gives
    // "1-2" and "1-3".
    const std::string named = c.count == 1 ? first : first + " \x96 1-" + std::to_string(c.first + c.count);
    EXPECT_NE(messages.shown[0].text.find("Rows " + named + " will be deleted"), std::string::npos)
        << messages.shown[0].text;
    ASSERT_EQ(BankSize(Image(), 0), 4 - c.count);
    // Every later channel moves down by count, bank 1's included: with first 1 and count 2,
    // channel 1 holds FrequencyOf(3).
    for (int k = 0; k < 8 - c.count; ++k)
        EXPECT_EQ(Channel(k).rxFrequency, FrequencyOf(k < c.first ? k : k + c.count)) << "channel " << k;
}

INSTANTIATE_TEST_SUITE_P(Rows, RightClickDelete, ::testing::ValuesIn(RightClicks),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// A click on a fixed-column cell, the cell that should take the focus, and whether a double click
// follows.
struct FixedColumnClick {
    const char* name;
    std::uint32_t clicked; // the cell clicked on the channel's row
    int channel;
    std::uint32_t focused; // the cell that takes the focus
    bool twice;
};

void PrintTo(const FixedColumnClick& c, std::ostream* out) { *out << c.name; }

// The channel number hands the focus to the mark cell; channel 4 is the new-channel row after the
// four channels.
const FixedColumnClick FixedColumnClicks[] = {
    {"ChannelNumberFocusesItsRow", CL_Mch_No, 2, CL_Mch_Atr, false},
    {"Mark", CL_Mch_Atr, 3, CL_Mch_Atr, false},
    {"ReceiveFrequency", CL_Mch_FreqR, 2, CL_Mch_FreqR, false},
    {"ReceiveFrequencyOfTheNewChannelRow", CL_Mch_FreqR, 4, CL_Mch_FreqR, false},
    {"ReceiveFrequencyTwice", CL_Mch_FreqR, 1, CL_Mch_FreqR, true},
};

class FixedColumns : public RowsInUse, public ::testing::WithParamInterface<FixedColumnClick> {
protected:
    // Like NameCell, but for any cell id.
    GridCell CellOf(std::uint32_t id, int channel)
    {
        for (int row = 0; row < Grid().RowCount(); ++row)
            for (int col = 0; col < Grid().ColCount(); ++col)
                if (const cmcCellObj& cell = Page()->CellAt({col, row}); cell.cell == id && cell.argument == channel)
                    return {col, row};
        ADD_FAILURE() << "no cell " << id << " for channel " << channel;
        return {};
    }
};

// A click in the fixed columns takes the focus and the keyboard, so that the digits typed next
// go to the row clicked.
TEST_P(FixedColumns, AClickTakesTheFocusAndTheTypedDigitsGoThere)
{
    const FixedColumnClick& c = GetParam();
    OpenBank0();
    // The focus starts on channel 0's name, so the click has to move it.
    ASSERT_TRUE(Page()->FocusMatching(CT_Mch, CL_Mch_Text, 0));
    const GridCell clicked = CellOf(c.clicked, c.channel);
    // The clicked cell must be inside the grid's fixed columns.
    ASSERT_LT(clicked.col, Grid().FixedCols());
    QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, Centre(clicked));
    if (c.twice) // the second press of a double click arrives as the double click alone
        QTest::mouseDClick(Grid().viewport(), Qt::LeftButton, {}, Centre(clicked));
    // A click that opened an editor is left with Escape, so only the focus is checked.
    if (cuiCellEditor* editor = Page()->InPlaceEditor())
        QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(Grid().Current(), CellOf(c.focused, c.channel));
    EXPECT_TRUE(Grid().hasFocus());
    // Digits are typed only where the receive frequency took the focus.
    if (c.focused != CL_Mch_FreqR)
        return;
    Type("247.5");
    EXPECT_EQ(Channel(c.channel).rxFrequency, 247'500'000u);
}

INSTANTIATE_TEST_SUITE_P(Cells, FixedColumns, ::testing::ValuesIn(FixedColumnClicks),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// Print all through the main window with the preview answered at once: the pages it holds.
class PrintAll : public BankPage {
protected:
    PrintAll()
    {
        // 40 channels in each bank but 4 and 7, 240 in all; the channel count runs on across
        // banks, so bank 5 starts at 160.
        SetBankMode(Image(), true);
        const int sizes[MemMap::Banks] = {40, 40, 40, 40, 0, 40, 40, 0};
        int channel = 0;
        for (int bank = 0; bank < MemMap::Banks; ++bank) {
            SetBankSize(Image(), bank, sizes[bank]);
            for (int k = 0; k < sizes[bank]; ++k, ++channel) {
                datCh record = Channel(channel);
                record.rxFrequency = record.txFrequency = FrequencyOf(channel);
                record.inUse = true;
                record.StoreRecord();
            }
        }
        Pack(run.main->Document().current, 0);
        run.shell->RebuildTree();
        cuiPrinter& printer = run.shell->Printer();
        // The printer choice writes a PDF into the home folder and answers as if chosen.
        printer.SetPrinterChoice([this](QPrinter& paper, QWidget*) {
            paper.setOutputFormat(QPrinter::PdfFormat);
            paper.setOutputFileName(QString::fromStdString(home / "all.pdf"));
            return true;
        });
        // The preview records the sheets it holds and answers with `print`.
        printer.SetPreviewRun([this](cuiPreview& preview) {
            previewed = preview.Pages().Sheets();
            return print;
        });
    }

    std::vector<std::string> previewed;
    bool print = false; // the preview's answer: Print
};

TEST_F(PrintAll, HoldsTheBankPageOfEveryBankWithChannels)
{
    ASSERT_EQ(TotalChannels(Image()), 240);
    run.shell->Print(true);
    for (int bank = 0; bank < MemMap::Banks; ++bank) {
        // The descriptor of each bank's page, built from Bank0.
        const std::string page = Bank0.substr(0, Bank0.size() - 1) + std::to_string(bank);
        const bool printed = std::find(previewed.begin(), previewed.end(), page) != previewed.end();
        EXPECT_EQ(printed, BankSize(Image(), bank) > 0) << page;
    }
    EXPECT_NE(std::find(previewed.begin(), previewed.end(), "[St_Common]GI_Sheet_Common"), previewed.end());
}

TEST_F(PrintAll, ThePaperHoldsEveryBankWithChannels)
{
    print = true;
    run.shell->Print(true);
    // ManualTime is advanced in 50 ms steps, at most 1000 times, until printing all ends.
    for (int tick = 0; tick < 1000 && run.shell->Printer().PrintingAll(); ++tick)
        time.Advance(50);
    ASSERT_FALSE(run.shell->Printer().PrintingAll());
    const std::string text = Pdf::Text(home / "all.pdf");
    // An empty text means the PDF text could not be read, so the test is skipped.
    if (text.empty())
        GTEST_SKIP() << "pdftotext not installed";
    for (int bank = 0; bank < MemMap::Banks; ++bank) {
        // The paper numbers banks from 1.
        const std::string heading = "Memory channels, bank " + std::to_string(bank + 1);
        EXPECT_EQ(text.find(heading) != std::string::npos, BankSize(Image(), bank) > 0) << heading;
    }
    EXPECT_NE(text.find("1- 40"), std::string::npos) << "a bank's last row";
    // Each bank's rows show its own channels, whatever bank the screen shows.
    for (const int channel : {0, 39, 160, 239}) {
        // The frequency in MHz with six decimals, e.g. channel 0 prints as 246.012500.
        const std::string mhz = QString::number(FrequencyOf(channel) / 1e6, 'f', 6).toStdString();
        EXPECT_NE(text.find(mhz), std::string::npos) << "channel " << channel << " at " << mhz;
    }
}

} // namespace

namespace {

// Sheets built for paper send no events: the channel window stays on the page's channel.
TEST_F(PrintAll, BankSheetsBuiltForPaperLeaveTheChannelWindowAlone)
{
    OpenBank0();
    ASSERT_TRUE(Page()->FocusMatching(CT_Mch, CL_Mch_FreqR, 3));
    iuiMchWin& channel = OpenChannelWindow();
    ASSERT_EQ(channel.Bank(), 0);
    ASSERT_EQ(channel.Row(), 3);
    // Printing all builds a sheet for every page; none of them may move the window or the page's
    // focus.
    run.shell->Print(true);
    ASSERT_GT(previewed.size(), 5u);
    time.Advance(60);
    QApplication::processEvents();
    EXPECT_EQ(channel.Bank(), 0);
    EXPECT_EQ(channel.Row(), 3);
    EXPECT_EQ(FocusedChannel(), 3);
}

} // namespace

namespace {

// Programmed channels and the title's expected free count.
struct FreeCountCase {
    const char* name;
    bool twoBanks;
    int inUse; // channels 0 ... inUse - 1 programmed
    const char* count;
};

void PrintTo(const FreeCountCase& c, std::ostream* out) { *out << c.name; }

// The free count is 240 less the channels programmed, with one bank or two.
const FreeCountCase FreeCounts[] = {
    {"NewDocumentOfOneBank", false, 0, "(240 channels free)"},
    {"OneBankWithThreeProgrammed", false, 3, "(237 channels free)"},
    {"TwoSmallBanks", true, 0, "(240 channels free)"},
    {"TwoSmallBanksWithOneProgrammed", true, 1, "(239 channels free)"},
};

class FreeCount : public BankPage, public ::testing::WithParamInterface<FreeCountCase> {};

// The title counts the channels that can still be programmed.
TEST_P(FreeCount, TheTitleCountsTheChannelsNotProgrammed)
{
    const FreeCountCase& c = GetParam();
    if (c.twoBanks)
        TwoBanks();
    // Written without Pack; the title counts these records as they stand.
    for (int k = 0; k < c.inUse; ++k) {
        datCh record = Channel(k);
        record.rxFrequency = record.txFrequency = FrequencyOf(k);
        record.inUse = true;
        record.StoreRecord();
    }
    OpenBank0();
    ASSERT_NE(Page()->TitleLabel(), nullptr);
    EXPECT_TRUE(Page()->TitleLabel()->text().endsWith(c.count)) << Page()->TitleLabel()->text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Banks, FreeCount, ::testing::ValuesIn(FreeCounts),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// The file's whole content, read as bytes.
std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Undo and redo by their keys in the real window, on a document opened from a file as a
// technician starts: the history begins with the file.
class UndoOnThePage : public RowsInUse {
protected:
    UndoOnThePage()
    {
        // Activated so the focus widget can take the undo and redo keys.
        run.window->activateWindow();
        original = home / "original.icf";
        // The document is saved and opened from its file, so the history begins with the file and
        // the document is not modified.
        SaveAs(original);
        EXPECT_TRUE(run.shell->OpenFile(original));
        OpenBank0();
    }
    void SaveAs(const std::string& path)
    {
        run.main->SetFileName(path);
        run.shell->SaveDocument(false);
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        // Keys go to whatever widget has the focus, as a user's would.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QApplication::processEvents();
    }
    // What the Edit menu's first item says now.
    std::string UndoItem()
    {
        for (QAction* top : run.window->menuBar()->actions())
            if (top->text().remove('&') == "Edit") {
                // aboutToShow is emitted so the menu updates its first item's text before it is
                // read.
                top->menu()->aboutToShow();
                return top->menu()->actions().first()->text().section('\t', 0, 0).remove('&').toStdString();
            }
        return {};
    }
    // The whole image, to compare every byte before and after.
    std::vector<std::uint8_t> Bytes() { return {Image(), Image() + cmcEeprom::ImageSize}; }
    // The hint the toolbar button whose own hint is `own` shows with the mouse resting on it.
    QString HintOf(const QString& own)
    {
        // Finds the toolbar button by its own hint, then sends it a tooltip help event at its
        // centre.
        for (QAction* action : run.shell->ToolBar()->ButtonActions())
            if (action->toolTip() == own) {
                QWidget* button = static_cast<QToolBar*>(action->parent())->widgetForAction(action);
                const QPoint centre = button->rect().center();
                QHelpEvent event(QEvent::ToolTip, centre, button->mapToGlobal(centre));
                QApplication::sendEvent(button, &event);
                // Empty when no tooltip shows.
                return QToolTip::isVisible() ? QToolTip::text() : QString();
            }
        ADD_FAILURE() << "no button " << own.toStdString();
        return {};
    }

    std::string original;
};

TEST_F(UndoOnThePage, ATypedFrequencyUndoneShowsTheOldValueAndSavesTheOriginalFile)
{
    EXPECT_EQ(UndoItem(), "Undo") << "nothing to undo yet";
    TypeInto(CL_Mch_FreqR, 2, "247.5");
    ASSERT_EQ(Channel(2).rxFrequency, 247'500'000u);
    ASSERT_TRUE(run.main->Modified());
    // The step names channel index 2 as row "3" and the cell typed.
    EXPECT_EQ(UndoItem(), "Undo: 1-  3 / RX freq (MHz)");

    // The focus leaves the changed cell, so undo has to bring it back.
    QTest::keyClick(&Grid(), Qt::Key_Down);
    Press(Qt::Key_Z);
    EXPECT_EQ(Channel(2).rxFrequency, FrequencyOf(2));
    // Undone to the saved content, so the document is no longer modified.
    EXPECT_FALSE(run.main->Modified()) << "back where the file was saved";
    EXPECT_EQ(Page()->CellAt({Grid().Col(), Grid().Row()}).cell, CL_Mch_FreqR) << "the changed cell has the focus";
    EXPECT_EQ(FocusedChannel(), 2);
    const std::string undone = home / "undone.icf";
    SaveAs(undone);
    EXPECT_EQ(FileText(undone), FileText(original)) << "the original file, byte for byte";

    Press(Qt::Key_Y);
    EXPECT_EQ(Channel(2).rxFrequency, 247'500'000u);
    EXPECT_TRUE(run.main->Modified());
    Press(Qt::Key_Z);
    // Ctrl+Z undoes again, so Ctrl+Shift+Z has a step to redo.
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Channel(2).rxFrequency, 247'500'000u) << "Ctrl+Shift+Z redoes too";
}

TEST_F(UndoOnThePage, ANewChannelsStepIsNamedAfterTheCellTyped)
{
    TypeInto(CL_Mch_FreqR, 4, "247.5"); // the row after the last channel brings a new one into use
    // Only the first 30 characters are compared; the step's name goes on after the cell's.
    EXPECT_EQ(UndoItem().substr(0, 30), "Undo: 1-  5 / RX freq (MHz) an");
}

TEST_F(UndoOnThePage, TheToolbarButtonsNameTheirStepsInTheirHints)
{
    TypeInto(CL_Mch_FreqR, 2, "247.5");
    EXPECT_EQ(HintOf("Undo the last change"), "Undo: 1-  3 / RX freq (MHz)");
    Press(Qt::Key_Z);
    EXPECT_EQ(HintOf("Redo the change undone"), "Redo: 1-  3 / RX freq (MHz)");
    // With nothing left to undo the button shows its own hint.
    EXPECT_EQ(HintOf("Undo the last change"), "Undo the last change") << "nothing left to undo";
}

TEST_F(UndoOnThePage, UndoingAnInsertOfThreeRowsRestoresTheRowsAndEveryReference)
{
    const std::vector<std::uint8_t> before = Bytes();
    // The page's rows before the insert, which undo must bring back.
    const int rows = Grid().RowCount();
    // Channels 1 to 3 marked and the click inside the block, so three rows are inserted.
    Mark(1, 3);
    Menu(1, "Insert");
    ASSERT_EQ(BankSize(Image(), 0), 7);
    EXPECT_EQ(UndoItem().substr(0, 24), "Undo: 3 entries inserted");

    Press(Qt::Key_Z);
    EXPECT_EQ(BankSize(Image(), 0), 4);
    EXPECT_EQ(Grid().RowCount(), rows) << "the page shows the rows it had";
    EXPECT_EQ(Bytes(), before) << "channels, banks and the lists that refer to channels as they were";
    Press(Qt::Key_Y);
    EXPECT_EQ(BankSize(Image(), 0), 7);
    EXPECT_EQ(Grid().RowCount(), rows + 3);
}

TEST_F(UndoOnThePage, OpeningAFileStartsTheHistoryAfresh)
{
    TypeInto(CL_Mch_Text, 1, "DEPOT");
    ASSERT_NE(UndoItem(), "Undo");
    // No is the answer to the question about unsaved changes; the file then opens afresh.
    messages.QueueAnswer(mb::IdNo); // the changes are not kept
    ASSERT_TRUE(run.shell->OpenFile(original));
    EXPECT_EQ(UndoItem(), "Undo");
    Press(Qt::Key_Z);
    EXPECT_FALSE(run.main->Modified()) << "nothing from before the file to take back";
}

} // namespace
