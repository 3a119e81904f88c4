/*
 * Tests the menu layer built from a store of menu cells: the main menu bar, a popup menu for the
 * focused sheet cell, and a toolbar. Each test gets a fixture that clears the shared MenuStates
 * record, registers the menu cells and builds and refreshes the main menu from MenuFixtureStore.
 * In MenuStates the tests set the flags and captions the cells report, and they read back the
 * calls those cells received. Tests then send refresh events, dispatch posted work, press keys and
 * trigger items, and compare captions, states and recorded calls. StandInSheet plays the sheet
 * behind a popup menu and records each command with the focused cell's argument.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "cells/cmcCellObj.h"
#include "sheets/ui/cuiCellPopupMenu.h"
#include "sheets/ui/cuiMenu.h"
#include "sheets/ui/cuiToolBar.h"
#include "support/CellTestBench.h"
#include "support/MenuFixture.h"

// Readable failure messages for captions.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// Bits of a menu cell's reported state, combined in MenuStates().flags; each is its own power of
// two, so a cell can report several at once, e.g. Checked | Disabled = 5.
constexpr std::uint8_t Checked = 1;
constexpr std::uint8_t Hidden = 2;
constexpr std::uint8_t Disabled = 4;
constexpr std::uint8_t Renamed = 8;

// The caption an item shows, without accelerator marks and shortcut column.
QString Plain(const QAction* action)
{
    // Keeps only the text before the first tab, so "Toolbar\tCtrl+N" gives "Toolbar"; a caption
    // without a tab comes back whole.
    QString text = action->text().section('\t', 0, 0);
    // Drops every '&', so "&Save" compares equal to "Save".
    return text.remove('&');
}

// Searches only the direct actions of menu, not its submenus, and returns the first whose plain
// caption matches; null when none does.
QAction* Item(QWidget* menu, const QString& caption)
{
    for (QAction* action : menu->actions())
        if (Plain(action) == caption)
            return action;
    return nullptr;
}

// Null both when no item has the caption and when the item found has no submenu.
QMenu* Submenu(QWidget* menu, const QString& caption)
{
    QAction* action = Item(menu, caption);
    return action ? action->menu() : nullptr;
}

// Separators appear as "-", so one list comparison checks their positions too.
QStringList Captions(QWidget* menu)
{
    QStringList captions;
    for (QAction* action : menu->actions())
        captions << (action->isSeparator() ? QString("-") : Plain(action));
    return captions;
}

// Counts recursively through every submenu, so items added at any depth change the total.
int CountActions(QWidget* menu)
{
    int count = 0;
    for (QAction* action : menu->actions()) {
        ++count;
        if (action->menu())
            count += CountActions(action->menu());
    }
    return count;
}

// A sheet as its popup menu sees it: a focused cell, and what it was asked to do with it.
struct StandInSheet final : PopupMenuHost {
    const cmcCellObj* FocusedCell() const override { return &focused; }
    std::int32_t Bank() const override { return bank; }
    void ActOnFocusedCell(std::int32_t command) override
    {
        // The focused cell's argument is stored as the row, so each trigger can be checked against
        // the row that was focused at that moment.
        acts.emplace_back(command, focused.argument);
        // Runs after the command is recorded, letting a test move the focus from inside an item's
        // handler.
        if (onAct)
            onAct();
    }

    cmcCellObj focused;
    std::int32_t bank = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> acts; // command, row
    std::function<void()> onAct;
};

class Menus : public ::testing::Test {
protected:
    // One QApplication serves the whole suite; argc and argv are static because QApplication keeps
    // references to them for its lifetime.
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "menus_test";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
    }
    static void TearDownTestSuite() { delete app_; }

    Menus()
    {
        // MenuStates outlives each test, so it is reset before the cells are registered and the
        // menu is built.
        MenuStates() = {};
        // The menu cells must be known to the bench before the main menu is built from the store
        // and refreshed.
        AddMenuCells(bench.behaviours);
        main.Build();
        main.Refresh();
        // Argument 3 is the row the popup tests expect to reach ActOnFocusedCell and the parent
        // argument of item queries.
        sheet.focused = CellTestBench::Cell(CT_DTMF, CL_Dtmf_Code, 3);
        // Chooses the row popup, whose items the tests expect to be Edit..., Copy and Paste.
        sheet.focused.popupMenu = MenuKeys::RowPopup;
    }
    // Runs deferred deletions while the window and menus still exist, so objects a test scheduled
    // with deleteLater are not left behind.
    ~Menus() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Delivers what was posted, as the event manager's 10 ms task does.
    void Dispatch() { bench.time.Advance(cmcEvMan::DispatchPeriodMs); }

    void ShowActive()
    {
        // Window shortcuts fire only in the active window, so key tests show and activate it
        // first.
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Looks the Edit menu up afresh on every call, by its plain caption on the menu bar.
    QMenu* Edit() { return Submenu(window.menuBar(), "Edit"); }

    static QApplication* app_;
    CellTestBench bench;
    MenuFixtureStore fixture;
    QMainWindow window;
    // Built on the window's own menu bar from the fixture's store; MenuKeys::Main picks the menu
    // tree.
    cuiMenu main{&window, window.menuBar(), fixture.store, MenuKeys::Main};
    StandInSheet sheet;
};

QApplication* Menus::app_ = nullptr;

} // namespace

TEST_F(Menus, NestedLevelsBecomeSubmenus)
{
    QMenuBar* bar = window.menuBar();
    EXPECT_EQ(Captions(bar), (QStringList{"File", "Edit", "View"}));
    QMenu* file = Submenu(bar, "File");
    ASSERT_NE(file, nullptr);
    // The separator holds index 2 between Save and Recent, so later indexes count it.
    EXPECT_EQ(Captions(file), (QStringList{"New", "Save", "-", "Recent", "Exit"}));
    EXPECT_TRUE(file->actions()[2]->isSeparator());
    QMenu* fontSize = Submenu(Submenu(bar, "View"), "Font size");
    ASSERT_NE(fontSize, nullptr);
    EXPECT_EQ(Captions(fontSize), (QStringList{"Small", "Large"}));
    // Accelerator letters are given where the overlay gives none.
    EXPECT_EQ(file->actions()[1]->text(), "&Save");
    // The shortcut becomes a real key sequence on the action; Exit has none.
    EXPECT_EQ(Item(file, "Save")->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_TRUE(Item(file, "Exit")->shortcut().isEmpty());
}

TEST_F(Menus, ShortcutsRunTheirCells)
{
    ShowActive();
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    // Two presses must give two calls with key 13, in the order pressed.
    const std::vector<MenuCellCall> runs = MenuStates().CallsWithKey(13);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].cell, CL_Menu_File_Save);
    EXPECT_EQ(runs[1].cell, CL_Menu_File_New);

    // A key given twice stays with the first item; the second only shows it.
    QAction* toolbarItem = Item(Submenu(window.menuBar(), "View"), "Toolbar");
    EXPECT_TRUE(toolbarItem->shortcut().isEmpty());
    // The key still appears as text after a tab in the caption.
    EXPECT_TRUE(toolbarItem->text().endsWith("\tCtrl+N"));
}

TEST_F(Menus, ARefreshShowsWhatTheCellsReport)
{
    QMenu* file = Submenu(window.menuBar(), "File");
    QMenu* view = Submenu(window.menuBar(), "View");
    // Each cell reports one state bit; Renamed makes Recent show its caption from
    // MenuStates().captions.
    MenuStates().flags = {{CL_Menu_File_Save, Hidden}, {CL_Menu_File_New, Disabled},
                          {CL_Menu_View_ToolBar, Checked}, {CL_Menu_File_Recent, Renamed}};
    MenuStates().captions[CL_Menu_File_Recent] = "&1 radio.icf";
    // The states apply as soon as RefreshMenu is sent; no dispatch comes before the checks.
    bench.events.Send(ev::RefreshMenu);
    EXPECT_FALSE(Item(file, "Save")->isVisible());
    EXPECT_FALSE(Item(file, "New")->isEnabled());
    EXPECT_TRUE(Item(view, "Toolbar")->isChecked());
    // Index 3 is Recent, counting the separator at 2; the new caption is used as given,
    // accelerator mark included.
    EXPECT_EQ(file->actions()[3]->text(), "&1 radio.icf");
    EXPECT_TRUE(Item(file, "Exit")->isEnabled());

    // With no flags left, every state returns to its default on the next refresh.
    MenuStates().flags.clear();
    bench.events.Send(ev::RefreshMenu);
    EXPECT_TRUE(Item(file, "Save")->isVisible());
    EXPECT_TRUE(Item(file, "New")->isEnabled());
    EXPECT_FALSE(Item(view, "Toolbar")->isChecked());
    EXPECT_EQ(file->actions()[3]->text(), "&1 radio.icf"); // a caption stays until renamed again
}

TEST_F(Menus, AHundredRefreshesLeaveTheMenusTheSameSize)
{
    // The Edit menu's top item offers its placeholder on every refresh.
    Dispatch();
    ASSERT_EQ(Captions(Edit()), QStringList{"No item"});
    // Counts actions in every menu, so any item left over from a refresh changes the total.
    const int size = CountActions(window.menuBar());
    // Each round sends a refresh and dispatches, so both the immediate and the posted work repeat
    // 100 times.
    for (int i = 0; i < 100; ++i) {
        bench.events.Send(ev::RefreshMenu);
        Dispatch();
    }
    EXPECT_EQ(CountActions(window.menuBar()), size);
    EXPECT_EQ(Captions(Edit()), QStringList{"No item"});
}

TEST_F(Menus, TheEditMenuMirrorsThePopupOfTheFocusedCell)
{
    // Made before the first dispatch, so the Edit menu starts with the placeholder.
    cuiCellPopupMenu popup(&window, sheet, fixture.store);
    Dispatch(); // the placeholder first
    popup.FocusedCellChanged(true);
    // The Edit mirror appears only once the posted work is dispatched.
    Dispatch();
    ASSERT_EQ(Captions(Edit()), (QStringList{"Edit...", "Copy", "Paste"}));
    EXPECT_EQ(Captions(&popup.Menu()), (QStringList{"Edit...", "Copy", "Paste"}));

    // Items of the mirror are asked for their state on the focused row, in the sheet's bank.
    sheet.bank = 6;
    // Earlier calls are cleared so that only this refresh's queries are examined.
    MenuStates().calls.clear();
    bench.events.Send(ev::RefreshMenu);
    bool copyAsked = false;
    for (const MenuCellCall& call : MenuStates().CallsWithKey(0))
        if (call.cell == CL_PMenu_Copy) {
            copyAsked = true;
            EXPECT_TRUE(call.hasParent);
            EXPECT_EQ(call.parentArgument, 3);
            EXPECT_EQ(call.bank, 6);
        }
    // Fails when the loop found no Copy query at all, which would otherwise pass silently.
    EXPECT_TRUE(copyAsked);

    // Copy from the Edit menu acts on the focused row exactly as from the popup menu.
    Item(Edit(), "Copy")->trigger();
    Item(&popup.Menu(), "Copy")->trigger();
    const std::pair<std::int32_t, std::int32_t> copyRow3{CL_PMenu_Copy, 3};
    // Both triggers record Copy on row 3.
    EXPECT_EQ(sheet.acts, (std::vector{copyRow3, copyRow3}));

    // One item claims a key; the hidden popup menu never makes it ambiguous.
    ShowActive();
    sheet.acts.clear();
    // Ctrl+C reaches exactly one action, although the popup's Copy carries the same key.
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(sheet.acts, std::vector{copyRow3});
    // "Enter" is either Enter key.
    sheet.acts.clear();
    // Return and keypad Enter each run Edit on row 3.
    QTest::keyClick(&window, Qt::Key_Return);
    QTest::keyClick(&window, Qt::Key_Enter, Qt::KeypadModifier);
    const std::pair<std::int32_t, std::int32_t> editRow3{CL_PMenu_Edit, 3};
    EXPECT_EQ(sheet.acts, (std::vector{editRow3, editRow3}));

    // Moving to a cell with the same key rebuilds nothing; opening the menu asks about the new row.
    QAction* before = Item(Edit(), "Copy");
    sheet.focused.argument = 4;
    popup.FocusedCellChanged(false);
    EXPECT_EQ(Item(Edit(), "Copy"), before);
    MenuStates().calls.clear();
    // Opening the menu makes its items be queried again; the last query carries row 4.
    Edit()->popup(window.mapToGlobal(QPoint(0, 0)));
    Edit()->hide();
    const std::vector<MenuCellCall> asked = MenuStates().CallsWithKey(0);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().parentArgument, 4);

    // Losing focus empties the popup; the placeholder returns after the dispatch.
    popup.FocusLost();
    Dispatch();
    EXPECT_EQ(Captions(Edit()), QStringList{"No item"});
    EXPECT_TRUE(Captions(&popup.Menu()).isEmpty());
}

TEST_F(Menus, AnItemMayRebuildItsOwnMenu)
{
    cuiCellPopupMenu popup(&window, sheet, fixture.store);
    popup.FocusedCellChanged(true);
    // Acting moves the focus to a cell with another popup menu while the item's handler runs.
    sheet.onAct = [&] {
        sheet.focused.popupMenu = MenuKeys::NoItem;
        popup.FocusedCellChanged(false);
    };
    Item(Edit(), "Paste")->trigger();
    EXPECT_EQ(Captions(Edit()), QStringList{"No item"});
    // After the deferred deletions run, the placeholder must still show, and Paste must have acted
    // only once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Captions(Edit()), QStringList{"No item"});
    EXPECT_EQ(sheet.acts.size(), 1u);
}

TEST_F(Menus, APopupMenuIsShownWithoutWaitingForIt)
{
    cuiCellPopupMenu popup(&window, sheet, fixture.store);
    popup.FocusedCellChanged(true);
    ShowActive();
    // Set after the popup was built, so Paste shows disabled only because Show refreshes before
    // opening.
    MenuStates().flags[CL_PMenu_Paste] = Disabled;
    popup.Show(window.mapToGlobal(QPoint(10, 10)));
    // Back here with the menu open: timer tasks keep running meanwhile.
    EXPECT_TRUE(popup.Menu().isVisible());
    EXPECT_FALSE(Item(&popup.Menu(), "Paste")->isEnabled()); // refreshed before showing
    // Closed so that the fixture can tear down.
    popup.Menu().hide();
}

TEST_F(Menus, APopupMenuWhoseGridWentFirstIsHarmless)
{
    // The grid is the popup's parent and is deleted while the popup object still lives.
    auto* grid = new QWidget(&window);
    {
        cuiCellPopupMenu popup(grid, sheet, fixture.store);
        popup.FocusedCellChanged(true);
        delete grid; // takes the popup menu with it
        // Show, a refresh and a trigger must all be harmless after the grid is gone; the trigger
        // still reaches the sheet once.
        popup.Show(QPoint(10, 10));
        bench.events.Send(ev::RefreshMenu);
        Item(Edit(), "Copy")->trigger();
    }
    // With the popup object destroyed, the dispatch restores the Edit placeholder.
    Dispatch();
    EXPECT_EQ(Captions(Edit()), QStringList{"No item"});
    EXPECT_EQ(sheet.acts.size(), 1u);
}

TEST_F(Menus, ToolbarRowsSeparatorsAndHeldDownButtons)
{
    // Eight empty icons serve as the image list.
    const QList<QIcon> images(8);
    // Read by the toolbar through the pointer on each refresh: 1 shows it, 0 hides it.
    int visible = 1;
    cuiToolBar toolbar(nullptr, fixture.store, MenuKeys::Toolbar, images, &visible);
    toolbar.Build();
    toolbar.show();
    ASSERT_EQ(toolbar.Rows().size(), 2u);
    QToolBar* first = toolbar.Rows()[0];
    const QList<QAction*> firstRow = first->actions();
    ASSERT_EQ(firstRow.size(), 4); // New, Open, gap, Save
    EXPECT_EQ(firstRow[0]->toolTip(), "New");
    EXPECT_EQ(firstRow[1]->toolTip(), "Open");
    // The gap is a widget of SeparatorWidth, not a default separator.
    EXPECT_EQ(first->widgetForAction(firstRow[2])->width(), cuiToolBar::SeparatorWidth);
    EXPECT_EQ(firstRow[3]->toolTip(), "Save");
    EXPECT_EQ(Captions(toolbar.Rows()[1]), QStringList{"Read"});

    // New is checked and Save is disabled for the next refresh.
    MenuStates().flags = {{CL_Menu_File_New, Checked}, {CL_Menu_File_Save, Disabled}};
    bench.events.Send(ev::RefreshToolbar);
    auto* newButton = qobject_cast<QToolButton*>(first->widgetForAction(firstRow[0]));
    ASSERT_NE(newButton, nullptr);
    EXPECT_TRUE(newButton->isChecked());
    // A checked button is drawn without auto-raise, so it looks held down.
    EXPECT_FALSE(newButton->autoRaise());
    EXPECT_FALSE(firstRow[3]->isEnabled());

    MenuStates().flags.clear();
    visible = 0;
    bench.events.Send(ev::RefreshToolbar);
    EXPECT_FALSE(newButton->isChecked());
    EXPECT_TRUE(firstRow[3]->isEnabled());
    EXPECT_FALSE(toolbar.isVisible()); // "Toolbar Visible" off

    visible = 1;
    bench.events.Send(ev::RefreshToolbar);
    // Clicking Open's button runs its cell once.
    QTest::mouseClick(first->widgetForAction(firstRow[1]), Qt::LeftButton);
    const std::vector<MenuCellCall> runs = MenuStates().CallsWithKey(13);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].cell, CL_Menu_File_Open);

    toolbar.Build(); // a new language: the same lines again, nothing left over
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // After the rebuild, once deferred deletion has run, only the two new rows remain.
    EXPECT_EQ(toolbar.findChildren<QToolBar*>().size(), 2);
    EXPECT_EQ(toolbar.ButtonActions().size(), 4u);
}
