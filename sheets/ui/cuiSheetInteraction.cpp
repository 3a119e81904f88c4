// The interaction of cuiSheet: the grid's hooks, actions on cells with the handler's answers,
// keys, the wheel, the mouse and the help that follows the focused cell.
#include "sheets/ui/cuiSheet.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QThread>
#include <QWheelEvent>
#include <algorithm>

#include "base/EventNumbers.h"
#include "base/Globals.h"
#include "base/cmcEvMan.h"
#include "cells/CellIds.h"
#include "model/CellEvents.h"
#include "model/CellServices.h"
#include "platform/ui/Cp1252.h"
#include "sheets/ActionRepeat.h"
#include "sheets/CellKeyCodes.h"
#include "sheets/PopupOpen.h"
#include "sheets/ui/KeyRoles.h"

namespace {

constexpr Qt::KeyboardModifiers ShiftState = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

} // namespace

void cuiSheet::HookGrid()
{
    cuiGridHooks& hooks = grid_->hooks;
    hooks.selectCell = [this](GridCell cell) { return AllowFocus(cell); };
    hooks.focusMoved = [this](GridCell from, GridCell to) { FocusMoved(from, to); };
    hooks.drawCell = [this](QPainter& painter, GridCell cell, const QRect& rect, GridDrawState) {
        DrawCell(painter, cell, rect);
    };
    hooks.colWidthsChanged = [this] { columnWidths_.Clamp(*grid_, KeptColumns()); };
    hooks.focusGained = [this](Qt::FocusReason) {
        popupMenu_->FocusedCellChanged(true);
        grid_->viewport()->update(); // the selection changes colour
    };
    hooks.focusLost = [this](Qt::FocusReason reason) {
        // A menu opening over the grid, its own or the menu bar's, is no loss: the Edit menu
        // keeps the focused cell's commands.
        if (IsMenuFocusReason(reason))
            return;
        popupMenu_->FocusLost();
        grid_->viewport()->update();
    };
    hooks.timedScroll = [this](int directions) {
        const auto has = [directions](int bit) { return (directions & bit) ? 1 : 0; };
        StepBy(has(ScrollDirection::Right) - has(ScrollDirection::Left),
               has(ScrollDirection::Down) - has(ScrollDirection::Up), false);
    };
    hooks.keyDown = [this](QKeyEvent& event) { return KeyDown(event); };
    hooks.wheel = [this](QWheelEvent& event) { return Wheel(event); };
    hooks.mouseDown = [this](QMouseEvent& event, GridCell cell) { MouseDown(event, cell); };
    hooks.mouseMove = [this](QMouseEvent&, GridCell cell) { MouseMove(cell); };
    hooks.mouseUp = [this](QMouseEvent& event, GridCell cell) { MouseUp(event, cell); };
    hooks.doubleClick = [this](QMouseEvent& event, GridCell cell) { DoubleClick(event, cell); };
    hooks.toolTip = [this](GridCell cell) { return FromCp1252(MarkReasonAt(cell)); };
}

const cmcCellObj* cuiSheet::FocusedCell() const
{
    if (cells_.empty())
        return nullptr;
    return &CellIdAt(grid_->Current()).cell;
}

void cuiSheet::ActOnFocusedCell(std::int32_t command)
{
    if (!cells_.empty())
        ActOnCell(grid_->Current(), CellKey::None, command);
}

void cuiSheet::ActOnCell(GridCell cell, std::int32_t key, std::int32_t command, const std::optional<std::string>& input)
{
    if (cells_.empty())
        return;
    std::int32_t repeat = ActOnce(cell, key, command, input);
    for (int done = 0; ActionRepeat::Continues(repeat, grid_->Current() != cell, done); ++done) {
        grid_->viewport()->repaint();
        QThread::msleep(static_cast<unsigned long>(ActionRepeat::DelayMs(done)));
        cell = grid_->Current();
        repeat = ActOnce(cell, repeat, CellCommand::None, std::nullopt);
    }
    Globals::EvMan().Send(ev::RefreshMenu);
}

std::int32_t cuiSheet::ActOnce(GridCell cell, std::int32_t key, std::int32_t command,
                               const std::optional<std::string>& input)
{
    if (popup_)
        return ChooseInPopup(cell, key);
    cmcCellCapsule capsule;
    PrepareCapsule(capsule, cell);
    capsule.key = input ? CellKey::None : key;
    capsule.command = command;
    if (input) {
        capsule.inputKind = CellInput::Typed;
        capsule.input = *input;
    }
    acting_ = CellBinding::Of(*capsule.cell);
    const std::int32_t result = binding_.Run(capsule, 1);
    if (capsule.jump != 0)
        FocusMatching(static_cast<std::uint32_t>(capsule.jumpCategory), static_cast<std::uint32_t>(capsule.jumpCell),
                      capsule.jumpIndex);
    if (result == CellResult::RedrawSheet)
        ClearMarkedRange();
    else if (result == CellResult::OpenEditor)
        ShowEditor(grid_->Current(), capsule);
    FollowSelection(capsule);
    return capsule.repeatKey;
}

std::int32_t cuiSheet::ChooseInPopup(GridCell cell, std::int32_t key)
{
    const cmcCellCapsule* owner = binding_.Owner();
    if ((key != CellKey::Enter && key != CellKey::EnterAlias) || !owner)
        return 0;
    cmcCellCapsule chosen;
    PrepareCapsule(chosen, cell);
    chosen.key = key;
    // The opening cell takes the choice.
    cmcCellCapsule reply = *owner;
    reply.parent = &chosen;
    reply.inputKind = CellInput::Popup;
    binding_.Run(reply, 1);
    window()->hide();
    return 0;
}

bool cuiSheet::KeyDown(QKeyEvent& event)
{
    // A modifier alone commits nothing and keeps the status line.
    if (IsModifierKey(event.key()))
        return true;
    CommitEditor();
    ShowStatusText({});
    const GridCell focused = grid_->Current();
    if (IsContextMenuKey(event.key(), event.modifiers())) {
        // Below the focused cell, where the keyboard's user looks.
        popupMenu_->Show(grid_->viewport()->mapToGlobal(grid_->CellRect(focused.col, focused.row).bottomLeft()));
        return true;
    }
    switch (event.key()) {
    case Qt::Key_PageUp: KeyStep(0, -PageSteps); return true;
    case Qt::Key_PageDown: KeyStep(0, PageSteps); return true;
    case Qt::Key_Home: KeyStep(0, -grid_->RowCount()); return true;
    case Qt::Key_End: KeyStep(0, grid_->RowCount()); return true;
    case Qt::Key_Left:
        if (!KeyStep(-1, 0))
            ActOnCell(focused, CellKey::Left, CellCommand::None);
        return true;
    case Qt::Key_Right:
        if (!KeyStep(1, 0))
            ActOnCell(focused, CellKey::Right, CellCommand::None);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Ctrl with these keys belongs to menu shortcuts.
        if ((event.modifiers() & ShiftState) != Qt::ControlModifier)
            KeyStep(0, event.key() == Qt::Key_Up ? -1 : 1);
        return true;
    default: break;
    }
    if (event.key() >= Qt::Key_F1 && event.key() < Qt::Key_F1 + CellKeyCodes::FunctionKeys) {
        ActOnCell(focused, *CellKeyCodes::FunctionKey(event.key() - Qt::Key_F1 + 1), CellCommand::None);
        return true;
    }
    // Ctrl, Alt and Meta with a character belong to shortcuts and menus, not to the cell.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event.text();
    const auto key = text.size() == 1 ? CellKeyCodes::CharacterKey(text.front().unicode()) : std::nullopt;
    if (!key)
        return false;
    ActOnCell(focused, *key, CellCommand::None);
    return true;
}

bool cuiSheet::KeyStep(int dCol, int dRow)
{
    if (!StepFocus(dCol, dRow))
        return false;
    ShowHelp();
    return true;
}

bool cuiSheet::Wheel(QWheelEvent& event)
{
    event.accept();
    if (!window()->isEnabled())
        return true;
    if (!popup_) {
        const cmcEvAns* answer = Globals::EvMan().Request(ev::RequestEditorOpen, 0, EvArg(grid_));
        if (answer && answer->first != 0)
            return true;
    }
    const int delta = event.angleDelta().y();
    if (delta == 0)
        return true;
    const int step = delta > 0 ? -1 : 1;
    const GridCell focused = grid_->Current();
    const int row = std::clamp(focused.row + step, grid_->FixedRows(), grid_->RowCount() - 1);
    // A refused cell makes the wheel step to the next selectable one instead.
    if (row == focused.row || !grid_->MoveColRow(focused.col, row, true, true))
        StepBy(0, step, false);
    return true;
}

void cuiSheet::MouseDown(QMouseEvent& event, GridCell cell)
{
    if (event.button() == Qt::LeftButton) {
        mouseHeld_ = true;
        // A row's heading (its number) stands for the row: its first selectable cell.
        if (cell != NoCell && cell.col < grid_->FixedCols() && cell.row >= grid_->FixedRows() && !IsSelectable(cell))
            if (const GridCell first = FirstSelectableOfRow(cell.row); first != NoCell)
                grid_->MoveColRow(first.col, first.row, true, true);
        return;
    }
    if (event.button() != Qt::RightButton)
        return;
    const GridCell target = ActingCellOf(cell);
    if (target == NoCell)
        return;
    // The menu acts on what was clicked: a click outside the marked block moves the mark to the
    // clicked cell first, as in a file list.
    if (marks_.RangeMarked() && !IsSelected(target))
        ClearMarkedRange();
    if (!marks_.RangeMarked() && !grid_->MoveColRow(target.col, target.row, true, false))
        return;
    popupMenu_->Show(event.globalPosition().toPoint());
}

void cuiSheet::MouseMove(GridCell cell)
{
    if (!popup_ || InPlaceEditor() || cell == NoCell)
        return;
    const GridCell target = ActingCellOf(cell);
    if (target != NoCell && target != grid_->Current())
        grid_->MoveColRow(target.col, target.row, true, false);
}

void cuiSheet::MouseUp(QMouseEvent& event, GridCell cell)
{
    mouseHeld_ = false;
    ShowHelp();
    if (popup_ && event.button() == Qt::LeftButton)
        DoubleClick(event, cell);
}

void cuiSheet::DoubleClick(QMouseEvent& event, GridCell cell)
{
    int border = grid_->ColumnBorderAt(event.position().toPoint());
    while (border > 0 && grid_->ColWidth(border) == 0)
        --border;
    if (border >= 0)
        FitColumn(border);
    const GridCell target = ActingCellOf(cell);
    if (target != NoCell && target == grid_->Current())
        ActOnCell(target, CellKey::EnterAlias, CellCommand::None);
}

void cuiSheet::ShowHelp()
{
    // The help stays with the page while a popup is open over it.
    CellHelp* help = Cells::Services().help;
    if (!help || popup_ || PopupOpen::IsRaised())
        return;
    if (const cmcCellObj* cell = FocusedCell())
        help->FollowCell(*cell);
}

void cuiSheet::SelectionPainted()
{
    // The wheel moved the focus: its help follows once the new cell shows.
    if (cuiGrid::LastWheel() == WheelDirection::None)
        return;
    cuiGrid::ForgetWheel();
    ShowHelp();
}
