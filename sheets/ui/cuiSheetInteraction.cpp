// The interactive half of cuiSheet: focus steps and moves, actions on cells with the handler's
// answers, keys, the mouse, the in-place editor and the marked block.
#include "sheets/ui/cuiSheet.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QThread>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

#include "base/EventNumbers.h"
#include "base/Globals.h"
#include "base/cmcEvMan.h"
#include "cells/CellIds.h"
#include "cells/ui/CellQtLook.h"
#include "model/CellEvents.h"
#include "model/CellServices.h"
#include "platform/ui/Cp1252.h"
#include "sheets/ActionRepeat.h"
#include "sheets/CellKeyCodes.h"
#include "sheets/EditorPlacement.h"
#include "sheets/FocusStep.h"
#include "sheets/PopupOpen.h"
#include "sheets/ui/KeyRoles.h"
#include "sheets/ui/QtGridRect.h"

namespace {

constexpr int PageSteps = 10;
// The three modifiers tested together; the arrow-key test below compares the masked state for
// equality, so only Ctrl alone blocks a step, not Ctrl with Shift or Alt.
constexpr Qt::KeyboardModifiers ShiftState = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

void ClearStatus() { ShowStatusText({}); }

int Direction(int steps) { return steps > 0 ? 1 : -1; }

} // namespace

// ---- focus -------------------------------------------------------------------------------

bool cuiSheet::StepFocus(int dCol, int dRow) { return StepBy(dCol, dRow, true); }

bool cuiSheet::StepBy(int dCol, int dRow, bool keyboard)
{
    if (cells_.empty())
        return false;
    const bool horizontal = dCol != 0;
    // The count of single steps, e.g. `StepBy(0, -10)` makes ten steps up and `StepBy(3, 5)` three
    // steps right.
    const int steps = std::abs(horizontal ? dCol : dRow);
    if (steps == 0)
        return false;
    const FocusField field{cols_, grid_->RowCount(), [this](GridCell cell) { return IsSelectable(cell); }};
    const GridCell from = grid_->Current();
    // Popup lists wrap around, but a page of steps stops at the edge.
    const bool wrap = popup_ && steps == 1;
    GridCell at = from;
    GridCell remembered = navigation_;
    // The loop ends at the first step `StepOnce` cannot make, so Home and End, which ask for the
    // whole row count, stop at the last reachable cell.
    for (int n = 0; n < steps; ++n) {
        const auto next = StepOnce(field, at, remembered, horizontal ? Direction(dCol) : 0,
                                   horizontal ? 0 : Direction(dRow), wrap);
        if (!next)
            break;
        at = *next;
        remembered = at;
    }
    // With `keyboard` false, as for the wheel, `navigation_` is left where the keys put it.
    if (at == from || !grid_->MoveColRow(at.col, at.row, true, true))
        return false;
    if (keyboard)
        navigation_ = at;
    // Headings and notes above and left of the first selectable cell come back into view.
    if (at.col <= firstSelectable_.col)
        grid_->SetLeftCol(grid_->FixedCols());
    if (at.row <= firstSelectable_.row)
        grid_->SetTopRow(grid_->FixedRows());
    return true;
}

void cuiSheet::FocusCell(GridCell cell, bool show)
{
    const GridCell from = grid_->Current();
    // The flag has to be cleared again after `MoveColRow`, or `AllowFocus` would let the next user
    // move reach any cell.
    programmaticFocus_ = true;
    const bool moved = grid_->MoveColRow(cell.col, cell.row, true, show);
    programmaticFocus_ = false;
    if (!moved || building_)
        return;
    UpdateMarks(from, cell);
    if (grid_->hasFocus())
        popupMenu_->FocusedCellChanged(false);
}

bool cuiSheet::FocusMatching(std::uint32_t category, std::uint32_t cell, std::int32_t argument)
{
    for (int row = 0; row < grid_->RowCount(); ++row)
        for (int col = 0; col < cols_; ++col) {
            const cmcCellObj& at = cells_[Index({col, row})].cell;
            if (at.category == category && at.cell == cell && at.argument == argument && IsSelectable({col, row})) {
                FocusCell({col, row});
                return true;
            }
        }
    return false;
}

bool cuiSheet::AllowFocus(GridCell target)
{
    // Clearing the status line first means a message from the last cell never stays over a new
    // one.
    if (!stepAfterCommit_)
        ClearStatus();
    if (programmaticFocus_)
        return true;
    if (!IsSelectable(target))
        return false;
    // A marked block pins the focus to its multi-selection rows until the block is cleared.
    if (marks_.RangeMarked() && !CellIdAt(target).Has(clsSheetCellId::InMultiSelection))
        return false;
    if (target != grid_->Current()) {
        const cmcCellObj& cell = CellIdAt(target).cell;
        const std::int32_t binding[] = {static_cast<std::int32_t>(cell.category), static_cast<std::int32_t>(cell.cell),
                                        cell.argument};
        Globals::EvMan().PostData(ev::FocusTarget, binding, sizeof binding);
    }
    if (!building_) {
        FocusChanged(target);
        if (!stepAfterCommit_)
            TellMarkReason(target);
    }
    return true;
}

void cuiSheet::TellMarkReason(GridCell at)
{
    const std::string reason = MarkReasonAt(at);
    if (!reason.empty())
        ShowStatusText(reason);
}

void cuiSheet::FocusMoved(GridCell from, GridCell to)
{
    if (programmaticFocus_ || building_)
        return;
    if (from.row != to.row) {
        // The tint of the focused row moves with it.
        std::vector<GridCell> rows;
        // The fixed heading columns keep their look, so only the data columns of the two rows are
        // repainted.
        for (int col = grid_->FixedCols(); col < cols_; ++col)
            rows.insert(rows.end(), {{col, from.row}, {col, to.row}});
        grid_->InvalidateCells(rows);
    }
    if (grid_->hasFocus())
        popupMenu_->FocusedCellChanged(false);
    UpdateMarks(from, to);
    // Moving away from an edited cell commits the editor's text to that cell.
    CommitEditor();
}

GridCell cuiSheet::FirstSelectableOfRow(int row) const
{
    for (GridCell at{0, row}; at.col < cols_; ++at.col)
        if (IsSelectable(at))
            return at;
    return NoCell;
}

GridCell cuiSheet::ActingCellOf(GridCell cell) const
{
    if (cell == NoCell || IsSelectable(cell))
        return cell;
    // A cell that is neither selectable nor tied to the left has no cell to act for, and a click
    // on it does nothing.
    if (!CellIdAt(cell).cell.look.tiedLeft)
        return NoCell;
    for (GridCell left{cell.col - 1, cell.row}; left.col >= 0; --left.col)
        if (IsSelectable(left))
            return left;
    return NoCell;
}

// ---- marks -------------------------------------------------------------------------------

MarkField cuiSheet::MarkCells()
{
    return {cells_, cols_, grid_->FixedCols(), [this](GridCell cell) { return IsSelectable(cell); }};
}

void cuiSheet::UpdateMarks(GridCell from, GridCell to)
{
    // Shift or a held left button extends the block from where it started; any other move restarts
    // it at the new cell.
    const bool extend = (grid_->InputModifiers() & Qt::ShiftModifier) || mouseHeld_;
    const bool wasMarked = marks_.RangeMarked();
    marks_.FocusMoved(MarkCells(), from, to, extend);
    if (wasMarked || marks_.RangeMarked())
        grid_->viewport()->update();
}

void cuiSheet::ClearMarkedRange()
{
    if (!marks_.RangeMarked())
        return;
    marks_.Clear(MarkCells());
    grid_->viewport()->update();
}

void cuiSheet::FollowSelection(const cmcCellCapsule& capsule)
{
    const GridCell focused = grid_->Current();
    // A handler that changed the selection is followed only when the style allows multi-selection.
    if (style_.multiSelect != MultiSelectMode::Off && (capsule.selectionFlags & CapsuleSelection::Changed)) {
        marks_.Select(MarkCells(), focused, {capsule.selectionFirst, capsule.selectionLast});
        grid_->viewport()->update();
        return;
    }
    ClearMarkedRange();
    marks_.FocusMoved(MarkCells(), focused, focused, false);
}

// ---- actions -----------------------------------------------------------------------------

void cuiSheet::PrepareCapsule(cmcCellCapsule& capsule, GridCell cell)
{
    const QRect rect = grid_->CellRect(cell.col, cell.row);
    actingRect_ = {rect.left(), rect.top(), rect.right(), rect.bottom()};
    // The capsule of the opening cell, when the sheet has one, becomes the parent of every capsule
    // made here.
    capsule.parent = owner_ ? &*owner_ : nullptr;
    capsule.owner = grid_;
    capsule.grid = grid_;
    capsule.cell = &CellAt(cell);
    capsule.imageList = images_;
    capsule.rect = &actingRect_;
    capsule.flags = static_cast<std::uint8_t>((cell == grid_->Current() ? CapsuleFlag::Focused : 0) |
                                              (printing_ ? CapsuleFlag::Printing : 0));
    capsule.sheet = this;
    // The range of arguments comes from the marked block around the focused cell, even when `cell`
    // is another one.
    if (const auto range = marks_.Arguments(MarkCells(), grid_->Current())) {
        capsule.selectionFlags = CapsuleSelection::SeveralRows;
        capsule.selectionFirst = range->first;
        capsule.selectionLast = range->last;
    }
    capsule.redraw = &cuiSheet::RedrawCallback;
    capsule.redrawData = this;
    capsule.editor = &cuiSheet::EditorCallback;
    capsule.editorData = this;
    capsule.bank = bank_;
}

void cuiSheet::ActOnCell(GridCell cell, std::int32_t key, std::int32_t command, const std::optional<std::string>& input)
{
    if (cells_.empty())
        return;
    // The first action uses the caller's key. Each repeat then acts on whatever cell now has the
    // focus, with the handler's repeat key as the key, until `ActionRepeat::Continues` says stop.
    std::int32_t repeat = ActOnce(cell, key, command, input);
    for (int done = 0; ActionRepeat::Continues(repeat, grid_->Current() != cell, done); ++done) {
        // The grid is repainted at once and the thread sleeps, so each repeated step shows before
        // the next one; the whole loop runs on the calling thread.
        grid_->viewport()->repaint();
        QThread::msleep(static_cast<unsigned long>(ActionRepeat::DelayMs(done)));
        cell = grid_->Current();
        repeat = ActOnce(cell, repeat, CellCommand::None, std::nullopt);
    }
    // The menu is refreshed once, after the last repeat.
    Globals::EvMan().Send(ev::RefreshMenu);
}

std::int32_t cuiSheet::ActOnce(GridCell cell, std::int32_t key, std::int32_t command,
                               const std::optional<std::string>& input)
{
    // In a popup list no action reaches the focused cell itself; only a choice by Enter goes to
    // the opening cell.
    if (popup_)
        return ChooseInPopup(cell, key);
    cmcCellCapsule capsule;
    PrepareCapsule(capsule, cell);
    // Typed input from the editor is sent with no key, so the handler cannot mistake it for a key
    // press.
    capsule.key = input ? CellKey::None : key;
    capsule.command = command;
    if (input) {
        capsule.inputKind = CellInput::Typed;
        capsule.input = *input;
    }
    // Recorded before the handler runs, so a redraw scope it asks for is measured against this
    // cell.
    acting_ = CellBinding::Of(*capsule.cell);
    const std::int32_t result = handler_(handlerContext_, capsule, 1);
    // A jump moves the focus before the result is looked at, so `OpenEditor` opens the editor over
    // the cell jumped to.
    if (capsule.jump != 0)
        FocusMatching(static_cast<std::uint32_t>(capsule.jumpCategory), static_cast<std::uint32_t>(capsule.jumpCell),
                      capsule.jumpIndex);
    if (result == CellResult::RedrawSheet)
        ClearMarkedRange();
    else if (result == CellResult::OpenEditor)
        ShowEditor(grid_->Current(), capsule);
    // Runs after every action, so a handler that does not report a changed selection clears the
    // marked block.
    FollowSelection(capsule);
    return capsule.repeatKey;
}

std::int32_t cuiSheet::ChooseInPopup(GridCell cell, std::int32_t key)
{
    // Only Enter or its alias chooses, and only in a sheet opened by a cell; every other key does
    // nothing and returns 0.
    if ((key != CellKey::Enter && key != CellKey::EnterAlias) || !owner_)
        return 0;
    cmcCellCapsule chosen;
    PrepareCapsule(chosen, cell);
    chosen.key = key;
    // The opening cell takes the choice.
    cmcCellCapsule reply = *owner_;
    reply.parent = &chosen;
    reply.inputKind = CellInput::Popup;
    handler_(handlerContext_, reply, 1);
    // The popup window closes after any choice, whatever the handler answered.
    window()->hide();
    return 0;
}

void cuiSheet::RedrawCallback(void* data, int scope) { static_cast<cuiSheet*>(data)->RedrawScope(scope); }

void cuiSheet::RedrawScope(int scope)
{
    if (cells_.empty())
        return;
    const int lastRow = std::min(grid_->LastVisibleRow() + 1, grid_->RowCount() - 1);
    // The rightmost partly shown column is included, and the result is clamped to the last column.
    const int lastCol = std::min(grid_->LeftCol() + grid_->VisibleColCount(), cols_ - 1);
    std::vector<GridCell> selected;
    for (int row = 0; row <= lastRow; ++row)
        for (int col = 0; col <= lastCol; ++col)
            if (ScopeSelects(scope, acting_, CellBinding::Of(cells_[Index({col, row})].cell)))
                selected.push_back({col, row});
    grid_->InvalidateCells(selected);
}

// ---- in-place editor ---------------------------------------------------------------------

cuiCellEditor* cuiSheet::InPlaceEditor() const { return editor_ && editor_->IsOpen() ? editor_.data() : nullptr; }

void cuiSheet::EditorCallback(void* data, cmcCellCapsule& capsule)
{
    auto* sheet = static_cast<cuiSheet*>(data);
    // A capsule for any cell but the focused one is ignored, so the editor only ever opens over
    // the focus.
    if (!sheet->cells_.empty() && capsule.cell == &sheet->CellAt(sheet->grid_->Current()))
        sheet->ShowEditor(sheet->grid_->Current(), capsule);
}

void cuiSheet::ShowEditor(GridCell cell, const cmcCellCapsule& capsule)
{
    if (!editor_) {
        // Made on first use as a child of the viewport, so a rebuild that drops the grid deletes
        // it and the `QPointer` turns null.
        editor_ = new cuiCellEditor(grid_->viewport());
        editor_->exitKey = [this](cuiCellEditor::Exit how) { EditorExit(how); };
        editor_->focusLost = [this] { CommitEditor(); };
    }
    // The block is cleared before the focus moves, so `FocusCell` does not extend it.
    ClearMarkedRange();
    FocusCell(cell);
    const cmcCellObj& shown = CellAt(cell);
    const QFont font = CellFontToQFont(shown.Font() ? *shown.Font() : *basic_.Font());
    const GridRect box = EditorBox(ToGridRect(grid_->CellRect(cell.col, cell.row)), QFontMetrics(font).height(),
                                   shown.look.vAlign, shown.look.bottomLine);
    edited_ = cell;
    editor_->Open(ToQRect(box), font, FromCp1252(capsule.text), capsule.caretStart, capsule.caretLength);
    grid_->viewport()->update(); // the selection is not drawn under an open editor
}

void cuiSheet::CommitEditor()
{
    // Nothing to commit without an open editor or without the cell it was opened on.
    if (!InPlaceEditor() || edited_ == NoCell)
        return;
    // The text is read and converted before `Close`, which may clear the widget.
    const std::string text = ToCp1252(editor_->toPlainText());
    editor_->Close(grid_);
    grid_->viewport()->update();
    // The text reaches the handler as an action, repeats and jumps included, and the handler may
    // open the editor again.
    ActOnCell(edited_, CellKey::None, CellCommand::None, text);
}

void cuiSheet::EditorExit(cuiCellEditor::Exit how)
{
    using Exit = cuiCellEditor::Exit;
    if (how == Exit::Cancel) {
        editor_->Close(grid_);
        grid_->viewport()->update();
    } else {
        CommitEditor();
    }
    // A cell that did not take the text may have opened the editor again.
    if (InPlaceEditor())
        return;
    grid_->setFocus(Qt::OtherFocusReason);
    // The step makes `AllowFocus` keep the commit's status line and skip the mark reason.
    stepAfterCommit_ = true;
    if (how == Exit::CommitUp || how == Exit::CommitDown)
        StepFocus(0, how == Exit::CommitUp ? -1 : 1);
    else if (how == Exit::CommitPageUp || how == Exit::CommitPageDown)
        StepFocus(0, how == Exit::CommitPageUp ? -PageSteps : PageSteps);
    stepAfterCommit_ = false;
}

void cuiSheet::DetachEditor()
{
    if (editor_)
        editor_->Detach();
}

// ---- keys, wheel and mouse ---------------------------------------------------------------

bool cuiSheet::KeyDown(QKeyEvent& event)
{
    // A modifier alone commits nothing and keeps the status line.
    if (IsModifierKey(event.key()))
        return true;
    // Any key but a modifier first commits an open editor and then clears the status line.
    CommitEditor();
    ClearStatus();
    const GridCell focused = grid_->Current();
    if (IsContextMenuKey(event.key(), event.modifiers())) {
        // Below the focused cell, where the keyboard's user looks.
        popupMenu_->Show(grid_->viewport()->mapToGlobal(grid_->CellRect(focused.col, focused.row).bottomLeft()));
        return true;
    }
    switch (event.key()) {
    case Qt::Key_PageUp: KeyStep(0, -PageSteps); return true;
    case Qt::Key_PageDown: KeyStep(0, PageSteps); return true;
    // Home and End ask for as many steps as there are rows, so the walk always ends at the first
    // or last reachable row.
    case Qt::Key_Home: KeyStep(0, -grid_->RowCount()); return true;
    case Qt::Key_End: KeyStep(0, grid_->RowCount()); return true;
    case Qt::Key_Left:
        // When no step left or right is possible, the key goes to the cell instead, which lets a
        // cell at the edge use it.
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
    // F1 up to the number of function keys the cells know map to `FunctionKey` 1 and up; for
    // example, F3 gives `FunctionKey(3)`.
    if (event.key() >= Qt::Key_F1 && event.key() < Qt::Key_F1 + CellKeyCodes::FunctionKeys) {
        ActOnCell(focused, *CellKeyCodes::FunctionKey(event.key() - Qt::Key_F1 + 1), CellCommand::None);
        return true;
    }
    // Ctrl, Alt and Meta with a character belong to shortcuts and menus, not to the cell.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event.text();
    // Only a text of one UTF-16 unit that `CharacterKey` knows becomes a cell key. Anything else
    // returns false, so the grid passes the event on.
    const auto key = text.size() == 1 ? CellKeyCodes::CharacterKey(text.front().unicode()) : std::nullopt;
    if (!key)
        return false;
    ActOnCell(focused, *key, CellCommand::None);
    return true;
}

bool cuiSheet::KeyStep(int dCol, int dRow)
{
    // The help follows only a step that really moved the focus.
    if (!StepFocus(dCol, dRow))
        return false;
    ShowHelp();
    return true;
}

bool cuiSheet::Wheel(QWheelEvent& event)
{
    // The event is always accepted, so Qt never passes the wheel on to a parent, even when it does
    // nothing here.
    event.accept();
    if (!window()->isEnabled())
        return true;
    if (!popup_) {
        // In a page, the wheel does nothing while the answer says an editor is open; popup lists
        // do not ask.
        const cmcEvAns* answer = Globals::EvMan().Request(ev::RequestEditorOpen, 0, EvArg(grid_));
        if (answer && answer->first != 0)
            return true;
    }
    const int delta = event.angleDelta().y();
    if (delta == 0)
        return true;
    // A positive delta, the wheel turned away from the user, moves one row up.
    const int step = delta > 0 ? -1 : 1;
    const GridCell focused = grid_->Current();
    // Clamped to the rows below the fixed ones, so the wheel never reaches a heading row.
    const int row = std::clamp(focused.row + step, grid_->FixedRows(), grid_->RowCount() - 1);
    // A refused cell makes the wheel step to the next selectable one instead.
    if (row == focused.row || !grid_->MoveColRow(focused.col, row, true, true))
        StepBy(0, step, false);
    return true;
}

void cuiSheet::MouseDown(QMouseEvent& event, GridCell cell)
{
    if (event.button() == Qt::LeftButton) {
        // Held until `MouseUp`; meanwhile every focus move extends the marked block.
        mouseHeld_ = true;
        // A row's heading (its number) stands for the row: its first selectable cell.
        if (cell != NoCell && cell.col < grid_->FixedCols() && cell.row >= grid_->FixedRows() && !IsSelectable(cell))
            if (const GridCell first = FirstSelectableOfRow(cell.row); first != NoCell)
                grid_->MoveColRow(first.col, first.row, true, true);
        return;
    }
    if (event.button() != Qt::RightButton)
        return;
    // A right click on a cell tied to the left opens the menu for the selectable cell it acts for.
    const GridCell target = ActingCellOf(cell);
    if (target == NoCell)
        return;
    // The menu acts on what was clicked: a click outside the marked block moves the mark to the
    // clicked cell first, as in a file list.
    if (marks_.RangeMarked() && !IsSelected(target))
        ClearMarkedRange();
    // The focus moves without scrolling it into view. If a block is still marked, the target lies
    // inside it and the focus stays where it is.
    if (!marks_.RangeMarked() && !grid_->MoveColRow(target.col, target.row, true, false))
        return;
    popupMenu_->Show(event.globalPosition().toPoint());
}

void cuiSheet::MouseMove(GridCell cell)
{
    // Hover moves the focus only in popup lists, never while an editor is open.
    if (!popup_ || InPlaceEditor() || cell == NoCell)
        return;
    const GridCell target = ActingCellOf(cell);
    if (target != NoCell && target != grid_->Current())
        grid_->MoveColRow(target.col, target.row, true, false);
}

void cuiSheet::MouseUp(QMouseEvent& event, GridCell cell)
{
    mouseHeld_ = false;
    // The help is updated on every button release, after any focus move the click made.
    ShowHelp();
    // In a popup list a single left click ends as a double click, so one click chooses.
    if (popup_ && event.button() == Qt::LeftButton)
        DoubleClick(event, cell);
}

void cuiSheet::DoubleClick(QMouseEvent& event, GridCell cell)
{
    // From the column border under the pointer, zero-width columns are skipped leftwards. For
    // example, border 5 with columns 5 and 4 of width 0 fits column 3; border 0 is fitted even
    // when it is empty.
    int border = grid_->ColumnBorderAt(event.position().toPoint());
    while (border > 0 && grid_->ColWidth(border) == 0)
        --border;
    if (border >= 0)
        FitColumn(border);
    const GridCell target = ActingCellOf(cell);
    // Acts only when the target already has the focus, which the first click of the pair gave it,
    // so a click that the grid refused chooses nothing.
    if (target != NoCell && target == grid_->Current())
        ActOnCell(target, CellKey::EnterAlias, CellCommand::None);
}

void cuiSheet::ShowHelp()
{
    // The help stays with the page while a popup is open over it.
    CellHelp* help = Cells::Services().help;
    // There is no help in a popup sheet or while a popup is raised over the page.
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
    // The wheel is forgotten before the help is shown, so only the first paint after a wheel move
    // updates the help.
    cuiGrid::ForgetWheel();
    ShowHelp();
}
