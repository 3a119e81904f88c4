// The command cells of the main menu, the toolbar and the tree, run through the cell handler as
// the menus run them: shown (key 0) they report their state, executed (key 13) they act.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cells/CellIds.h"
#include "core/CommandCells.h"
#include "core/MainCommands.h"
#include "core/indEnviron.h"
#include "overlay/cmcGTex.h"
#include "model/HandleCell.h"
#include "model/ListItemCells.h"
#include "sheets/MenuItemState.h"
#include "support/CellTestBench.h"
#include "support/TempFolder.h"

namespace {

// Records what the commands ask of the controller.
class RecordingCommands final : public MainCommands {
public:
    void NewDocument() override { calls.push_back("new"); }
    void OpenDocument() override { calls.push_back("open"); }
    void OpenRecent(int index) override { calls.push_back("recent " + std::to_string(index)); }
    void SaveDocument(bool askName) override { calls.push_back(askName ? "save as" : "save"); }
    void CompareWithFile() override { calls.push_back("compare"); }
    void Exit() override { calls.push_back("exit"); }
    // Undo is offered exactly when undoPlace holds a step, while Redo never is.
    bool CanUndo() const override { return undoPlace.has_value(); }
    bool CanRedo() const override { return false; }
    std::optional<StepPlace> UndoPlace() override { return undoPlace; }
    std::optional<StepPlace> RedoPlace() override { return std::nullopt; }
    void Undo() override { calls.push_back("undo"); }
    void Redo() override { calls.push_back("redo"); }
    void Print(bool all) override { calls.push_back(all ? "print all" : "print"); }
    bool CurrentPagePrints() const override { return pagePrints; }
    void CloneRead() override { calls.push_back("read"); }
    void CloneWrite() override { calls.push_back("write"); }
    void RestoreBackup() override { calls.push_back("restore"); }
    void ExportChannels() override { calls.push_back("export channels"); }
    void ImportChannels() override { calls.push_back("import channels"); }
    void CloneInfo() override { calls.push_back("info"); }
    void ChoosePort(int kind) override { calls.push_back("port dialog " + std::to_string(kind)); }
    int ModelType() const override { return model; }
    void ChangeModel(int modelType) override { calls.push_back("model " + std::to_string(modelType)); }
    void ShowSheet(const std::string& descriptor) override { calls.push_back("sheet " + descriptor); }
    void ChooseLanguage() override { calls.push_back("language"); }
    void FontSizeChanged() override { calls.push_back("font size"); }
    void PageOptionChanged() override { calls.push_back("page option"); }
    void ShowHelpContents() override { calls.push_back("help contents"); }
    // Recent files inside this folder are shown by name alone.
    std::string DefaultFolder() const override { return "/home/user/radios"; }

    // With this model value the test expects CL_Model_VeltPmr checked and CL_Model_Pmr not.
    int model = 2;
    bool pagePrints = true;
    std::optional<StepPlace> undoPlace;
    // Each action appends one fixed text, so a test can compare the exact sequence of calls.
    std::vector<std::string> calls;
};

class CommandCells : public ::testing::Test {
protected:
    CommandCells()
    {
        // Registers the behaviours that HandleCell dispatches to for these cell ids.
        AddCommandCells(bench.behaviours);
        AddListItemCells(bench.behaviours); // the top page's title
        // The global objects are installed again with environ pointing at this test's settings, so
        // the cells read and change those settings.
        Globals::Objects objects = Globals::Install({});
        objects.environ = &settings;
        Globals::Install(objects);
        // The controller that was installed before is kept and restored in the destructor.
        previous_ = Commands::Install(&commands);
    }
    ~CommandCells() override { Commands::Install(previous_); }

    // Runs the cell as a menu does; returns its flags (Flag0 checked ... Flag3 caption).
    cmcCellObj Run(std::uint32_t id, std::int32_t argument, std::int32_t key, const std::string& text = "")
    {
        cmcCellObj cell = CellTestBench::Cell(CT_Null, id, argument);
        cell.argumentText = text;
        cmcCellCapsule capsule;
        capsule.cell = &cell;
        capsule.key = key;
        HandleCell(nullptr, capsule, 0);
        shownText = capsule.text;
        return cell;
    }
    // Shows the cell (key None) and reads one flag of its look.
    bool Flag(std::uint32_t id, std::int32_t argument, int flag) { return Run(id, argument, 0).look.Flag(flag); }

    CellTestBench bench;
    TempFolder home;
    // Every folder of the settings points into a temporary folder.
    indEnviron settings{"commands test", "Software\\Test", {0, 0, 1024, 768}, {home.Path(), home.Path(), home.Path()}};
    RecordingCommands commands;
    std::string shownText;

private:
    MainCommands* previous_;
};

TEST_F(CommandCells, ExecutedCommandsReachTheController)
{
    const struct {
        std::uint32_t cell;
        std::int32_t argument;
        const char* text;
        const char* call;
    } cases[] = {
        {CL_Menu_File_New, 0, "", "new"},         {CL_Menu_File_Open, 0, "", "open"},
        {CL_Menu_File_Save, 0, "", "save"},       {CL_Menu_File_SaveAs, 0, "", "save as"},
        {CL_Menu_File_Recent, 3, "", "recent 3"}, {CL_Menu_File_Exit, 0, "", "exit"},
        {CL_Menu_Clone_Read, 0, "", "read"},      {CL_Menu_Clone_Write, 0, "", "write"},
        {CL_Menu_Clone_Info, 0, "", "info"},      {CL_Model_Lmr, 0, "", "model 0"},
        {CL_Model_RIva446, 0, "", "model 3"},     {CallSheet, 0, "[St_Common]GI_Sheet_Common", "sheet [St_Common]GI_Sheet_Common"},
        {CL_Menu_View_FontSize, 125, "", "font size"}, {CL_Menu_Port_Usb, 0, "", "port dialog 0"},
        {CL_Menu_Port_ComList1, 0, "", "port dialog 1"}, {CL_Menu_Port_ComList2, 0, "", "port dialog 2"},
        {CL_Menu_File_Print_Current, 0, "", "print"}, {CL_Menu_File_Print_All, 0, "", "print all"},
        {CL_Menu_File_Compare, 0, "", "compare"}, {CL_Menu_Clone_Restore, 0, "", "restore"},
        {CL_Menu_File_ExportChannels, 0, "", "export channels"}, {CL_Menu_File_ImportChannels, 0, "", "import channels"},
        {CL_Menu_Edit_Undo, 0, "", "undo"}, {CL_Menu_Edit_Redo, 0, "", "redo"},
        {CL_Menu_Lang, 0, "", "language"},
        {CL_Help_Contents, 0, "", "help contents"},
    };
    // Each item must run nothing while it is shown, then make exactly one matching call when it is
    // executed.
    for (const auto& c : cases) {
        commands.calls.clear();
        Run(c.cell, c.argument, CellKey::None, c.text);
        EXPECT_TRUE(commands.calls.empty()) << c.call << ": showing an item runs nothing";
        Run(c.cell, c.argument, CellKey::Enter, c.text);
        EXPECT_EQ(commands.calls, std::vector<std::string>{c.call});
    }
    // The font size item stores its argument, 125, in the settings as well as notifying the
    // controller.
    EXPECT_EQ(settings.fontSizePercentage, 125);
}

TEST_F(CommandCells, UndoNamesItsStepAndIsDisabledWithout)
{
    cmcCellObj item = CellTestBench::Cell(CT_Null, CL_Menu_Edit_Undo);
    cmcCellCapsule capsule;
    capsule.cell = &item;
    HandleCell(nullptr, capsule, 0);
    EXPECT_TRUE(item.look.Flag(MenuFlag::Disabled)) << "nothing to undo";
    EXPECT_EQ(item.displayText, "&Undo");
    commands.undoPlace = StepPlace{"1-  1 / Name & more", {}};
    HandleCell(nullptr, capsule, 0);
    EXPECT_FALSE(item.look.Flag(MenuFlag::Disabled));
    EXPECT_EQ(item.displayText, "&Undo") << "named only for a menu about to open";
    // The MenuOpening object lives until the end of the test, so every later HandleCell call
    // counts as a menu about to open.
    const MenuOpening opening;
    HandleCell(nullptr, capsule, 0);
    EXPECT_TRUE(item.look.Flag(MenuFlag::OwnCaption));
    // The fixed "&Undo" prefix keeps its accelerator, while the step's own ampersand is doubled so
    // it shows as a single character.
    EXPECT_EQ(item.displayText, "&Undo: 1-  1 / Name && more") << "the step's own & shows as one";
    commands.undoPlace.reset();
    HandleCell(nullptr, capsule, 0);
    EXPECT_EQ(item.displayText, "&Undo") << "the last step's name goes with it";
}

TEST_F(CommandCells, ItemsShowTheSettingsAndModelTheyChoose)
{
    settings.comPort = 2;
    settings.comSpeedHigh = 0;
    settings.fontSizePercentage = 90;
    // The Com item whose argument equals comPort is the checked one.
    EXPECT_TRUE(Flag(CL_Menu_Port_Com, 2, MenuFlag::Checked));
    EXPECT_FALSE(Flag(CL_Menu_Port_Com, 3, MenuFlag::Checked));
    EXPECT_TRUE(Flag(CL_Menu_Port_SpeedHigh, 0, MenuFlag::Checked));
    EXPECT_TRUE(Flag(CL_Menu_View_FontSize, 90, MenuFlag::Checked));
    EXPECT_TRUE(Flag(CL_Model_VeltPmr, 0, MenuFlag::Checked));
    EXPECT_FALSE(Flag(CL_Model_Pmr, 0, MenuFlag::Checked));
    EXPECT_FALSE(Flag(CL_Menu_File_Print_Current, 0, MenuFlag::Disabled)) << "printing is offered";
    // The placeholder item is always disabled.
    EXPECT_TRUE(Flag(CL_PMenu_NoItem, 0, MenuFlag::Disabled));

    Run(CL_Menu_Port_Com, 3, CellKey::Enter);
    Run(CL_Menu_Port_SpeedHigh, 1, CellKey::Enter);
    EXPECT_EQ(settings.comPort, 3);
    EXPECT_EQ(settings.comSpeedHigh, 1);
    // One SettingsChanged event is posted for each executed setting.
    EXPECT_EQ(bench.EventsOf(ev::SettingsChanged).size(), 2u) << "menu and toolbar follow";
    EXPECT_FALSE(Flag(CL_Menu_Port_Usb, 0, MenuFlag::Checked));
    settings.comPort = 7;
    EXPECT_TRUE(Flag(CL_Menu_Port_Usb, 0, MenuFlag::Checked)) << "a port past the listed four";

    settings.toolbarVisible = 1;
    EXPECT_TRUE(Flag(CL_Menu_View_ToolBar, 0, MenuFlag::Checked));
    Run(CL_Menu_View_ToolBar, 0, CellKey::Enter);
    // Executing the toolbar item flips toolbarVisible from 1 to 0.
    EXPECT_EQ(settings.toolbarVisible, 0);
}

// View › Show unavailable settings: off at first, each choice switches it and has the page
// shown again; the toolbar's switch is left alone.
TEST_F(CommandCells, ShowUnavailableSettingsSwitchesAndShowsThePageAgain)
{
    settings.toolbarVisible = 1;
    const struct {
        const char* name;
        int before;
        int after;
    } cases[] = {{"on", 0, 1}, {"off again", 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Argument 1 of the toolbar cell selects the unavailable-settings switch instead of the
        // toolbar's. The cases run in order, so the second one starts from the state the first
        // left.
        EXPECT_EQ(Flag(CL_Menu_View_ToolBar, 1, MenuFlag::Checked), c.before != 0);
        Run(CL_Menu_View_ToolBar, 1, CellKey::Enter);
        EXPECT_EQ(settings.showUnavailable, c.after);
        // Each switch also asks the controller to show the page again.
        EXPECT_EQ(commands.calls.back(), "page option");
        EXPECT_EQ(settings.toolbarVisible, 1);
    }
}

TEST_F(CommandCells, RecentItemsNameTheirFileAndHideWithoutOne)
{
    settings.recent.AddFront("/elsewhere/b.icf");
    // AddFront puts the newest file first, so a.icf, added last, is index 0 and captioned "&1".
    settings.recent.AddFront("/home/user/radios/a.icf");
    cmcCellObj first = Run(CL_Menu_File_Recent, 0, CellKey::None);
    EXPECT_TRUE(first.look.Flag(MenuFlag::OwnCaption));
    EXPECT_FALSE(first.look.Flag(MenuFlag::Hidden));
    EXPECT_EQ(first.displayText, "&1 a.icf") << "inside the default folder, the name alone";
    EXPECT_EQ(Run(CL_Menu_File_Recent, 1, CellKey::None).displayText, "&2 /elsewhere/b.icf");
    // Index 2 is past the two files, so that item is hidden.
    EXPECT_TRUE(Run(CL_Menu_File_Recent, 2, CellKey::None).look.Flag(MenuFlag::Hidden));
}

TEST_F(CommandCells, RecentItemsOfAnEmptyListAndNamesWithAmpersands)
{
    const struct {
        const char* name;
        std::vector<std::string> files;  // most recent last
        int index;
        bool disabled;
        bool hidden;
        bool ownCaption;
        std::string caption;
    } cases[] = {
        {"an empty list shows its first item disabled", {}, 0, true, false, false, "Recent 1"},
        {"an empty list hides the others", {}, 1, true, true, false, "Recent 2"},
        {"an ampersand in a name is doubled", {"/home/user/radios/R&D.icf"}, 0, false, false, true, "&1 R&&D.icf"},
        {"every ampersand of a path", {"/a&b/c&&d.icf"}, 0, false, false, true, "&1 /a&&b/c&&&&d.icf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from an empty list; the files are then added in listed order.
        settings.recent.Clear();
        for (const std::string& file : c.files)
            settings.recent.AddFront(file);
        cmcCellObj cell = CellTestBench::Cell(CT_Null, CL_Menu_File_Recent, c.index);
        // The preset caption stays when the list is empty, so the expected "Recent N" is the text
        // set here.
        cell.displayText = "Recent " + std::to_string(c.index + 1);
        cmcCellCapsule capsule;
        capsule.cell = &cell;
        HandleCell(nullptr, capsule, 0);
        EXPECT_EQ(cell.look.Flag(MenuFlag::Disabled), c.disabled);
        EXPECT_EQ(cell.look.Flag(MenuFlag::Hidden), c.hidden);
        EXPECT_EQ(cell.look.Flag(MenuFlag::OwnCaption), c.ownCaption);
        // Every ampersand is doubled, so "c&&d" becomes "c&&&&d" and the accelerator "&1" alone
        // remains single.
        EXPECT_EQ(cell.displayText, c.caption);
    }
}

TEST_F(CommandCells, PrintCurrentIsDisabledWithoutAPageThatPrints)
{
    for (const bool prints : {true, false}) {
        commands.pagePrints = prints;
        // Print current is disabled exactly when the controller says the current page does not
        // print.
        EXPECT_EQ(Flag(CL_Menu_File_Print_Current, 0, MenuFlag::Disabled), !prints) << prints;
    }
    // Print all stays enabled whatever the page.
    EXPECT_FALSE(Flag(CL_Menu_File_Print_All, 0, MenuFlag::Disabled));
    Run(CL_Menu_File_Print_Current, 0, CellKey::Enter);
    EXPECT_EQ(commands.calls.back(), "print");
}

TEST_F(CommandCells, TopPageNameEditItemAboutAndMissingHelp)
{
    Run(CL_TopPage_Name, 0, CellKey::None);
    EXPECT_EQ(shownText, "RT5064N Radio Programmer");

    Run(CL_Menu_Edit_Top, 0, CellKey::None);
    Run(CL_Help_About, 0, CellKey::Enter);
    // Events are delivered only after dispatch periods pass on the bench's time, so the event
    // checks follow the Advance.
    bench.time.Advance(2 * cmcEvMan::DispatchPeriodMs);
    ASSERT_EQ(bench.EventsOf(ev::FillMenuItem).size(), 1u);
    EXPECT_EQ(bench.EventsOf(ev::FillMenuItem)[0].Text(), "GI_PMenu_NoItem");
    EXPECT_EQ(bench.EventsOf(ev::ShowAbout).size(), 1u);

    Run(CL_Help_Popup, 0, CellKey::Enter);
    cmcGTex& lang = bench.language.store();
    EXPECT_EQ(bench.StatusTexts(), (std::vector<std::string>{lang.Line("GI_Bottom_NotConnected", 1)}));
}

// The values of the events with this code, in order.
std::vector<std::intptr_t> Values(const CellTestBench& bench, ev::Code code)
{
    std::vector<std::intptr_t> values;
    for (const cmcEvent& event : bench.EventsOf(code))
        values.push_back(event.value);
    return values;
}

TEST_F(CommandCells, ViewItemsTogglePanesCheckedWhileTheirViewIsOn)
{
    // The help pane starts as shown, and a bank page is current so the channel pane can be shown
    // on it.
    settings.pHelpView = 1;
    settings.bankPageShowing = true;
    ASSERT_TRUE(Flag(CL_Menu_View_HelpWin, 0, MenuFlag::Checked));
    ASSERT_FALSE(Flag(CL_Menu_View_MchWin, 0, MenuFlag::Checked));

    Run(CL_Menu_View_MchWin, 0, CellKey::Enter);
    Run(CL_Menu_View_HelpWin, 0, CellKey::Enter);
    // Both toggles post events, which are counted only after the bench has dispatched them.
    bench.time.Advance(2 * cmcEvMan::DispatchPeriodMs);
    EXPECT_TRUE(Flag(CL_Menu_View_MchWin, 0, MenuFlag::Checked));
    EXPECT_FALSE(Flag(CL_Menu_View_HelpWin, 0, MenuFlag::Checked));
    EXPECT_TRUE(settings.mchWindowOpened);
    EXPECT_EQ(Values(bench, ev::MchWindowOpenClose), std::vector<std::intptr_t>{0}) << "opened";
    EXPECT_EQ(Values(bench, ev::MchPaneShowHide), std::vector<std::intptr_t>{1}) << "shown on a bank page";
    EXPECT_EQ(bench.EventsOf(ev::HelpPaneClose).size(), 1u);
    EXPECT_EQ(bench.EventsOf(ev::SettingsChanged).size(), 2u) << "menus and panes follow";

    Run(CL_Menu_View_MchWin, 0, CellKey::Enter);
    Run(CL_Menu_View_HelpWin, 0, CellKey::Enter);
    bench.time.Advance(2 * cmcEvMan::DispatchPeriodMs);
    EXPECT_EQ(settings.mchView, 0);
    EXPECT_FALSE(settings.mchWindowOpened);
    // The second toggle closes the channel window, so 1 is appended after the earlier 0.
    EXPECT_EQ(Values(bench, ev::MchWindowOpenClose), (std::vector<std::intptr_t>{0, 1})) << "closed";
    // Toggling help twice leaves pHelpView at 1, and the second toggle reopens the pane.
    EXPECT_EQ(settings.pHelpView, 1);
    EXPECT_EQ(Values(bench, ev::HelpPaneOpenClose), std::vector<std::intptr_t>{0});
    EXPECT_TRUE(settings.helpPaneOpened);
}

// Records which cells were asked for context help and counts page-help requests; FollowCell does
// nothing here.
struct RecordingHelp final : CellHelp {
    void ShowContextHelp(const cmcCellObj& cell) override { cells.push_back(cell.cell); }
    void ShowPageHelp() override { ++pages; }
    void FollowCell(const cmcCellObj&) override {}
    std::vector<std::uint32_t> cells;
    int pages = 0;
};

// The Help command chosen with `parent` as the focused cell's capsule (nullptr: no cell has the
// focus); what the help was asked to show.
RecordingHelp ChooseContextHelp(CellTestBench& bench, cmcCellCapsule* parent)
{
    RecordingHelp help;
    bench.services.help = &help;
    bench.Reinstall();
    cmcCellObj item = CellTestBench::Cell(CT_Null, CL_Help_Popup);
    cmcCellCapsule capsule;
    capsule.cell = &item;
    // The parent capsule stands for the cell that has the focus; a null parent means no cell has
    // it.
    capsule.parent = parent;
    capsule.key = CellKey::Enter;
    HandleCell(nullptr, capsule, 0);
    bench.services.help = nullptr;
    bench.Reinstall();
    return help;
}

TEST_F(CommandCells, ContextHelpIsForTheFocusedCell)
{
    cmcCellObj focused = CellTestBench::Cell(CT_Null, CL_TopPage_Name);
    cmcCellCapsule parent;
    parent.cell = &focused;
    const RecordingHelp help = ChooseContextHelp(bench, &parent);
    // Help is asked for the focused cell's id once, and the page's help is not asked for.
    EXPECT_EQ(help.cells, std::vector<std::uint32_t>{CL_TopPage_Name});
    EXPECT_EQ(help.pages, 0);
}

TEST_F(CommandCells, ContextHelpWithoutAFocusedCellIsThePagesHelp)
{
    const RecordingHelp help = ChooseContextHelp(bench, nullptr);
    EXPECT_TRUE(help.cells.empty());
    // Without a focused cell, the page's help is shown exactly once.
    EXPECT_EQ(help.pages, 1);
    EXPECT_TRUE(bench.StatusTexts().empty()) << "nothing is reported as missing";
}

} // namespace
