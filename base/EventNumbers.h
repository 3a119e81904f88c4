#pragma once
// The numbers of the events that windows announce through the event manager. The numbers
// are fixed; the comments give the arguments (object / value / text or data).
#include <cstddef>
#include <cstdint>

namespace ev {

using Code = std::uint32_t;

constexpr Code OwnerClosing = 1;          // send; value: the owner window; dependent windows close
constexpr Code SettingsChanged = 2;       // send; the controller refreshes menu and toolbar
constexpr Code ShowAbout = 3;             // post
constexpr Code StatusText = 4;            // object: text colour, value: background colour, text
constexpr Code OpenMaintenanceWindowA = 5;
constexpr Code OpenMaintenanceWindowB = 6;
constexpr Code OpenImageComparison = 7;   // maintenance: snapshot against current image
constexpr Code TakeSnapshot = 8;
constexpr Code RefreshMenu = 9;           // every menu item
constexpr Code RefreshMenuItem = 10;      // value: cell number; the item bound to it is emptied
constexpr Code FillMenuItem = 11;         // object: menu, value: cell number, text: overlay key
constexpr Code RequestCurrentCell = 12;   // request; object: owner window or 0; answer first: the cell object
constexpr Code RepaintAll = 13;
constexpr Code RepaintCategory = 14;      // value: category
constexpr Code RepaintCellNumber = 15;    // value: cell number
constexpr Code RepaintIndex = 16;         // value: index
constexpr Code RepaintIndexAndBefore = 17; // value: index; redraw scope 128
constexpr Code RepaintIndexAndAfter = 18;  // value: index; redraw scope 64
constexpr Code FocusTarget = 19;          // post; data: category, cell, argument; no listener
constexpr Code RefreshToolbar = 20;
constexpr Code FinishEdit = 21;           // finish any edit in progress and store it
constexpr Code MaintenanceUpdateA = 22;
constexpr Code MaintenanceUpdateB = 23;   // also posted after a warning check
constexpr Code MaintenanceUpdateC = 24;
constexpr Code RequestEditorOpen = 25;    // request; value: owner; answer 1 when an editor is open
constexpr Code TreeRebuilt = 26;          // prune the tree and build the bank branches
constexpr Code InsertChannel = 27;        // post; object and value: position
constexpr Code RemoveChannel = 28;        // post; object and value: position
constexpr Code RefreshBankTitle = 30;
constexpr Code InsertAlias = 31;          // post; object and value: position
constexpr Code RemoveAlias = 32;          // post; object and value: position
constexpr Code RowsAdded = 33;            // object: count
constexpr Code RowsRemoved = 34;          // object: count
constexpr Code StepFocusedRow = 35;       // request; value: +1 or -1; a bank page answers 1 when it stepped
constexpr Code RefreshBankIcons = 36;
constexpr Code SetBankNodeText = 37;      // value: bank, text: bank name
constexpr Code UpdateBankNodeTexts = 38;  // object: first bank, value: last bank, text
constexpr Code AdMonitorA = 41;           // A/D monitor maintenance
constexpr Code AdMonitorB = 42;
constexpr Code AdMonitorC = 43;
constexpr Code AdMonitorD = 44;
constexpr Code MchWindowOpenClose = 46;   // post; value: 0 open, 1 close
constexpr Code MchWindowClose = 47;
constexpr Code MchWindowRefresh = 48;
constexpr Code MchWindowRebuild = 50;
constexpr Code MchWindowShowBank = 51;    // value: bank
constexpr Code MchWindowSelectRow = 52;   // value: row
constexpr Code MchWindowReset = 53;       // back to no bank
constexpr Code RequestMchWindowPendingRow = 55; // request; answer: pending row, then cleared
constexpr Code MchPaneShowHide = 56;      // post; value: 1 show, 0 hide
constexpr Code MchPaneShow = 57;
constexpr Code MchPaneHide = 58;
constexpr Code MchPaneUndock = 59;
constexpr Code HelpPaneOpenClose = 60;    // post; value: 0 open, other close
constexpr Code HelpPaneClose = 61;
constexpr Code HelpPaneMoveAndLoad = 62;  // when floating, move to the remembered position
constexpr Code HelpPaneLoad = 63;         // load the current help page
constexpr Code HelpPaneStop = 64;
constexpr Code HelpPaneZoom = 65;         // apply the font size percentage
constexpr Code HelpPaneState = 66;        // post; value: 0 hide, 1 dock, 2 show
constexpr Code HelpPaneDock = 67;
constexpr Code HelpPaneHide = 68;
constexpr Code HelpPaneShow = 69;

// Values of the pane events above.
constexpr std::intptr_t PaneOpen = 0;       // events 46 and 60
constexpr std::intptr_t PaneClose = 1;      // events 46 and 60
constexpr std::intptr_t PaneHidden = 0;     // events 56 and 66
constexpr std::intptr_t PaneShown = 1;      // event 56
constexpr std::intptr_t HelpPaneDocked = 1; // event 66
constexpr std::intptr_t HelpPaneShown = 2;  // event 66

} // namespace ev
