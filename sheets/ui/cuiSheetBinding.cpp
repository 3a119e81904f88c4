// The document binding of cuiSheet: capsules filled for the cell handler, the texts it gives,
// and the cells repainted when the document or a handler says they changed.
#include "sheets/ui/cuiSheet.h"

#include <algorithm>

#include "base/EventNumbers.h"
#include "base/cmcEvMan.h"

// Every capsule for the cell handler is first addressed by the binding (`binding_.Address`), and
// the handler is then run with the value 0 for painting and measuring. Actions in `ActOnce` call
// it with 1 instead.
void cuiSheet::SetCellHandler(CellHandler handler, void* context) { binding_.SetHandler(handler, context); }

void cuiSheet::HandlePaint(cmcCellCapsule& capsule)
{
    binding_.Address(capsule, *this);
    binding_.Run(capsule, 0);
}

void cuiSheet::PrepareCapsule(cmcCellCapsule& capsule, GridCell cell)
{
    // `capsule.rect` keeps a pointer to `actingRect_`, so the rectangle has to be a member; a
    // local would be gone once this returns. Each call overwrites it, so only the newest capsule's
    // rectangle holds.
    const QRect rect = grid_->CellRect(cell.col, cell.row);
    actingRect_ = {rect.left(), rect.top(), rect.right(), rect.bottom()};
    binding_.Address(capsule, *this);
    capsule.owner = grid_;
    capsule.grid = grid_;
    capsule.cell = &CellAt(cell);
    capsule.rect = &actingRect_;
    // The flags are assigned, not or-ed, so any flag the caller set before is lost; only `Focused`
    // and `Printing` can be on after this.
    capsule.flags = static_cast<std::uint8_t>((cell == grid_->Current() ? CapsuleFlag::Focused : 0) |
                                              (printing_ ? CapsuleFlag::Printing : 0));
    // The selection fields are filled only when the marks give a range of arguments for the
    // focused cell. Without a marked block the capsule keeps whatever selection values it was made
    // with.
    if (const auto range = marks_.Arguments(MarkCells(), grid_->Current())) {
        capsule.selectionFlags = CapsuleSelection::SeveralRows;
        capsule.selectionFirst = range->first;
        capsule.selectionLast = range->last;
    }
    capsule.redraw = &cuiSheet::RedrawCallback;
    capsule.redrawData = this;
    capsule.editor = &cuiSheet::EditorCallback;
    capsule.editorData = this;
}

std::string cuiSheet::ShownText(GridCell at)
{
    const cmcCellObj& cell = CellAt(at);
    // An unbound cell never reaches the handler: its text is the one it was built with.
    if (cell.category == CategoryNone)
        return cell.displayText;
    cmcCellCapsule capsule;
    PrepareCapsule(capsule, at);
    binding_.Run(capsule, 0);
    return capsule.text;
}

void cuiSheet::RedrawCallback(void* data, int scope) { static_cast<cuiSheet*>(data)->RedrawScope(scope); }

void cuiSheet::RedrawScope(int scope)
{
    if (cells_.empty())
        return;
    // The visible part is widened by one row so that a partly shown bottom row is repainted too,
    // and then clamped to the grid. For example, with rows 0 to 9 visible in 20 rows, `lastRow` is
    // 10. The scan starts at row and column 0, so fixed rows and rows scrolled off above are
    // tested as well.
    const int lastRow = std::min(grid_->LastVisibleRow() + 1, grid_->RowCount() - 1);
    const int lastCol = std::min(grid_->LeftCol() + grid_->VisibleColCount(), cols_ - 1);
    std::vector<GridCell> selected;
    for (int row = 0; row <= lastRow; ++row)
        for (int col = 0; col <= lastCol; ++col)
            if (ScopeSelects(scope, acting_, CellBinding::Of(cells_[Index({col, row})].cell)))
                selected.push_back({col, row});
    grid_->InvalidateCells(selected);
}

void cuiSheet::RepaintWhere(const std::function<bool(const cmcCellObj&)>& match)
{
    std::vector<GridCell> matching;
    // Unlike `RedrawScope`, this scans every row and column, visible or not. Unbound cells are
    // left out before the match is asked.
    for (int row = 0; row < rows_.Rows(); ++row)
        for (int col = 0; col < cols_; ++col)
            if (const cmcCellObj& cell = cells_[Index({col, row})].cell; cell.category != CategoryNone && match(cell))
                matching.push_back({col, row});
    grid_->InvalidateCells(matching);
}

void cuiSheet::OnEvent(void* context, const cmcEvent& event)
{
    auto* sheet = static_cast<cuiSheet*>(context);
    // Events can come before the first build or while the sheet is empty; then there is nothing to
    // repaint or commit.
    if (!sheet->grid_ || sheet->cells_.empty())
        return;
    // The value is widened to 64 bits so it can be compared with the unsigned category and cell
    // numbers and with the signed argument without either side wrapping.
    const auto value = static_cast<std::int64_t>(event.value);
    switch (event.code) {
    case ev::RepaintAll:
        sheet->RepaintWhere([](const cmcCellObj&) { return true; });
        break;
    case ev::RepaintCategory:
        sheet->RepaintWhere([value](const cmcCellObj& cell) { return cell.category == value; });
        break;
    case ev::RepaintCellNumber:
        sheet->RepaintWhere([value](const cmcCellObj& cell) { return cell.cell == value; });
        break;
    case ev::RepaintIndex:
        sheet->RepaintWhere([value](const cmcCellObj& cell) { return cell.argument == value; });
        break;
    // For example, a value of 5 repaints every cell whose argument is 5 or less, negative
    // arguments included.
    case ev::RepaintIndexAndBefore:
        sheet->RepaintWhere([value](const cmcCellObj& cell) { return cell.argument <= value; });
        break;
    case ev::RepaintIndexAndAfter:
        sheet->RepaintWhere([value](const cmcCellObj& cell) { return cell.argument >= value; });
        break;
    // Commits the open in-place editor, if there is one, through the same path as a focus change.
    case ev::FinishEdit:
        sheet->CommitEditor();
        break;
    default:
        break;
    }
}
