// The main window as the program builds it: menu, toolbar, the tree of pages of every model
// variant, pages opened from the tree, the warning marks, the model change and the title, on
// the built English overlay and initial files.
#include <gtest/gtest.h>

// Before Qt, whose "slots" keyword the record tables use as a name.
#include "model/CellRequest.h"


#include <QLabel>
#include <QApplication>
#include <QTreeWidget>
#include <QScrollBar>
#include <algorithm>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "base/Globals.h"
#include "base/ProgramVersion.h"
#include "base/cmcEvMan.h"
#include "cells/CellColors.h"
#include "cells/CellIds.h"
#include "cells/ui/CellQtLook.h"
#include "platform/ui/Cp1252.h"
#include "core/CommandCells.h"
#include "core/DocumentImages.h"
#include "core/InitialFile.h"
#include "core/indEnviron.h"
#include "core/indMain.h"
#include "core/ui/DialogQuestions.h"
#include "core/ui/MainHelp.h"
#include "core/ui/ComparisonWindow.h"
#include "core/ui/MainPanes.h"
#include "core/ui/cuiMain.h"
#include "core/ui/frmMain.h"
#include "model/BankQueries.h"
#include "model/ImageBytes.h"
#include "model/MemoryMap.h"
#include "sheets/TreeBankNodes.h"
#include "model/CellBehaviours.h"
#include "model/CellFamilies.h"
#include "overlay/cmcGTex.h"
#include "help/ui/HelpBrowser.h"
#include "help/ui/cuiHelpWindow.h"
#include "help/ui/iuiWinPopupHelp.h"
#include "sheets/ui/ChannelWindowHook.h"
#include "sheets/ui/cuiDockPane.h"
#include "sheets/ui/cuiSheet.h"
#include "sheets/ui/iuiTree.h"
#include "support/ManualTime.h"
#include "support/MessageCapture.h"
#include "support/TempFolder.h"
#include "support/TestOverlay.h"
#include "support/ui/ProgramGlobals.h"
#include "support/ui/WidgetTest.h"

namespace {

// Bank size that the replacement channel check treats as faulty. The bank tests write it into bank
// 2 to raise a mark, then write FaultyBankSize - 1 (2) to clear the mark.
constexpr int FaultyBankSize = 3;

// A channel check standing in for the channel cells: a bank of three channels is at odds
// with another setting.
void BankOfThreeIsFaulty(CellRequest& request)
{
    // The flag is set only when the size equals 3 exactly. Any other size leaves the capsule flags
    // as they came, so this function never clears a Mismatch set elsewhere.
    if (BankSize(request.image, request.bank) == FaultyBankSize)
        request.capsule.flags |= CapsuleFlag::Mismatch;
}

// Fixture for the whole main window. Members are initialized in declaration order, so the clock,
// the message capture and the temp home exist before the globals that use them. The window and the
// controller are built last, in the constructor body.
class Shell : public WidgetTest {
protected:
    // Copies every behaviour the program registers into this fixture's own table, except the
    // channel check. That id gets BankOfThreeIsFaulty instead, so a bank warning can be raised
    // just by writing one bank size.
    Shell()
    {
        // The program's cells, with the channel check replaced by the stand-in.
        CellBehaviours program;
        AddCellFamilies(program);
        AddCommandCells(program);
        // Walks every id from 0 to CellCount - 1. Ids for which Find returns an empty behaviour
        // are skipped, so the table holds only registered cells.
        for (std::uint32_t id = 0; id < CellCount; ++id)
            if (CellBehaviour behaviour = program.Find(id); behaviour && id != CL_Check_Mch)
                behaviours.Add(id, behaviour);
        // Added after the loop, so CL_Check_Mch holds this function alone and never the program's
        // check.
        behaviours.Add(CL_Check_Mch, BankOfThreeIsFaulty);
        // The window is made before the controller because cuiMain is handed *window. It also
        // takes the settings, questions and behaviours by name, so all of those must already
        // exist.
        window = std::make_unique<TForm1>(settings);
        shell = std::make_unique<cuiMain>(*main, settings, *window, questions, behaviours);
    }
    // The controller goes first because it was built on a reference to the window. Resetting both
    // in the body also destroys them before the globals, settings and behaviours they were given.
    ~Shell() override
    {
        shell.reset();
        window.reset();
    }

    // The model index (0 to 3, matching the Variants bits) is stored before BuildUI. The variant
    // test then expects the tree and the checked Model menu item to match it. processEvents lets
    // the show and layout events run, so item rectangles are valid before any click.
    void Start(int model)
    {
        settings.modelType = model;
        shell->BuildUI();
        window->show();
        QApplication::processEvents();
    }

    iuiTree& Tree() { return *shell->Tree(); }
    // Empty string when no sheet is open, so comparisons fail plainly instead of dereferencing a
    // null sheet.
    std::string Page() { return shell->Sheet() ? shell->Sheet()->Descriptor() : std::string(); }
    // Raw bytes of the current document image. Tests write settings straight into it and then ask
    // the controller to re-check or rebuild.
    std::uint8_t* Image() { return main->Document().current.Data(); }

    // Page descriptors of every node in Nodes() order. CellOf is dereferenced without a check, so
    // each node is assumed to carry a cell.
    std::vector<std::string> TreePages()
    {
        std::vector<std::string> pages;
        for (QTreeWidgetItem* node : Tree().Nodes())
            pages.push_back(Tree().CellOf(node)->argumentText);
        return pages;
    }

    // Clicks the node as the user does and waits out the change delay.
    void Click(const std::string& descriptor)
    {
        // A failed ASSERT here returns from Click only. The calling test keeps running, and its
        // next check on Page() reports the miss.
        QTreeWidgetItem* node = Tree().FindPage(descriptor);
        ASSERT_NE(node, nullptr) << descriptor;
        // The item is scrolled into view first so the centre of its visual rectangle lands inside
        // the viewport. The click is sent to the viewport because item rectangles are in viewport
        // coordinates.
        Tree().scrollToItem(node);
        QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {}, Tree().visualItemRect(node).center());
    }
    // Real event-loop time, not the test clock. It waits ChangeDelayMs plus a 100 ms margin (250
    // ms in all), so the tree's delayed page change has fired.
    void WaitDelay() { QTest::qWait(ChangeDelayMs + 100); }

    // The controller task and the event dispatch run on the test's clock.
    void RunTasks(int ms) { time.Advance(static_cast<std::uint32_t>(ms)); }

    // The delay the tree applies between a click and opening the page. WaitDelay adds its margin
    // to this value.
    static constexpr int ChangeDelayMs = 150;

    // Declared first, so it is destroyed last and outlives everything that schedules on it.
    ManualTime time;
    MessageCapture messages;
    TempFolder home;
    // Takes home.Path() while being initialized, which is why home is declared just above it.
    ProgramGlobals globals{"shell test", home.Path()};
    // References and a raw pointer into the globals object. They stay valid only as long as
    // globals, which is declared before the widgets and so outlives them.
    indEnviron& settings = globals.settings;
    cmcGTex& lang = globals.lang;
    cmcEvMan& events = globals.events;
    DialogQuestions& questions = globals.questions;
    indMain* main = globals.main.get();
    // Declared before shell, so the table the controller was given is destroyed after it.
    CellBehaviours behaviours;
    std::unique_ptr<TForm1> window;
    std::unique_ptr<cuiMain> shell;
};

// Finds a menu action by its visible text. Mnemonic ampersands are removed from both names, and
// the item text is cut at the first tab so shortcut text is ignored. For example, "&File" matches
// "File" and "&New\tCtrl+N" matches "New". Returns nullptr when nothing matches; callers that
// chain ->trigger() or ->isChecked() rely on the item existing.
QAction* MenuItem(QMenuBar* bar, const QString& menu, const QString& item)
{
    for (QAction* top : bar->actions())
        if (top->text().remove('&') == menu && top->menu())
            for (QAction* action : top->menu()->actions())
                if (action->text().section('\t', 0, 0).remove('&') == item)
                    return action;
    return nullptr;
}

// Every page of the tree body and the variants that have it.
enum Variants : unsigned { Lmr = 1, Pmr = 2, Velt = 4, RIva = 8, All = 15, PmrAndVelt = Pmr | Velt };
// Listed in expected tree order. The bank pages are not listed here; the variant test inserts
// GI_Sheet_BankOp and one page per bank right after the memory top page.
const std::pair<const char*, unsigned> BodyPages[] = {
    {"GI_Sheet_TopPage", All},
    {"GI_Sheet_Memory_CH_Top", All},
    {"[St_Common]GI_Sheet_Common", All},
    {"[St_Common]GI_Sheet_SetMode", All},
    {"[St_Common]GI_Sheet_KeyDisp", All},
    {"GI_Sheet_UserChar", All},
    {"[St_Common]GI_Sheet_ScanCommon", All},
    {"GI_Sheet_ScanList", All},
    {"[St_Common]GI_Sheet_Dtmf", All},
    {"GI_Sheet_CTone", All},
    {"[St_Common]GI_Sheet_UserTone", All},
    {"[St_Common]GI_Sheet_2ToneRx", All},
    {"[St_Common]GI_Sheet_2ToneTx", All},
    {"[St_Common]GI_Sheet_5ToneRx", PmrAndVelt},
    {"[St_Common]GI_Sheet_5ToneTx", PmrAndVelt},
    {"GI_Sheet_Msk_AdrRange", Velt},
    {"GI_Sheet_Msk_IdGroup", Velt},
    {"GI_Sheet_Msk_CallList", Velt},
    {"GI_Sheet_Msk_Status", Velt},
    {"GI_Sheet_Msk_ShortMsg", Velt},
    {"GI_Sheet_Msk_Timing", Velt},
    {"GI_Sheet_Msk_Config", Velt},
    {"GI_Sheet_Mdc_Systems", All},
    {"GI_Sheet_Mdc_General", All},
    {"GI_Sheet_Mdc_RadioChk", All},
    {"GI_Sheet_Mdc_Emg", All},
    {"GI_Sheet_Mdc_PttId", All},
    {"GI_Sheet_Mdc_Stun", All},
    {"GI_Sheet_Mdc_SelCall", All},
    {"GI_Sheet_Mdc_CallAlert", All},
    {"GI_Sheet_Mdc_Status", All},
    {"GI_Sheet_Mdc_Message", All},
    {"GI_Sheet_Mdc_More", All},
    {"GI_Sheet_MDC_AliasM,M", All},
    {"[St_Common]GI_Sheet_Emergency", All},
    {"[St_Common]GI_Sheet_Expansion", All},
    {"[St_Common]GI_Sheet_ExtPort", All},
};

// Parameterized over the model index 0 to 3, which indexes the suffix and name arrays and selects
// a Variants bit.
class ShellVariant : public Shell, public ::testing::WithParamInterface<int> {};

TEST_P(ShellVariant, TreeHoldsExactlyTheVariantsPagesInOrderWithTheBankBranch)
{
    const int model = GetParam();
    // Per model: the bank page suffix in the descriptor and the menu and tree name. Both are
    // indexed by the model parameter.
    const char* const suffix[] = {"Lmr", "Pmr", "PmrV", "RIva446"};
    const char* const name[] = {"LMR", "PMR", "Velt PMR", "RIva446"};
    Start(model);
    std::vector<std::string> expected;
    for (const auto& [page, variants] : BodyPages) {
        // A page is expected only if its Variants bits include this model's bit. For example,
        // model 2 keeps Velt (4) and PmrAndVelt (6) but not Pmr alone.
        if (variants & (1u << model))
            expected.push_back(page);
        // The first two entries are All, so expected is never empty here and back() is safe. The
        // size check restricts the insertion to the moment right after the memory top page was
        // pushed as second entry.
        if (expected.back() == "GI_Sheet_Memory_CH_Top" && expected.size() == 2) {
            expected.push_back("GI_Sheet_BankOp");
            // RIva446 gets banks 0 to 6, the others banks 0 to 7. The descriptor is built as, for
            // example, "[St_ChBank]GI_Sheet_Mch_Lmr,Bank 3".
            for (int bank = 0; bank < (model == 3 ? 7 : 8); ++bank)
                expected.push_back("[St_ChBank]GI_Sheet_Mch_" + std::string(suffix[model]) + ",Bank " +
                                   std::to_string(bank));
        }
    }
    EXPECT_EQ(TreePages(), expected);
    // The single root node names the radio, for example "Radio - Velt PMR" for model 2.
    EXPECT_EQ(Tree().topLevelItem(0)->text(0).toStdString(), "Radio - " + std::string(name[model]));
    EXPECT_EQ(Tree().BankNode(0)->text(0).toStdString(), BankNodeLabel(Image(), 0)) << "the bank's name";
    // The memory top page's children are the bank operation page plus one node per bank: 1 + 8 =
    // 9, or 1 + 7 = 8 for RIva446.
    EXPECT_EQ(Tree().FindPage("GI_Sheet_Memory_CH_Top")->childCount(), model == 3 ? 8 : 9);
    EXPECT_EQ(Page(), "GI_Sheet_TopPage");
    EXPECT_TRUE(MenuItem(window->menuBar(), "Model", name[model])->isChecked());
}

INSTANTIATE_TEST_SUITE_P(EveryModel, ShellVariant, ::testing::Values(0, 1, 2, 3));

// Bit 0x10 of the option flags byte turns on the digital pages. The tree is rebuilt explicitly
// after the raw byte write, and the three digital pages must come directly before the first MDC
// page.
TEST_F(Shell, DigitalOptionAddsTheDigitalPagesBeforeTheModelsLaterPages)
{
    Start(1);
    ASSERT_EQ(Tree().FindPage("GI_Sheet_Dig_Tim"), nullptr);
    Image()[MemMap::OptionFlags] |= 0x10;
    shell->RebuildTree();
    const std::vector<std::string> pages = TreePages();
    const auto at = std::find(pages.begin(), pages.end(), "GI_Sheet_Dig_Msg");
    ASSERT_NE(at, pages.end());
    EXPECT_EQ(std::vector<std::string>(at, at + 4),
              (std::vector<std::string>{"GI_Sheet_Dig_Msg", "GI_Sheet_Dig_Tim", "GI_Sheet_Dig_ProgMes",
                                        "GI_Sheet_Mdc_Systems"}));
}

// Checks that a click changes the page only after the delay, that clicking the page already shown
// keeps the same sheet object, and that leaving and returning restores the grid's row, column and
// top row.
TEST_F(Shell, ClickOpensThePageOnceAfterTheDelayAndBackRestoresThePosition)
{
    Start(0);
    EXPECT_EQ(Page(), "GI_Sheet_TopPage");
    Click("[St_Common]GI_Sheet_Common");
    EXPECT_EQ(Page(), "GI_Sheet_TopPage") << "not before the delay";
    WaitDelay();
    ASSERT_EQ(Page(), "[St_Common]GI_Sheet_Common");
    const cuiSheet* opened = shell->Sheet();
    // Lets the controller's clocked tasks for the newly opened page run before the second click.
    RunTasks(200);
    Click("[St_Common]GI_Sheet_Common");
    WaitDelay();
    // Compared by pointer: the same object means the sheet was not rebuilt.
    EXPECT_EQ(shell->Sheet(), opened) << "the page showing is not opened again";

    cuiGrid& grid = shell->Sheet()->Grid();
    // Twelve steps down move the focus well past the first rows. The assertion below then rules
    // out a position that would match even if nothing were restored.
    for (int step = 0; step < 12; ++step)
        shell->Sheet()->StepFocus(0, 1);
    const int row = grid.Row();
    const int col = grid.Col();
    const int top = grid.TopRow();
    ASSERT_GT(row, grid.FixedRows());

    // Leaving for another page and coming back is what exercises the restore.
    Click("[St_Common]GI_Sheet_SetMode");
    WaitDelay();
    ASSERT_EQ(Page(), "[St_Common]GI_Sheet_SetMode");
    Click("[St_Common]GI_Sheet_Common");
    WaitDelay();
    ASSERT_EQ(Page(), "[St_Common]GI_Sheet_Common");
    EXPECT_EQ(shell->Sheet()->Grid().Row(), row);
    EXPECT_EQ(shell->Sheet()->Grid().Col(), col);
    EXPECT_EQ(shell->Sheet()->Grid().TopRow(), top);
}

// Uses model 1 because the user tones page is a page of the 5-tone variants.
TEST_F(Shell, UserToneWarningMarksTheUserTonesNode)
{
    Start(1); // user tones belong to the 5-tone radios
    QTreeWidgetItem* userTones = Tree().FindPage("[St_Common]GI_Sheet_UserTone");
    ASSERT_NE(userTones, nullptr);
    EXPECT_EQ(Tree().MarkOf(userTones), cuiTree::Mark::None);

    // User tone 1's decode window upside down: low 2000.0 Hz, high 1000.0 Hz.
    SetWord(Image(), MemMap::UserToneBounds, 20000);
    SetWord(Image(), MemMap::UserToneBounds + 2, 10000);
    // The check runs only after a request, and only once the test clock passes its wait. 300 ms
    // covers it.
    Cells::Controller().RequestWarningCheck();
    RunTasks(300);
    EXPECT_EQ(Tree().MarkOf(userTones), cuiTree::Mark::First);
}

// Shows how a warning spreads in the tree: the bank node is marked, and its collapsed parent shows
// the same mark until expanded. The mark clears when the bank size is no longer faulty.
TEST_F(Shell, BankWarningMarksItsNodeAndTheCollapsedBranchUntilFixed)
{
    Start(0);
    using Mark = cuiTree::Mark;
    QTreeWidgetItem* memory = Tree().FindPage("GI_Sheet_Memory_CH_Top");
    QTreeWidgetItem* bank2 = Tree().BankNode(2);
    ASSERT_TRUE(memory && bank2);
    // The memory branch starts collapsed, which is the state in which its node carries its
    // children's mark.
    ASSERT_FALSE(memory->isExpanded());
    EXPECT_EQ(Tree().MarkOf(bank2), Mark::None);

    SetBankSize(Image(), 2, FaultyBankSize);
    Cells::Controller().RequestWarningCheck();
    // 200 ms and then 100 ms more place the two checks on either side of the check's wait: before
    // it, no mark; after 300 ms in total, marked.
    RunTasks(200);
    EXPECT_EQ(Tree().MarkOf(bank2), Mark::None) << "the check waits 250 ms";
    RunTasks(100);
    EXPECT_EQ(Tree().MarkOf(bank2), Mark::First);
    EXPECT_EQ(Tree().MarkOf(memory), Mark::First) << "the collapsed branch shows what it hides";
    // Only the faulty bank is marked; a neighbouring bank stays clear.
    EXPECT_EQ(Tree().MarkOf(Tree().BankNode(1)), Mark::None);

    memory->setExpanded(true);
    EXPECT_EQ(Tree().MarkOf(memory), Mark::None) << "expanded, the mark is on the bank only";
    EXPECT_EQ(Tree().MarkOf(bank2), Mark::First);

    // A size of 2 no longer equals FaultyBankSize, so the next check clears the mark.
    SetBankSize(Image(), 2, FaultyBankSize - 1);
    Cells::Controller().RequestWarningCheck();
    RunTasks(300);
    EXPECT_EQ(Tree().MarkOf(bank2), Mark::None);
}

// Focusing a page grid must rebuild the Edit menu without a fatal message. Undo and Redo must stay
// first, then a separator, then the page's own commands.
TEST_F(Shell, PageGridTakingTheFocusFillsTheEditMenuFromItsPopupMenu)
{
    Start(1); // a 5-tone radio: its user tones page is a list of records
    Click("[St_Common]GI_Sheet_UserTone");
    WaitDelay();
    ASSERT_EQ(Page(), "[St_Common]GI_Sheet_UserTone");
    shell->Sheet()->Grid().setFocus();
    QApplication::processEvents();
    // Gives the focus change's clocked work time to run before the menu is inspected.
    RunTasks(50);
    EXPECT_TRUE(messages.fatals.empty());
    QMenu* edit = nullptr;
    for (QAction* top : window->menuBar()->actions())
        if (top->text().remove('&') == "Edit")
            edit = top->menu();
    ASSERT_NE(edit, nullptr);
    // Undo and Redo stay first, the page's commands follow.
    ASSERT_GT(edit->actions().size(), 3);
    EXPECT_EQ(edit->actions()[0]->text().section('\t', 0, 0).remove('&'), "Undo");
    EXPECT_EQ(edit->actions()[1]->text().section('\t', 0, 0).remove('&'), "Redo");
    EXPECT_TRUE(edit->actions()[2]->isSeparator());
    EXPECT_EQ(edit->actions()[3]->text().section('\t', 0, 0).remove('&'), "Edit...");
}

// The status event must set the status bar label's text. Sending ShowAbout must show a box
// captioned "About" whose labels start with the program name and version.
TEST_F(Shell, StatusMessagesAndTheAboutBox)
{
    Start(0);
    events.SendText(ev::StatusText, ColorWindowText, ColorBtnFace, "Bank 2 holds no channel.");
    EXPECT_EQ(shell->StatusMessage()->text(), "Bank 2 holds no channel.");

    QString caption;
    QString label;
    // Queued before the event is sent. The assertions after Send need the lambda to have run, so
    // the timer must fire while the about box is up. The lambda then reads the active modal
    // widget, gathers its labels and closes it so Send can return. A failed ASSERT inside returns
    // only from the lambda.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        for (const QLabel* text : box->findChildren<QLabel*>())
            label += text->text();
        box->close();
    });
    events.Send(ev::ShowAbout);
    EXPECT_EQ(caption, "About");
    // The labels are joined with no separator, so the expected first line ends in the newline of
    // the first label's text.
    const QString named = QString("RT5064N Radio Programmer version %1\n").arg(ProgramVersion());
    EXPECT_TRUE(label.startsWith(named)) << label.toStdString();
}

// Changing the model on a modified document first asks. Cancel keeps model 0 and the changes; OK
// switches to model 2, loads that model's initial file and rebuilds the tree for it.
TEST_F(Shell, ModelChangeAsksThenLoadsTheModelsInitialFileAndRebuildsTheTree)
{
    Start(0);
    // XOR with 0xFF always changes the byte, so the document is certain to differ from what was
    // loaded.
    Image()[0x0300] ^= 0xFF;
    ASSERT_TRUE(main->IsModified());
    QAction* velt = MenuItem(window->menuBar(), "Model", "Velt PMR");
    ASSERT_NE(velt, nullptr);

    // The captured message box returns the queued answers in order, one per question.
    messages.QueueAnswer(mb::IdCancel);
    velt->trigger();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, lang.Body("GI_AppMess_ChangeModel"));
    EXPECT_EQ(main->ModelType(), 0) << "declined";
    EXPECT_TRUE(main->Modified());

    messages.QueueAnswer(mb::IdOk);
    velt->trigger();
    EXPECT_EQ(main->ModelType(), 2);
    EXPECT_EQ(settings.modelType, 2);
    EXPECT_FALSE(main->IsModified());
    // The expected image is built the same way, from model 2's defaults, and compared byte for
    // byte with the loaded document.
    DocumentImages expected;
    LoadModelDefaults(expected, 2, BuiltDataPath(""));
    ResetFromDefaults(expected);
    EXPECT_TRUE(main->Document().current.Equals(expected.current)) << "the model's initial file";
    EXPECT_NE(Tree().FindPage("GI_Sheet_Msk_Config"), nullptr) << "a page of this model only";
    EXPECT_NE(Tree().FindPage("[St_ChBank]GI_Sheet_Mch_PmrV,Bank 7"), nullptr);
    EXPECT_EQ(Page(), "GI_Sheet_TopPage");
    EXPECT_TRUE(velt->isChecked());
}

// "[*]" is Qt's placeholder for the modified mark. The title is built from the file name
// ("Untitled" before any file) and the program name.
TEST_F(Shell, TitleFollowsTheFileNameAndTheModifiedState)
{
    Start(0);
    EXPECT_EQ(window->windowTitle(), "Untitled[*] - RT5064N Radio Programmer");
    EXPECT_FALSE(window->isWindowModified());
    Image()[0x0300] ^= 0xFF;
    // Called for its effect; the result is dropped. The next check expects the window's modified
    // flag to be set once this call has seen the changed byte.
    main->IsModified();
    EXPECT_TRUE(window->isWindowModified());

    // The answer to the question about unsaved changes: No drops them, so the recent file opens.
    messages.QueueAnswer(mb::IdNo); // the changes are dropped
    // Put at the front of the recent list so that index 0 opens it. The title and the model must
    // then follow that file.
    settings.recent.AddFront(BuiltDataPath("RT5064N_Pmr.icf"));
    shell->OpenRecent(0);
    EXPECT_EQ(window->windowTitle(), "RT5064N_Pmr.icf[*] - RT5064N Radio Programmer");
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(main->ModelType(), 1) << "the file's model";
    EXPECT_NE(Tree().FindPage("[St_ChBank]GI_Sheet_Mch_Pmr,Bank 0"), nullptr);
}

// Every event the main window's parts announce, as the event manager delivers it.
struct EventLog {
    struct Entry {
        ev::Code code;
        std::intptr_t value;
        std::string text;
    };
    explicit EventLog(cmcEvMan& events) : events_(events) { events_.AddListener(&EventLog::Record, this); }
    ~EventLog() { events_.RemoveListener(&EventLog::Record, this); }
    // Casts the context back to the log and copies the code, value and text of the event, so later
    // inspection does not depend on the event object.
    static void Record(void* context, const cmcEvent& event)
    {
        static_cast<EventLog*>(context)->entries.push_back({event.code, event.value, event.Text()});
    }
    // Values of one event code in arrival order. An empty result means the code was never sent.
    std::vector<std::intptr_t> Values(ev::Code code) const
    {
        std::vector<std::intptr_t> values;
        for (const Entry& entry : entries)
            if (entry.code == code)
                values.push_back(entry.value);
        return values;
    }
    std::vector<Entry> entries;

private:
    cmcEvMan& events_;
};

// The main window with its help: pages opened from the tree, keys pressed on their grids.
class ShellHelp : public Shell {
protected:
    // A failed ASSERT returns from Open only. The 20 ms and the event pass let the page's pane
    // events reach the help pane before the test looks.
    void Open(const std::string& page)
    {
        Click(page);
        WaitDelay();
        ASSERT_EQ(Page(), page);
        RunTasks(20); // the page's pane events
        QApplication::processEvents();
    }
    cuiGrid& Grid() { return shell->Sheet()->Grid(); }
    cuiDockPane& HelpFrame() { return *shell->Panes()->HelpPane(); }
    iuiWinPopupHelp* Pane() { return shell->Help()->Access().Pane(); }
    // Returns "no pane" when there is no pane, so a comparison with a real help page fails instead
    // of matching an empty string.
    std::string PanePage() { return Pane() ? Pane()->Browser().Page() : std::string("no pane"); }
    // Each key press is followed by 20 ms of test clock and an event pass, so the help state and
    // the pane catch up before the next check.
    void Press(Qt::Key key)
    {
        QTest::keyClick(&Grid(), key);
        RunTasks(20);
        QApplication::processEvents();
    }
    // The page's grid takes the keyboard and goes down to the cell of this help page.
    void FocusCellOfPage(const std::string& page)
    {
        Grid().setFocus();
        // At most 40 presses down. The loop stops as soon as the help state names the page, and
        // the assertion reports a miss.
        for (int step = 0; step < 40 && shell->Help()->Access().State().currentPage != page; ++step)
            Press(Qt::Key_Down);
        ASSERT_EQ(shell->Help()->Access().State().currentPage, page);
    }
};

// With the help view on, the pane opens with the first page but stays hidden beside the top page.
// It shows beside a content page, and its page follows the focused cell.
TEST_F(ShellHelp, ThePaneOpensWithTheFirstPageAndShowsBesideContentPagesOnly)
{
    settings.pHelpView = 1;
    Start(0);
    RunTasks(20);
    ASSERT_NE(Pane(), nullptr) << "the help view is on: the first page opens the pane";
    EXPECT_TRUE(settings.helpPaneOpened);
    EXPECT_FALSE(HelpFrame().isVisible()) << "not beside the top page";
    Open("[St_Common]GI_Sheet_Common");
    EXPECT_TRUE(HelpFrame().isVisible());
    EXPECT_FALSE(HelpFrame().IsFloating());
    // 2 is the layout value expected while the help pane is docked beside a content page.
    EXPECT_EQ(shell->Panes()->Layout(), 2);
    Grid().setFocus();
    Press(Qt::Key_Down);
    EXPECT_EQ(PanePage(), shell->Help()->Access().State().currentPage) << "the pane follows the cell";
    Open("GI_Sheet_TopPage");
    EXPECT_FALSE(HelpFrame().isVisible());
}

// With the help view off, F1 on a cell must turn the view on, open the pane on that cell's help
// page and tick the menu item. It must not also open a separate help window or show a message.
TEST_F(ShellHelp, F1OnACellShowsItsPageInThePaneAndTurnsTheViewOn)
{
    settings.pHelpView = 0;
    Start(0);
    Open("[St_Common]GI_Sheet_Common");
    EXPECT_EQ(Pane(), nullptr);
    EXPECT_FALSE(HelpFrame().isVisible());
    FocusCellOfPage("common.htm#timers");

    Press(Qt::Key_F1);
    RunTasks(20);
    QApplication::processEvents();
    EXPECT_EQ(settings.pHelpView, 1);
    ASSERT_NE(Pane(), nullptr);
    EXPECT_TRUE(HelpFrame().isVisible());
    EXPECT_EQ(PanePage(), "common.htm#timers");
    EXPECT_TRUE(MenuItem(window->menuBar(), "View", "Help pane")->isChecked());
    EXPECT_EQ(shell->Help()->Access().Window(), nullptr) << "the pane shows it, no window beside it";
    EXPECT_TRUE(messages.shown.empty());
}

// A double click at (20, 5) on the pane's grabber floats it. Turning the view off and on again
// must bring the pane back docked.
TEST_F(ShellHelp, APaneTheUserFloatedDocksAgainWhenItOpensNext)
{
    settings.pHelpView = 1;
    Start(0);
    Open("[St_Common]GI_Sheet_Common");
    QTest::mouseDClick(&HelpFrame(), Qt::LeftButton, {}, QPoint(20, 5)); // the grabber
    QApplication::processEvents();
    ASSERT_TRUE(HelpFrame().IsFloating());
    QAction* view = MenuItem(window->menuBar(), "View", "Help pane");
    view->trigger();
    view->trigger();
    RunTasks(20);
    QApplication::processEvents();
    ASSERT_NE(Pane(), nullptr);
    EXPECT_FALSE(HelpFrame().IsFloating());
    EXPECT_TRUE(HelpFrame().isVisible());
    EXPECT_TRUE(Pane()->Docked());
}

// The menu item hides and shows the pane, with the layout switching between 7 and 2. Clicking the
// pane's close box must also turn the view off.
TEST_F(ShellHelp, ViewTogglesThePaneAndClosingItTurnsTheViewOff)
{
    settings.pHelpView = 1;
    Start(0);
    Open("[St_Common]GI_Sheet_Common");
    ASSERT_TRUE(HelpFrame().isVisible());
    QAction* view = MenuItem(window->menuBar(), "View", "Help pane");
    ASSERT_TRUE(view->isChecked());

    view->trigger();
    RunTasks(20);
    QApplication::processEvents();
    EXPECT_FALSE(HelpFrame().isVisible());
    EXPECT_EQ(Pane(), nullptr);
    EXPECT_EQ(shell->Panes()->Layout(), 7);
    EXPECT_FALSE(view->isChecked());

    view->trigger();
    RunTasks(20);
    QApplication::processEvents();
    ASSERT_NE(Pane(), nullptr);
    EXPECT_TRUE(HelpFrame().isVisible());
    EXPECT_EQ(shell->Panes()->Layout(), 2);
    EXPECT_TRUE(view->isChecked());

    // The close box is taken to be 6 pixels in from the top right corner of the frame.
    QTest::mouseClick(&HelpFrame(), Qt::LeftButton, {}, QPoint(HelpFrame().width() - 6, 6)); // the close box
    RunTasks(20);
    QApplication::processEvents();
    EXPECT_EQ(settings.pHelpView, 0);
    EXPECT_FALSE(HelpFrame().isVisible());
    EXPECT_FALSE(view->isChecked());
}

// With the pane set to float, no pane opens with the page. F1 opens it floating, at the remembered
// 420 by 260 size and at the position the help state recorded.
TEST_F(ShellHelp, AFloatingPaneOpensWithContextHelpWhereTheHelpWasPlaced)
{
    settings.pHelpView = 1;
    settings.pHelpFloatingCheck = 1;
    settings.pHelpDocks = false;
    settings.floatPHelpWinWidth = 420;
    settings.floatPHelpWinHeight = 260;
    Start(0);
    Open("[St_Common]GI_Sheet_Common");
    EXPECT_EQ(Pane(), nullptr) << "a floating pane does not open with a page";
    FocusCellOfPage("common.htm#timers");
    // The cursor is placed before F1, so the recorded floating position is taken with the cursor
    // at a known place.
    QCursor::setPos(500, 400);
    Press(Qt::Key_F1);
    RunTasks(20);
    QApplication::processEvents();
    ASSERT_NE(Pane(), nullptr);
    EXPECT_TRUE(HelpFrame().IsFloating());
    EXPECT_TRUE(HelpFrame().isVisible());
    EXPECT_EQ(HelpFrame().size(), QSize(420, 260)) << "the remembered floating size";
    const ScreenPoint placed = shell->Help()->Access().State().floatingPosition;
    EXPECT_EQ(HelpFrame().pos(), QPoint(placed.x, placed.y));
    EXPECT_EQ(PanePage(), "common.htm#timers");
    // Down then Up returns to the same cell, so the pane must show the same page again.
    Press(Qt::Key_Down);
    Press(Qt::Key_Up);
    EXPECT_EQ(PanePage(), "common.htm#timers");
}

// Help > Contents opens a separate help window on the help folder's contents page.
TEST_F(ShellHelp, HelpContentsShowsTheContentsPage)
{
    Start(0);
    MenuItem(window->menuBar(), "Help", "Contents")->trigger();
    cuiHelpWindow* contents = shell->Help()->Access().Window();
    ASSERT_NE(contents, nullptr);
    EXPECT_TRUE(contents->isVisible());
    EXPECT_EQ(contents->Browser().Page(), shell->Help()->Access().Folder().ContentsPage());
}

// Stands in for the memory channel window: records where it was opened.
struct RecordingChannelWindow final : ChannelWindowHook {
    void Open(cuiDockPane& pane, int bank, int row) override
    {
        opened.push_back({bank, row});
        pane.SetContent(new QLabel("channel"));
        open = true;
    }
    bool IsOpen() const override { return open; }
    bool IsActive() const override { return false; }
    std::vector<std::pair<int, int>> opened;
    bool open = false;
};

// Connected before Start. Bank 1 is given four channels so its page has channel rows, and the
// memory branch is expanded so the bank node can be clicked. One key down puts the focus on a
// channel cell.
TEST_F(Shell, ChannelWindowOpensOnTheFocusedChannelOfABankPage)
{
    RecordingChannelWindow channels;
    shell->ConnectChannelWindow(&channels);
    settings.pHelpView = 0;
    Start(0);
    SetBankSize(Image(), 1, 4);
    Tree().FindPage("GI_Sheet_Memory_CH_Top")->setExpanded(true);
    Click("[St_ChBank]GI_Sheet_Mch_Lmr,Bank 1");
    WaitDelay();
    ASSERT_EQ(Page(), "[St_ChBank]GI_Sheet_Mch_Lmr,Bank 1");
    shell->Sheet()->Grid().setFocus();
    QTest::keyClick(&shell->Sheet()->Grid(), Qt::Key_Down);
    const cmcCellObj* focused = shell->Sheet()->FocusedCell();
    ASSERT_TRUE(focused && focused->category == CT_Mch);

    EventLog log(events);
    QAction* view = MenuItem(window->menuBar(), "View", "Channel window");
    view->trigger();
    RunTasks(20);
    QApplication::processEvents();
    ASSERT_EQ(channels.opened.size(), 1u);
    // The hook must get bank 1 and the focused cell's argument as the row.
    EXPECT_EQ(channels.opened[0], std::make_pair(1, static_cast<int>(focused->argument)));
    EXPECT_EQ(log.Values(ev::MchPaneShow).size(), 1u) << "shown beside the bank page";
    EXPECT_TRUE(shell->Panes()->ChannelPane()->isVisible());
    // Layout 6 is expected with the channel pane shown beside the bank page, and 5 once the view
    // is turned off again.
    EXPECT_EQ(shell->Panes()->Layout(), 6);
    EXPECT_TRUE(Cells::Controller().ChannelWindowOpen());
    EXPECT_TRUE(view->isChecked());

    view->trigger();
    RunTasks(20);
    QApplication::processEvents();
    EXPECT_EQ(log.Values(ev::MchWindowClose).size(), 1u);
    EXPECT_EQ(shell->Panes()->Layout(), 5);
}

TEST_F(Shell, WithoutAChannelWindowTheViewTurnsBackOffAndSaysSo)
{
    settings.pHelpView = 0;
    Start(0);
    MenuItem(window->menuBar(), "View", "Channel window")->trigger();
    RunTasks(20);
    EXPECT_EQ(settings.mchView, 0);
    EXPECT_EQ(shell->StatusMessage()->text().toStdString(), lang.Line("GI_Bottom_NotConnected", 2));
}

// File > New with the changes dropped must clear the modified state and send one name per bank, 0
// to 7 in order. It must rebuild the tree once, then reset the channel window, and change the
// settings.
TEST_F(Shell, NewNamesTheBankNodesRebuildsTheTreeAndResetsTheChannelWindow)
{
    Start(0);
    Image()[0x0300] ^= 0xFF;
    EventLog log(events);
    messages.QueueAnswer(mb::IdNo);
    MenuItem(window->menuBar(), "File", "New")->trigger();
    RunTasks(20);
    EXPECT_FALSE(main->Modified());
    std::vector<std::string> names;
    std::vector<std::intptr_t> banks;
    for (const EventLog::Entry& entry : log.entries)
        if (entry.code == ev::SetBankNodeText) {
            banks.push_back(entry.value);
            names.push_back(entry.text);
        }
    EXPECT_EQ(banks, (std::vector<std::intptr_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(names[3], BankNodeLabel(Image(), 3));
    EXPECT_EQ(Tree().BankNode(3)->text(0).toStdString(), BankNodeLabel(Image(), 3));
    EXPECT_EQ(log.Values(ev::TreeRebuilt).size(), 1u);
    EXPECT_EQ(log.Values(ev::MchWindowReset).size(), 1u);
    EXPECT_FALSE(log.Values(ev::SettingsChanged).empty());
    // Sent in this order, after the tree is built again.
    std::vector<ev::Code> order;
    for (const EventLog::Entry& entry : log.entries)
        if (entry.code == ev::TreeRebuilt || entry.code == ev::MchWindowReset)
            order.push_back(entry.code);
    EXPECT_EQ(order, (std::vector<ev::Code>{ev::TreeRebuilt, ev::MchWindowReset}));
}

// The settings keep the model of the file opened, so that the next start opens that model, and
// the channel window goes back to no bank.
TEST_F(Shell, OpeningAFileTakesItsModelIntoTheSettingsAndResetsTheChannelWindow)
{
    // The last case opens the same model again, so the reset and the rebuild are checked even when
    // the model does not change.
    const struct {
        const char* file;
        int model;
    } cases[] = {
        {"RT5064N_Pmr.icf", 1},
        {"RT5064N_RIva446.icf", 3},
        {"RT5064N_Lmr.icf", 0},
        {"RT5064N_Lmr.icf", 0},  // the same model again
    };
    // Starts on model 2 so the first file already changes the model.
    Start(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // A new log for each file, so the counts below belong to that file alone.
        EventLog log(events);
        ASSERT_TRUE(shell->OpenFile(BuiltDataPath(c.file)));
        EXPECT_EQ(main->ModelType(), c.model);
        EXPECT_EQ(settings.modelType, c.model);
        EXPECT_EQ(log.Values(ev::MchWindowReset).size(), 1u);
        EXPECT_FALSE(log.Values(ev::TreeRebuilt).empty());
    }
}

// At 100 % and 200 % font size, the top page's title column must be at least as wide as the
// program title drawn in the title cell's font.
TEST_F(Shell, TheTopPagesTitleFitsItsColumnAtEveryFontSize)
{
    for (const int percentage : {100, 200}) {
        settings.fontSizePercentage = percentage;
        // On the first pass the UI is not yet built, so Start runs after the font change. On the
        // second pass the change applies to the running window.
        shell->FontSizeChanged();
        if (!shell->Tree())
            Start(0);
        RunTasks(50); // the controller task opens the page again
        ASSERT_EQ(Page(), "GI_Sheet_TopPage");
        cuiSheet& top = *shell->Sheet();
        const cmcCellObj& title = top.CellAt({0, 0});
        ASSERT_EQ(title.cell, CL_TopPage_Name);
        const QFontMetrics metrics(CellFontToQFont(*title.Font()));
        // The title text is decoded from Windows-1252 before it is measured, and it is measured in
        // the cell's own font.
        EXPECT_GE(top.Grid().ColWidth(0), metrics.horizontalAdvance(FromCp1252(lang.Line("GI_Sys_AppTitle", 0))))
            << percentage << " %";
    }
}

// The maintenance comparison is the comparison window: the settings and the bytes no page shows
// that changed since the snapshot, in the words of the pages.
TEST_F(Shell, TheComparisonListsWhatChangedSinceTheSnapshot)
{
    Start(0);
    Image()[MemMap::TimeOutTimer] = 30; // before the snapshot: not listed
    events.Send(ev::TakeSnapshot);
    Image()[MemMap::TimeOutTimer] = 90;
    const std::uint8_t kept = Image()[MemMap::LmrSetting1];
    Image()[MemMap::LmrSetting1] = static_cast<std::uint8_t>(kept + 1);
    events.Send(ev::OpenImageComparison);
    ComparisonWindow* window = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* shown = dynamic_cast<ComparisonWindow*>(widget); shown && shown->isVisible())
            window = shown;
    ASSERT_NE(window, nullptr);
    // 64 bytes hold the formatted line. Four hex digits of address, two of each byte, the arrow
    // and the fixed text come to well under that.
    char bytes[64];
    std::snprintf(bytes, sizeof bytes, "Bytes outside the pages / %04X: %02X \u2192 %02X\n", MemMap::LmrSetting1, kept,
                  static_cast<std::uint8_t>(kept + 1));
    EXPECT_EQ(window->Lines(), "Common settings / Timers / Time-out time: 30.000 s \u2192 90.000 s\n" + std::string(bytes));
    // Two nodes in the list: one for the Common settings page and one for the bytes outside the
    // pages.
    EXPECT_EQ(window->List().topLevelItemCount(), 2) << "one node per page";
    EXPECT_TRUE(main->Snapshot().Equals(main->Document().current)) << "the comparison takes a new snapshot";
    window->close();
}

// The overlay lines the tree is built from. A line starting with # opens a section, and the null
// pointer ends the list. The number of spaces before + sets the level, the text after } is the
// caption, and the argument after CallSheet: is the page. B carries Flag1=1, which the removal
// test selects on.
const char* const TreeLines[] = {
    "#GI_Tree_T_BasicCell",
    "{(%CallSheet)(ImageIndex=2)}",
    "#GI_Tree_T_Body",
    "+{(%CallSheet:A)}A",
    "  +{(%CallSheet:B)(Flag1=1)}B",
    "   +{(%CallSheet:C)}C, a caption wider than a narrow pane",
    "  +{(%CallSheet:D)}D",
    " +{(%CallSheet:A)}A again",
    "+{(%CallSheet:E)}E",
    "#",
    "#End_Of_Ovl",
    nullptr,
};

class TreeFixture : public WidgetTest {
protected:
    // The lines are loaded before Build, which reads the store through the "GI_Tree_T" prefix.
    TreeFixture()
    {
        store.SetLines(TreeLines);
        tree.Build();
    }
    std::vector<std::string> Pages()
    {
        std::vector<std::string> pages;
        for (QTreeWidgetItem* node : tree.Nodes())
            pages.push_back(tree.CellOf(node)->argumentText);
        return pages;
    }
    // Page of the node's parent, or empty for a root. FindPage's result is dereferenced without a
    // check, so the page must be in the tree.
    std::string ParentOf(const std::string& page)
    {
        QTreeWidgetItem* parent = tree.FindPage(page)->parent();
        return parent ? tree.CellOf(parent)->argumentText : std::string();
    }

    cmcGTex store;
    QWidget window;
    cuiTree tree{&window, store, "GI_Tree_T", nullptr};
};

TEST_F(TreeFixture, LevelsMakeChildrenAndSiblings)
{
    EXPECT_EQ(Pages(), (std::vector<std::string>{"A", "B", "C", "D", "A", "E"}));
    EXPECT_EQ(ParentOf("B"), "A");
    EXPECT_EQ(ParentOf("C"), "B");
    EXPECT_EQ(ParentOf("D"), "A") << "back to the level of B";
    EXPECT_EQ(ParentOf("E"), "");
    EXPECT_EQ(tree.topLevelItem(0)->child(2)->text(0), "A again") << "a shallower line than B is still A's child";
    EXPECT_EQ(tree.FindPage("A"), tree.topLevelItem(0)) << "the first of two nodes of one page";
    EXPECT_TRUE(tree.topLevelItem(0)->isExpanded());
    EXPECT_FALSE(tree.FindPage("B")->isExpanded());
    EXPECT_EQ(tree.CellOf(tree.FindPage("C"))->imageIndex, 2) << "the basic cell is every node's model";
}

// An 80 pixel pane is narrower than C's caption. B is expanded so C is visible, and its row must
// be wider than its text, with a horizontal scroll range instead of a cut.
TEST_F(TreeFixture, ACaptionWiderThanThePaneScrollsTheTreeSidewaysInsteadOfBeingCut)
{
    constexpr int NarrowPane = 80;
    tree.resize(NarrowPane, 300);
    window.show();
    tree.FindPage("B")->setExpanded(true);
    QApplication::processEvents();
    QTreeWidgetItem* c = tree.FindPage("C");
    EXPECT_GT(tree.visualItemRect(c).width(), QFontMetrics(tree.font()).horizontalAdvance(c->text(0)))
        << "C shows its whole caption";
    EXPECT_GT(tree.horizontalScrollBar()->maximum(), 0);
}

TEST_F(TreeFixture, RemovalTakesTheChildrenAndInsertionNeedsItsAnchor)
{
    // Removing B by its flag also removes its child C. D and the second A stay.
    tree.RemoveWhere([](const cmcCellObj& cell) { return cell.look.Flag(1); });
    EXPECT_EQ(Pages(), (std::vector<std::string>{"A", "D", "A", "E"}));

    // X is in no node, so the anchor is null and nothing is inserted.
    EXPECT_EQ(tree.InsertLineBefore("CallSheet:C", tree.FindPage("X")), nullptr) << "anchor pruned";
    EXPECT_EQ(Pages(), (std::vector<std::string>{"A", "D", "A", "E"}));
    ASSERT_NE(tree.InsertLineBefore("CallSheet:C", tree.FindPage("D")), nullptr);
    EXPECT_EQ(Pages(), (std::vector<std::string>{"A", "C", "D", "A", "E"}));
    // C is now already in the tree, so inserting it again returns null.
    EXPECT_EQ(tree.InsertLineBefore("CallSheet:C", tree.FindPage("E")), nullptr) << "its page is in the tree";

    // Empties the first A: its children C, D and the second A go, and A itself stays.
    tree.EmptyNode(tree.FindPage("A"));
    EXPECT_EQ(Pages(), (std::vector<std::string>{"A", "E"}));
}

TEST_F(TreeFixture, MarksShowOnCollapsedParentsAndClearOnEveryRoot)
{
    using Mark = cuiTree::Mark;
    // The first set gets Mark::Second and the second set Mark::First. Here E gets Second and C
    // gets First, and C's mark shows on its collapsed parent B but not on the expanded A.
    tree.MarkNodes({"E"}, {"C"});
    EXPECT_EQ(tree.MarkOf(tree.FindPage("C")), Mark::First);
    EXPECT_EQ(tree.MarkOf(tree.FindPage("B")), Mark::First) << "collapsed above C";
    EXPECT_EQ(tree.MarkOf(tree.FindPage("A")), Mark::None) << "expanded";
    EXPECT_EQ(tree.MarkOf(tree.FindPage("E")), Mark::Second);

    // C is in both sets and ends with Second, so the first set's mark wins over the other.
    tree.MarkNodes({"C"}, {"C", "D"});
    EXPECT_EQ(tree.MarkOf(tree.FindPage("C")), Mark::Second) << "the second mark wins";
    EXPECT_EQ(tree.MarkOf(tree.FindPage("D")), Mark::First);

    // Two empty sets clear the marks on every node, including those set in earlier calls.
    tree.MarkNodes({}, {});
    for (QTreeWidgetItem* node : tree.Nodes())
        EXPECT_EQ(tree.MarkOf(node), Mark::None) << tree.CellOf(node)->argumentText;
}

}  // namespace
