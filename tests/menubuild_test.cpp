/*
 * Exercises the menu and toolbar builders: cmcMenuTree turns the indented '+' lines of a text
 * store's menu body into a tree of MenuNode items whose cells share a basic cell, while separate
 * helpers split line levels, parse shortcut texts, assign access letters, strip them for hints and
 * read toolbar layouts. Item states and commands are checked through the global MenuStates record
 * and a CellTestBench, whose event listener plays the sheet that answers which cell has the focus.
 * Shared menus come from MenuFixtureStore, and BodyStore builds bodies of other shapes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cells/cmcCellObj.h"
#include "sheets/FocusedCellQuery.h"
#include "sheets/MenuAccelerators.h"
#include "sheets/MenuBody.h"
#include "sheets/MenuItemState.h"
#include "sheets/MenuShortcut.h"
#include "sheets/ToolbarLayout.h"
#include "sheets/cmcMenuTree.h"
#include "support/CellTestBench.h"
#include "support/MenuFixture.h"

namespace {

// Only the direct children, in order; deeper levels are compared by calling it again on a child.
std::vector<std::string> Captions(const MenuNode& parent)
{
    std::vector<std::string> captions;
    for (const auto& child : parent.children)
        captions.push_back(child->caption);
    return captions;
}

// A menu body of its own, for shapes the fixture does not have.
struct BodyStore {
    explicit BodyStore(std::vector<const char*> body)
    {
        // The body is framed like a fixture menu: a basic cell section with its one cell line, the
        // body header, the given lines, and the end marker.
        lines = {"#M_BasicCell", "{(%CT_PopupMenu.)}", "#M_Body"};
        lines.insert(lines.end(), body.begin(), body.end());
        lines.push_back("#End_Of_Ovl");
        // The null pointer ends the list handed to SetLines.
        lines.push_back(nullptr);
        store.SetLines(lines.data());
    }
    std::vector<const char*> lines;
    cmcGTex store;
};

} // namespace

TEST(MenuTree, LevelsOpenAndCloseSubmenus)
{
    // Levels 0, 1, 1, 0: the two indented lines become A's children and B opens no submenu.
    BodyStore levels0110({"+A", " +A1", " +A2", "+B"});
    cmcMenuTree tree;
    cmcMenuTree::Fill(tree.Root(), levels0110.store, "M", nullptr, {});
    ASSERT_EQ(Captions(tree.Root()), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Captions(*tree.Root().children[0]), (std::vector<std::string>{"A1", "A2"}));
    EXPECT_TRUE(tree.Root().children[1]->children.empty());

    // Three levels deep and back; a first line deeper than later ones does not lose them.
    BodyStore deep({" +X", "  +X1", "   +X11", "  +X2", "+Y"});
    cmcMenuTree deepTree;
    cmcMenuTree::Fill(deepTree.Root(), deep.store, "M", nullptr, {});
    ASSERT_EQ(Captions(deepTree.Root()), (std::vector<std::string>{"X", "Y"}));
    // X sits at the root although its line has level 1, and the level 2 and level 3 lines nest
    // under it in turn.
    const MenuNode& x = *deepTree.Root().children[0];
    ASSERT_EQ(Captions(x), (std::vector<std::string>{"X1", "X2"}));
    EXPECT_EQ(Captions(*x.children[0]), (std::vector<std::string>{"X11"}));
}

TEST(MenuTree, ItemsTakeTheirCellsFromTheBasicCell)
{
    MenuFixtureStore fixture;
    cmcMenuTree tree;
    int owner = 0;
    // The owner pointer is stored in the items built, as save shows below.
    cmcMenuTree::Fill(tree.Root(), fixture.store, MenuKeys::Main, &owner, {});
    ASSERT_EQ(Captions(tree.Root()), (std::vector<std::string>{"File", "Edit", "View"}));
    // The blank line in the body makes no item; the separator is an item.
    const MenuNode& file = *tree.Root().children[0];
    ASSERT_EQ(Captions(file), (std::vector<std::string>{"New", "Save", "-", "Recent", "Exit"}));
    EXPECT_TRUE(file.children[2]->IsSeparator());

    const MenuNode& save = *file.children[1];
    EXPECT_EQ(save.cell->category, CT_Null); // from the basic cell
    // Cell number and argument text come from the item's own line, while the category comes from
    // the shared basic cell the item points to as its model.
    EXPECT_EQ(save.cell->cell, CL_Menu_File_Save);
    EXPECT_EQ(save.cell->argumentText, "Ctrl+S");
    EXPECT_EQ(save.cell->model, tree.Root().basicCell.get());
    EXPECT_EQ(save.owner, &owner);
    EXPECT_TRUE(file.children[4]->cell->argumentText.empty()); // "Exit" has no shortcut
    // A heading that only opens a submenu has no cell number of its own.
    EXPECT_EQ(file.cell->cell, CellNone);

    EXPECT_EQ(tree.FindByCell(CL_Menu_View_FontSize)->cell->argument, 80); // the first, depth first
    // FindByCell gives nullptr when no item in the tree has the cell.
    EXPECT_EQ(tree.FindByCell(CL_Menu_Clone_Read), nullptr);
}

TEST(MenuTree, AnItemIsFilledOnlyWhileEmptyAndDetachedWhole)
{
    MenuFixtureStore fixture;
    cmcMenuTree tree;
    cmcMenuTree::Fill(tree.Root(), fixture.store, MenuKeys::Main, nullptr, {});
    MenuNode& edit = *tree.FindByCell(CL_Menu_Edit_Top);
    // Fill only fills an item with no children, so the second NoItem call and the RowPopup call
    // change nothing.
    cmcMenuTree::Fill(edit, fixture.store, MenuKeys::NoItem, nullptr, {});
    cmcMenuTree::Fill(edit, fixture.store, MenuKeys::NoItem, nullptr, {});
    cmcMenuTree::Fill(edit, fixture.store, MenuKeys::RowPopup, nullptr, {});
    EXPECT_EQ(Captions(edit), (std::vector<std::string>{"No item"}));

    // Detach moves the filled children and the basic cell out into a node of their own, leaving
    // the item empty and fillable again.
    const std::unique_ptr<MenuNode> old = cmcMenuTree::Detach(edit);
    EXPECT_TRUE(edit.children.empty());
    EXPECT_EQ(edit.basicCell, nullptr);
    ASSERT_EQ(old->children.size(), 1u);
    EXPECT_EQ(old->children[0]->cell->model, old->basicCell.get()); // the model went along

    cmcMenuTree::Fill(edit, fixture.store, MenuKeys::RowPopup, nullptr, {});
    EXPECT_EQ(Captions(edit), (std::vector<std::string>{"Edit...", "Copy", "Paste"}));
}

TEST(MenuTree, AnItemsOwnChildrenStayWhenItIsFilledAndEmptied)
{
    BodyStore body({"+Edit\t{(%CL_Menu_Edit_Top)}", " +Undo\t{(%CL_Menu_Edit_Undo)}", " +-", "+View"});
    MenuFixtureStore fixture;
    cmcMenuTree tree;
    cmcMenuTree::Fill(tree.Root(), body.store, "M", nullptr, {});
    MenuNode& edit = *tree.FindByCell(CL_Menu_Edit_Top);
    // fixedChildren counts the children from the item's own body lines, here Undo and the
    // separator; Fill appends after them and Detach takes away only the rest.
    EXPECT_EQ(edit.fixedChildren, 2u);
    cmcMenuTree::Fill(edit, fixture.store, MenuKeys::NoItem, nullptr, {});
    cmcMenuTree::Fill(edit, fixture.store, MenuKeys::RowPopup, nullptr, {});
    EXPECT_EQ(Captions(edit), (std::vector<std::string>{"Undo", "-", "No item"}));

    const std::unique_ptr<MenuNode> old = cmcMenuTree::Detach(edit);
    EXPECT_EQ(Captions(edit), (std::vector<std::string>{"Undo", "-"}));
    EXPECT_EQ(Captions(*old), (std::vector<std::string>{"No item"}));
    cmcMenuTree::Fill(edit, fixture.store, MenuKeys::RowPopup, nullptr, {});
    EXPECT_EQ(Captions(edit), (std::vector<std::string>{"Undo", "-", "Edit...", "Copy", "Paste"}));
    EXPECT_EQ(tree.Root().fixedChildren, 0u) << "a whole menu is built again from nothing";
}

TEST(MenuTree, LineLevels)
{
    struct Case {
        const char* line;
        int level;
        const char* cellText;
    };
    // Each leading blank, space or tab, adds one level; only the first '+' after them is dropped,
    // so 'Deep+er' keeps its inner '+', and a line without '+' is level 0 with all its text.
    const Case cases[] = {
        {"+Open", 0, "Open"},        {"  +Deep+er", 2, "Deep+er"}, {"\t+Tab", 1, "Tab"},
        {"No plus", 0, "No plus"},   {"+", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const MenuLine line = SplitMenuLine(c.line);
        EXPECT_EQ(line.level, c.level);
        EXPECT_EQ(line.cellText, c.cellText);
    }
}

TEST(MenuShortcut, TextsToKeyParts)
{
    struct Case {
        const char* text;
        const char* portable; // nullptr: no shortcut
    };
    // Modifiers and key names match in any case and with blanks around '+', and come back in one
    // spelling, Enter as Return and PageDown as PgDown; function keys run F1 to F24, and in
    // 'Ctrl++' the key is '+'. A missing key, an unknown modifier or key, or empty text gives no
    // shortcut.
    const Case cases[] = {
        {"Enter", "Return"},
        {"Ctrl+C", "Ctrl+C"},
        {"ctrl+shift+del", "Ctrl+Shift+Del"},
        {"Shift+F10", "Shift+F10"},
        {"Alt+x", "Alt+X"},
        {"Ctrl++", "Ctrl++"},
        {" Ctrl + Ins ", "Ctrl+Ins"},
        {"PageDown", "PgDown"},
        {"F24", "F24"},
        {"", nullptr},
        {"Ctrl+", nullptr},
        {"Hyper+C", nullptr},
        {"Bogus", nullptr},
        {"F0", nullptr},
        {"F25", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<ShortcutParts> parts = ParseShortcutText(c.text);
        // A shortcut must parse exactly when the table gives a portable text.
        ASSERT_EQ(parts.has_value(), c.portable != nullptr);
        if (parts) {
            EXPECT_EQ(parts->PortableText(), c.portable);
        }
    }
}

TEST(MenuAccelerators, FreeLettersInOrderMarkedOnesKept)
{
    struct Case {
        const char* name;
        std::vector<std::string> captions;
        std::vector<std::string> marked;
    };
    // Each caption gets '&' before its first letter not yet taken, ignoring case; letters already
    // marked are taken first, so 'Copy' cannot have C. '&&' is a plain ampersand, '-' stays as it
    // is, a caption with no free letter stays unmarked, and a digit can serve where punctuation
    // cannot.
    const Case cases[] = {
        {"first free letter", {"Open", "Save", "Save As"}, {"&Open", "&Save", "S&ave As"}},
        {"a marked letter is taken for earlier items too", {"Copy", "&Cut"}, {"C&opy", "&Cut"}},
        {"case does not matter", {"a", "A1"}, {"&a", "A&1"}},
        {"separators and doubled ampersands", {"-", "&& more"}, {"-", "&& &more"}},
        {"no free letter", {"A", "A"}, {"&A", "A"}},
        {"punctuation only", {"...", "1"}, {"...", "&1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WithAccelerators(c.captions), c.marked);
    }
}

// MenuStates is global, so each test starts it empty; the constructor also registers the menu
// cells' behaviours and hooks AnswerFocus on the bench's events, and the destructor removes that
// hook, since AnswerFocus dereferences the fixture.
class MenuItemStateTest : public ::testing::Test {
protected:
    MenuItemStateTest()
    {
        MenuStates() = {};
        AddMenuCells(bench.behaviours);
        bench.events.AddListener(&MenuItemStateTest::AnswerFocus, this);
    }
    ~MenuItemStateTest() override { bench.events.RemoveListener(&MenuItemStateTest::AnswerFocus, this); }

    // Counts every RequestCurrentCell question, answered or not, and answers only while a focused
    // cell is set and the question is about answerFor, with that cell and focusedBank.
    static void AnswerFocus(void* context, const cmcEvent& event)
    {
        auto& test = *static_cast<MenuItemStateTest*>(context);
        if (event.code != ev::RequestCurrentCell)
            return;
        ++test.questions;
        if (test.focused && event.object == test.answerFor)
            AnswerFocusedCell(test.bench.events, *test.focused, test.focusedBank);
    }

    CellTestBench bench;
    std::optional<cmcCellObj> focused;
    std::int32_t focusedBank = 0;
    std::intptr_t answerFor = 0;
    int questions = 0;
};

TEST_F(MenuItemStateTest, FlagsComeFromTheCellAndAreClearedFirst)
{
    cmcCellObj save = CellTestBench::Cell(CT_Null, CL_Menu_File_Save);
    save.displayText = "Save";
    save.imageIndex = 3;

    // The stored flags make the item checked, hidden and disabled, and the stored caption replaces
    // the cell's text; the image index still comes from the cell itself.
    MenuStates().flags[CL_Menu_File_Save] = 0x0F;
    MenuStates().captions[CL_Menu_File_Save] = "Save all";
    MenuItemState state = QueryItemState(save, nullptr);
    EXPECT_TRUE(state.checked);
    EXPECT_FALSE(state.visible);
    EXPECT_FALSE(state.enabled);
    EXPECT_EQ(state.caption, "Save all");
    EXPECT_EQ(state.imageIndex, 3);

    // The cell answers nothing now: the old answer must not stick, and the other flags stay.
    save.look.SetFlag(5, true);
    MenuStates().flags.clear();
    state = QueryItemState(save, nullptr);
    EXPECT_FALSE(state.checked);
    EXPECT_TRUE(state.visible);
    EXPECT_TRUE(state.enabled);
    EXPECT_FALSE(state.caption.has_value());
    EXPECT_TRUE(save.look.Flag(5));
    // Two calls with key 0 are recorded over the two queries.
    EXPECT_EQ(MenuStates().CallsWithKey(0).size(), 2u);
}

TEST_F(MenuItemStateTest, ACommandActsOnACopyOfTheFocusedCell)
{
    focused = CellTestBench::Cell(CT_DTMF, CL_Dtmf_Code, 7);
    focused->displayText = "owned text";
    cmcCellObj copy = CellTestBench::Cell(CT_PopupMenu, CL_PMenu_Copy);
    // RunMenuCommand records one call; its parent argument 7 is the focused cell's argument.
    RunMenuCommand(copy);
    ASSERT_EQ(MenuStates().calls.size(), 1u);
    const MenuCellCall call = MenuStates().calls[0];
    EXPECT_EQ(call.key, 13);
    EXPECT_TRUE(call.hasParent);
    EXPECT_EQ(call.parentArgument, 7);

    focused.reset(); // no sheet answers: no parent
    RunMenuCommand(copy);
    EXPECT_FALSE(MenuStates().calls[1].hasParent);
}

TEST_F(MenuItemStateTest, TheFocusedCellIsAskedOncePerOwnerUntilForgotten)
{
    int popupOwner = 0;
    focused = CellTestBench::Cell(CT_DTMF, CL_Dtmf_Code, 2);
    focusedBank = 5;
    // EvArg turns the owner's address into the value events carry as their object, so only
    // questions about popupOwner are answered.
    answerFor = EvArg(&popupOwner);

    FocusedParent parent;
    EXPECT_EQ(parent.For(nullptr), nullptr); // the main window's items: no sheet answers
    cmcCellCapsule* capsule = parent.For(&popupOwner);
    ASSERT_NE(capsule, nullptr);
    EXPECT_NE(capsule->cell, &*focused); // a copy
    EXPECT_EQ(capsule->cell->argument, 2);
    EXPECT_EQ(capsule->bank, 5) << "the items act in the bank of the focused row";
    parent.For(&popupOwner);
    // Two questions for three calls: one for the null owner and one for popupOwner, whose repeated
    // call reused the copy it had.
    EXPECT_EQ(questions, 2);

    focused->argument = 3; // the focus moved between two refreshes
    // Forget drops the kept copy, so the next call asks again and sees the moved focus.
    parent.Forget();
    EXPECT_EQ(parent.For(&popupOwner)->cell->argument, 3);
    EXPECT_EQ(questions, 3);
}

// Entries keep the order of the toolbar lines; only buttons carry a cell, and entry 3 shows a
// button's image index and its model being the layout's basic cell.
TEST(ToolbarLayout, SeparatorsAndRowBreaksInLineOrder)
{
    MenuFixtureStore fixture;
    const ToolbarLayout layout = ReadToolbarLayout(fixture.store, MenuKeys::Toolbar);
    const std::vector<ToolKind> kinds{ToolKind::Button,    ToolKind::Button,   ToolKind::Separator,
                                      ToolKind::Button,    ToolKind::RowBreak, ToolKind::Button};
    ASSERT_EQ(layout.entries.size(), kinds.size());
    std::vector<std::uint32_t> buttons;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(layout.entries[i].kind, kinds[i]) << i;
        EXPECT_EQ(layout.entries[i].cell != nullptr, kinds[i] == ToolKind::Button) << i;
        if (layout.entries[i].cell)
            buttons.push_back(layout.entries[i].cell->cell);
    }
    EXPECT_EQ(buttons, (std::vector<std::uint32_t>{CL_Menu_File_New, CL_Menu_File_Open, CL_Menu_File_Save,
                                                   CL_Menu_Clone_Read}));
    EXPECT_EQ(layout.entries[3].cell->imageIndex, 2);
    EXPECT_EQ(layout.entries[3].cell->model, layout.basicCell.get());
}

TEST(MenuCaptions, AHintShowsTheCaptionWithoutItsAccessKey)
{
    // A single '&' is removed, '&&' becomes one '&', and a '&' at the end is dropped; so '&&&Both'
    // yields '&' from the pair and 'B' from the marked letter.
    const struct {
        const char* caption;
        const char* hint;
    } cases[] = {
        {"&Undo: 1-  3 / Name", "Undo: 1-  3 / Name"},
        {"Save &as...", "Save as..."},
        {"Undo: R&&D bank", "Undo: R&D bank"},
        {"&&&Both", "&Both"},
        {"Ends with &", "Ends with "},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithoutAccessKey(c.caption), c.hint) << c.caption;
}
