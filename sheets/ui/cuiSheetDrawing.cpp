// The drawing of cuiSheet: what it hands the one cell painter for the grid, and the texts and
// mark reasons painting finds.
#include "sheets/ui/cuiSheet.h"

// The screen target is made anew for each cell, from the grid and the font cache, so a change of
// style or of the editor shows at the next paint.
void cuiSheet::DrawCell(QPainter& painter, GridCell cell, const QRect& rect)
{
    CellPaintTarget target = ScreenTarget(painter, *grid_, fonts_);
    target.colorSelectLine = style_.colorSelectLine;
    target.popup = popup_;
    target.editorVisible = InPlaceEditor() != nullptr;
    const QList<QIcon>* images = binding_.Images();
    // An empty image list is handed on as null, so the painter sees a missing list and an empty
    // list alike.
    target.images = images && !images->isEmpty() ? images : nullptr;
    PaintCell(target, *this, cell, rect);
}

bool cuiSheet::IsSelected(GridCell cell) const
{
    const clsSheetCellId& id = CellIdAt(cell);
    // The focused cell always counts as selected. Any other cell counts only while it is in the
    // multi-selection and `Has` accepts the two mark flags passed together.
    return cell == grid_->Current() ||
           (id.Has(clsSheetCellId::InMultiSelection) && id.Has(clsSheetCellId::Marked | clsSheetCellId::LineMarked));
}

std::string cuiSheet::PaintedText(GridCell at)
{
    // A full paint pass is run into a throwaway canvas just to read the text the handler leaves in
    // the capsule.
    CellCanvas canvas;
    cmcCellCapsule capsule;
    capsule.cell = &CellAt(at);
    capsule.canvas = &canvas;
    HandlePaint(capsule);
    return capsule.text;
}

std::string cuiSheet::MarkReasonAt(GridCell at)
{
    // Checked before `CellAt`, because an empty sheet has no cells to index.
    if (cells_.empty() || CellAt(at).cell == CellNone)
        return {};
    CellCanvas canvas;
    cmcCellCapsule capsule;
    capsule.cell = &CellAt(at);
    capsule.canvas = &canvas;
    HandlePaint(capsule);
    return capsule.flags & CapsuleFlag::Marks ? capsule.markReason : std::string();
}
