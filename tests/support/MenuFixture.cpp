#include "support/MenuFixture.h"

#include "base/Globals.h"
#include "base/cmcEvMan.h"
#include "cells/cmcCellObj.h"
#include "model/CellBehaviours.h"
#include "model/CellRequest.h"

namespace {

// "New" and "Toolbar" share Ctrl+N, so a test can see which of the two keys wins. "Open" and
// "Read" appear only on the toolbar.
const char* const Lines[] = {
    "#GI_Menu_Test_BasicCell",
    "{(%CT_Null.)}",
    "#GI_Menu_Test_Body",
    "+File",
    " +New\t{(%CL_Menu_File_New:Ctrl+N)}",
    " +Save\t{(%CL_Menu_File_Save:Ctrl+S)}",
    " +-",
    "",
    " +Recent\t{(%CL_Menu_File_Recent[0])}",
    " +Exit\t{(%CL_Menu_File_Exit)}",
    "+Edit\t{(%CL_Menu_Edit_Top)}",
    "+View",
    " +Toolbar\t{(%CL_Menu_View_ToolBar:Ctrl+N)}", // the key of "New" again
    " +Font size",
    "  +Small\t{(%CL_Menu_View_FontSize[80])}",
    "  +Large\t{(%CL_Menu_View_FontSize[100])}",
    "#GI_PMenu_NoItem_BasicCell",
    "{(%CT_PopupMenu.)}",
    "#GI_PMenu_NoItem_Body",
    "+No item\t{(%CL_PMenu_NoItem)}",
    "#GI_PMenu_Row_BasicCell",
    "{(%CT_PopupMenu.)}",
    "#GI_PMenu_Row_Body",
    "+Edit...\t{(%CL_PMenu_Edit:Enter)}",
    "+Copy\t{(%CL_PMenu_Copy:Ctrl+C)}",
    "+Paste\t{(%CL_PMenu_Paste:Ctrl+V)}",
    "#GI_ToolBar_Test_BasicCell",
    "{(%CT_Null.)}",
    "#GI_ToolBar_Test_Body",
    "New{(%CL_Menu_File_New)(ImageIndex=0)}",
    "Open{(%CL_Menu_File_Open)(ImageIndex=1)}",
    "-",
    "Save{(%CL_Menu_File_Save)(ImageIndex=2)}",
    "/",
    "Read{(%CL_Menu_Clone_Read)(ImageIndex=7)}",
    "#End_Of_Ovl",
    nullptr,
};

void StandInCell(CellRequest& request)
{
    MenuCellStates& states = MenuStates();
    cmcCellObj& cell = request.cell;
    const cmcCellCapsule* parent = request.capsule.parent;
    const bool hasParent = parent && parent->cell;
    // Every call is recorded before the states are applied, so a cell with no configured state
    // still appears in calls.
    states.calls.push_back({cell.cell, cell.argument, request.key, hasParent, hasParent ? parent->cell->argument : 0,
                            request.bank});
    // Configured flags are ORed into the cell's own flags, never put in their place.
    if (const auto found = states.flags.find(cell.cell); found != states.flags.end())
        cell.look.flags |= found->second;
    if (const auto found = states.captions.find(cell.cell); found != states.captions.end())
        cell.displayText = found->second;
    // Only a request with key 0 on the Edit top item posts this event, which names the NoItem
    // popup.
    if (cell.cell == CL_Menu_Edit_Top && request.key == 0)
        Globals::EvMan().PostText(ev::FillMenuItem, 0, CL_Menu_Edit_Top, MenuKeys::NoItem);
}

} // namespace

MenuFixtureStore::MenuFixtureStore() { store.SetLines(Lines); }

std::vector<MenuCellCall> MenuCellStates::CallsWithKey(std::int32_t key) const
{
    std::vector<MenuCellCall> found;
    // Keeps the calls in the order they were received.
    for (const MenuCellCall& call : calls)
        if (call.key == key)
            found.push_back(call);
    return found;
}

MenuCellStates& MenuStates()
{
    static MenuCellStates states;
    return states;
}

void AddMenuCells(CellBehaviours& behaviours)
{
    behaviours.Add({CL_Menu_File_New, CL_Menu_File_Open, CL_Menu_File_Save, CL_Menu_File_Recent, CL_Menu_File_Exit,
                    CL_Menu_Edit_Top, CL_Menu_View_ToolBar, CL_Menu_View_FontSize, CL_Menu_Clone_Read, CL_PMenu_NoItem,
                    CL_PMenu_Edit, CL_PMenu_Copy, CL_PMenu_Paste},
                   StandInCell);
}
