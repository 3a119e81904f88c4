// The in-place editor of cuiSheet: opened over the focused cell at a handler's word, committed
// through an action with the typed text, and the step the key that ended it makes.
#include "sheets/ui/cuiSheet.h"

#include "cells/ui/CellQtLook.h"
#include "platform/ui/Cp1252.h"
#include "sheets/EditorPlacement.h"
#include "sheets/ui/QtGridRect.h"

cuiCellEditor* cuiSheet::InPlaceEditor() const { return editor_ && editor_->IsOpen() ? editor_.data() : nullptr; }

void cuiSheet::EditorCallback(void* data, cmcCellCapsule& capsule)
{
    auto* sheet = static_cast<cuiSheet*>(data);
    if (!sheet->cells_.empty() && capsule.cell == &sheet->CellAt(sheet->grid_->Current()))
        sheet->ShowEditor(sheet->grid_->Current(), capsule);
}

void cuiSheet::ShowEditor(GridCell cell, const cmcCellCapsule& capsule)
{
    if (!editor_) {
        editor_ = new cuiCellEditor(grid_->viewport());
        editor_->exitKey = [this](cuiCellEditor::Exit how) { EditorExit(how); };
        editor_->focusLost = [this] { CommitEditor(); };
    }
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
    if (!InPlaceEditor() || edited_ == NoCell)
        return;
    const std::string text = ToCp1252(editor_->toPlainText());
    editor_->Close(grid_);
    grid_->viewport()->update();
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
