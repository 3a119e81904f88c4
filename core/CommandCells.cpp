#include "core/CommandCells.h"

#include <cstdio>

#include "base/EventNumbers.h"
#include "base/Globals.h"
#include "base/MessageBox.h"
#include "base/cmcEvMan.h"
#include "cells/cmcCellObj.h"
#include "core/LanguageCells.h"
#include "core/MainCommands.h"
#include "core/PaneEvents.h"
#include "core/StepNames.h"
#include "core/indEnviron.h"
#include "model/CellBehaviours.h"
#include "model/CellRequest.h"
#include "overlay/cmcGTex.h"
#include "platform/Cp1252Codes.h"
#include "sheets/MenuItemState.h"

namespace {

MainCommands* installed = nullptr;

// The port numbers the Port menu offers one by one; higher numbers come from the port dialog.
constexpr int LastListedPort = 4;
// The argument of the View item that shows the settings this version cannot edit.
constexpr int ShowUnavailableSwitch = 1;

indEnviron& Settings() { return Globals::Environ(); }

bool Executed(const CellRequest& request) { return request.key == CellKey::Enter; }

void SetState(CellRequest& request, bool checked, bool disabled = false)
{
    request.cell.look.SetFlag(MenuFlag::Checked, checked);
    request.cell.look.SetFlag(MenuFlag::Disabled, disabled);
}

void FileCommand(CellRequest& request)
{
    if (!Executed(request))
        return;
    MainCommands& host = Commands::Host();
    switch (request.cell.cell) {
    case CL_Menu_File_New: host.NewDocument(); break;
    case CL_Menu_File_Open: host.OpenDocument(); break;
    case CL_Menu_File_Save: host.SaveDocument(false); break;
    case CL_Menu_File_SaveAs: host.SaveDocument(true); break;
    case CL_Menu_File_Compare: host.CompareWithFile(); break;
    case CL_Menu_File_ExportChannels: host.ExportChannels(); break;
    case CL_Menu_File_ImportChannels: host.ImportChannels(); break;
    case CL_Menu_File_Exit: host.Exit(); break;
    case CL_Menu_File_Print_All: host.Print(true); break;
    default: break;
    }
}

// "&" shows the next character as the item's shortcut; a file name's own "&" is doubled.
std::string MenuLiteral(const std::string& text)
{
    std::string literal;
    for (const char c : text) {
        literal += c;
        if (c == '&')
            literal += c;
    }
    return literal;
}

// The item names the step it would apply and is disabled without one.
void HistoryCommand(CellRequest& request)
{
    const bool undo = request.cell.cell == CL_Menu_Edit_Undo;
    MainCommands& host = Commands::Host();
    if (Executed(request)) {
        undo ? host.Undo() : host.Redo();
        return;
    }
    SetState(request, false, !(undo ? host.CanUndo() : host.CanRedo()));
    // The step is named only for a menu about to open; otherwise, and without a step, the plain
    // caption comes back in place of the last step's.
    std::optional<StepPlace> place;
    if (MenuOpening::Now())
        place = undo ? host.UndoPlace() : host.RedoPlace();
    request.cell.look.SetFlag(MenuFlag::OwnCaption, true);
    if (place)
        place->name = MenuLiteral(place->name);
    request.cell.displayText = undo ? UndoCaption(place) : RedoCaption(place);
}

// "&%d %s": the item's number from 1 and the file. Without an entry the item is disabled and,
// except the first, hidden: an empty list shows its first item disabled with its own caption.
void RecentFile(CellRequest& request)
{
    const int index = request.cell.argument;
    if (Executed(request)) {
        Commands::Host().OpenRecent(index);
        return;
    }
    const std::string name = Settings().recent.DisplayName(index, Commands::Host().DefaultFolder());
    request.cell.look.SetFlag(MenuFlag::Disabled, name.empty());
    request.cell.look.SetFlag(MenuFlag::Hidden, name.empty() && index != 0);
    request.cell.look.SetFlag(MenuFlag::OwnCaption, !name.empty());
    if (!name.empty())
        request.cell.displayText = "&" + std::to_string(index + 1) + " " + MenuLiteral(Utf8ToCp1252(name));
}

// Printing the current page needs a page that prints.
void PrintCurrent(CellRequest& request)
{
    if (Executed(request))
        Commands::Host().Print(false);
    else
        SetState(request, false, !Commands::Host().CurrentPagePrints());
}

// The popup menu's placeholder item shows disabled.
void Unavailable(CellRequest& request)
{
    SetState(request, false, true);
}

void EditTop(CellRequest& request)
{
    if (request.key == CellKey::None)
        Globals::EvMan().PostText(ev::FillMenuItem, 0, CL_Menu_Edit_Top, "GI_PMenu_NoItem");
}

// An item that sets a setting to the item's argument, checked while the setting holds it.
void ChooseSetting(CellRequest& request, int& setting, void (*changed)())
{
    const int value = request.cell.argument;
    if (Executed(request)) {
        setting = value;
        changed();
        return;
    }
    SetState(request, setting == value);
}

void SettingsChanged()
{
    Globals::EvMan().Send(ev::SettingsChanged);
}

void FontSize(CellRequest& request)
{
    ChooseSetting(request, Settings().fontSizePercentage, [] { Commands::Host().FontSizeChanged(); });
}

// The View menu's switches of what the window shows: the item's argument picks the toolbar (0)
// or the rows of settings this version cannot edit (1), each checked while on.
void ViewSwitch(CellRequest& request)
{
    const bool unavailable = request.cell.argument == ShowUnavailableSwitch;
    int& setting = unavailable ? Settings().showUnavailable : Settings().toolbarVisible;
    if (!Executed(request)) {
        SetState(request, setting != 0);
        return;
    }
    setting = setting ? 0 : 1;
    if (unavailable)
        Commands::Host().PageOptionChanged();
    else
        Globals::EvMan().Send(ev::RefreshToolbar);
}

void Port(CellRequest& request)
{
    ChooseSetting(request, Settings().comPort, SettingsChanged);
}

// The port dialogs: the first item shows whether a port past the listed ones is chosen.
void OtherPort(CellRequest& request)
{
    const std::uint32_t cell = request.cell.cell;
    if (Executed(request)) {
        Commands::Host().ChoosePort(cell == CL_Menu_Port_Usb ? 0 : static_cast<int>(cell - CL_Menu_Port_ComList0));
        return;
    }
    SetState(request, cell == CL_Menu_Port_Usb && Settings().comPort > LastListedPort);
}

void HighSpeed(CellRequest& request)
{
    ChooseSetting(request, Settings().comSpeedHigh, SettingsChanged);
}

void CloneCommand(CellRequest& request)
{
    if (!Executed(request))
        return;
    MainCommands& host = Commands::Host();
    switch (request.cell.cell) {
    case CL_Menu_Clone_Read: host.CloneRead(); break;
    case CL_Menu_Clone_Write: host.CloneWrite(); break;
    case CL_Menu_Clone_Restore: host.RestoreBackup(); break;
    case CL_Menu_Clone_Info: host.CloneInfo(); break;
    default: break;
    }
}

int ModelOfCell(std::uint32_t cell)
{
    return static_cast<int>(cell - CL_Model_Lmr);
}

void Model(CellRequest& request)
{
    const int model = ModelOfCell(request.cell.cell);
    if (Executed(request)) {
        Commands::Host().ChangeModel(model);
        return;
    }
    SetState(request, Commands::Host().ModelType() == model);
}

void About(CellRequest& request)
{
    if (Executed(request))
        Globals::EvMan().Post(ev::ShowAbout);
}

// Context help for the focused cell, or for the page when no cell has the focus, through the
// cell services' help when this build has it.
void ContextHelp(CellRequest& request)
{
    if (!Executed(request))
        return;
    CellHelp* help = Cells::Services().help;
    const cmcCellCapsule* parent = request.capsule.parent;
    if (!help)
        Cells::ReportUnconnected(Unconnected::ContextHelp);
    else if (parent && parent->cell)
        help->ShowContextHelp(*parent->cell);
    else
        help->ShowPageHelp();
}

void HelpContents(CellRequest& request)
{
    if (Executed(request))
        Commands::Host().ShowHelpContents();
}

// A View item that toggles a pane, checked while its view setting is on.
void PaneView(CellRequest& request, const int& view, void (*toggle)(indEnviron&, cmcEvMan&))
{
    if (Executed(request)) {
        toggle(Settings(), Globals::EvMan());
        return;
    }
    SetState(request, view != 0);
}

void ChannelView(CellRequest& request)
{
    PaneView(request, Settings().mchView, ToggleChannelView);
}

void HelpView(CellRequest& request)
{
    PaneView(request, Settings().pHelpView, ToggleHelpView);
}

void LanguageWindow(CellRequest& request)
{
    if (Executed(request))
        Commands::Host().ChooseLanguage();
}

void CallSheetCell(CellRequest& request)
{
    if (Executed(request))
        Commands::Host().ShowSheet(request.cell.argumentText);
}

} // namespace

namespace Commands {

MainCommands* Install(MainCommands* host)
{
    MainCommands* previous = installed;
    installed = host;
    return previous;
}

MainCommands& Host()
{
    if (!installed)
        FatalStop("Command cells: no main controller installed.");
    return *installed;
}

} // namespace Commands

void AddCommandCells(CellBehaviours& behaviours)
{
    behaviours.Add({CL_Menu_File_New, CL_Menu_File_Open, CL_Menu_File_Save, CL_Menu_File_SaveAs, CL_Menu_File_Compare,
                    CL_Menu_File_ExportChannels, CL_Menu_File_ImportChannels, CL_Menu_File_Exit, CL_Menu_File_Print_All},
                   FileCommand);
    behaviours.Add(CL_Menu_File_Print_Current, PrintCurrent);
    behaviours.Add(CL_Menu_File_Recent, RecentFile);
    behaviours.Add(CL_PMenu_NoItem, Unavailable);
    behaviours.Add(CL_Menu_Edit_Top, EditTop);
    behaviours.Add({CL_Menu_Edit_Undo, CL_Menu_Edit_Redo}, HistoryCommand);
    behaviours.Add(CL_Menu_View_MchWin, ChannelView);
    behaviours.Add(CL_Menu_View_HelpWin, HelpView);
    behaviours.Add(CL_Help_Contents, HelpContents);
    behaviours.Add(CL_Menu_View_FontSize, FontSize);
    behaviours.Add(CL_Menu_View_ToolBar, ViewSwitch);
    behaviours.Add(CL_Menu_Port_Com, Port);
    behaviours.Add({CL_Menu_Port_Usb, CL_Menu_Port_ComList0, CL_Menu_Port_ComList1, CL_Menu_Port_ComList2}, OtherPort);
    behaviours.Add(CL_Menu_Port_SpeedHigh, HighSpeed);
    behaviours.Add({CL_Menu_Clone_Read, CL_Menu_Clone_Write, CL_Menu_Clone_Restore, CL_Menu_Clone_Info}, CloneCommand);
    behaviours.Add({CL_Model_Lmr, CL_Model_Pmr, CL_Model_VeltPmr, CL_Model_RIva446}, Model);
    behaviours.Add(CL_Help_About, About);
    behaviours.Add(CL_Help_Popup, ContextHelp);
    behaviours.Add(CL_Menu_Lang, LanguageWindow);
    behaviours.Add(CallSheet, CallSheetCell);
    AddLanguageCells(behaviours);
}
