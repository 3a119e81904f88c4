// The layout of cuiSheet: which rows and cells the page description gives, the rows and columns
// left out, the sizes fitted to the cells' texts, the kept column widths, and rows inserted and
// removed after the build.
#include "sheets/ui/cuiSheet.h"

#include <QFrame>
#include <algorithm>
#include <map>

#include "base/MessageBox.h"
#include "cells/SheetCellLines.h"
#include "cells/ui/CellQtLook.h"
#include "model/CellServices.h"
#include "model/EveryTextQuery.h"
#include "overlay/cmcGTex.h"
#include "platform/ui/Cp1252.h"
#include "sheets/CellTextFit.h"
#include "sheets/ColumnWidthNames.h"
#include "sheets/SheetCellRows.h"
#include "sheets/SheetDescriptor.h"
#include "sheets/SheetServices.h"

namespace {

const std::string TopPageCells = "GI_Sheet_TopPage";
constexpr int BuiltSize = 1; // a column or row without a fitting cell

std::string FontField(const std::string& height) { return "{(Font=,,," + height + ",,,)}"; }

// Every text a bound cell could show, one a line, asked as painting asks (EveryTextQuery.h).
std::string EveryText(cuiSheet& sheet, cmcCellObj& cell)
{
    cmcCellCapsule capsule;
    capsule.cell = &cell;
    capsule.flags = CapsuleFlag::EveryText;
    sheet.HandlePaint(capsule);
    return capsule.text;
}

} // namespace

void cuiSheet::SetUpBasicCell()
{
    std::string text = store_.Line(name_ + "_BasicCell", 0);
    text += fontHeight_ != 0 ? FontField(std::to_string(fontHeight_))
                             : FontField("%" + std::to_string(Sheets::Controller().FontSizePercentage()));
    if (printing_ && style_.printFontRatio != SheetStyle::FullPrintRatio)
        text += FontField("%" + std::to_string(style_.printFontRatio));
    // basic_ is rebuilt from scratch, so nothing from an earlier setup survives into this parse.
    basic_ = cmcCellObj{};
    basic_.ParseNext(text, &counters_, nullptr);

    // The grid's background and the panel font follow the basic cell, so empty areas look like
    // default cells.
    QPalette palette = grid_->palette();
    palette.setColor(QPalette::Base, CellColorToQColor(basic_.color, palette));
    grid_->setPalette(palette);
    frame_.GridPanel().setFont(CellFontToQFont(*basic_.Font()));
}

void cuiSheet::LoadCells()
{
    // basic_ must be set up first, because counting and filling both parse with it as the model.
    SetUpBasicCell();
    const std::vector<std::string> lines = ReadCellLines(store_, name_);
    CountRows(lines);
    // A page with no rows or no cells cannot be shown, so loading stops fatally.
    if (rows_.Rows() == 0 || rows_.widest == 0)
        FatalStop("Illegal Cell assign");

    cols_ = shownColumns_.Before(rows_.widest);
    grid_->SetColCount(cols_);
    grid_->SetRowCount(rows_.Rows());
    // The capacity leaves room for the rows AddableRows allows, so later insertions up to that
    // count need not reallocate cells_.
    cells_.reserve(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_.Rows() + AddableRows()));
    cells_.resize(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_.Rows()));
    for (clsSheetCellId& id : cells_) {
        id.cell.model = &basic_;
        id.cell.Reset();
    }
    // Every column and row starts at BuiltSize, or at printScale_ when that is larger. Only
    // fitting cells widen or heighten them.
    const int builtSize = std::max(BuiltSize, static_cast<int>(printScale_));
    grid_->SetDefaultColWidth(builtSize);
    grid_->SetDefaultRowHeight(builtSize);
    // The start is one past the last column and row. FillRow lowers each coordinate with min, so
    // it stays here when no cell is selectable.
    firstSelectable_ = {cols_, rows_.Rows()};
    valueWidths_.assign(static_cast<std::size_t>(cols_), 0);

    FillCells(lines);
    // Popups keep no widths, so their fitted widths stand as they are.
    if (!popup_)
        ApplyColumnWidths();
}

void cuiSheet::RowGroup(std::string_view group)
{
    rows_.ApplyBaseGroup(group, {Cells::Controller().ModelVariant(), Sheets::Controller().ExtendedEditing()});
}

void cuiSheet::CountRows(const std::vector<std::string>& lines)
{
    // The first callback applies group lines. The second counts a line's cells, parsing with
    // counters_ and basic_.
    rows_.Count(lines, [this](std::string_view group) { RowGroup(group); },
                [this](std::string_view line) { return CountLineCells(line, &counters_, &basic_); });
    if (!popup_)
        LeaveOutUnavailableRows(lines);
}

// Counters are run on copies, since the cells are parsed again when they are filled. Columns go
// only on pages that keep no column widths, whose saved widths count columns as the overlay has
// them.
void cuiSheet::LeaveOutUnavailableRows(const std::vector<std::string>& lines)
{
    // bound holds one list of bound cells per row. Repeated rows share a line, so ofLine parses
    // each line only once. try_emplace reports first only on the line's first sighting.
    std::vector<std::vector<RowCell>> bound;
    std::map<int, std::vector<RowCell>> ofLine;
    for (const clsSheeRowAtr& row : rows_.rows) {
        auto [cells, first] = ofLine.try_emplace(row.line);
        if (first)
            cells->second = BoundCellsOfLine(lines[static_cast<std::size_t>(row.line)], counters_, basic_);
        bound.push_back(cells->second);
    }
    UnavailableRows plan = PlanUnavailableRows(bound, style_.fixedCols, style_.fixedRows);
    const bool showAll = Sheets::Controller().ShowUnavailable();
    // Showing unavailable settings also cancels the "nothing left" case, so the note never
    // replaces the rows.
    plan.nothingLeft = plan.nothingLeft && !showAll;
    // The plan is kept even when no rows go, since MakeUnavailableNote reads its counts.
    unavailable_ = plan;
    // Reset so every column shows unless the plan removes some below.
    shownColumns_ = {};
    // When nothing would be left, all rows stay. LoadCells stops fatally on a page with zero rows.
    if (showAll || plan.nothingLeft)
        return;
    std::vector<clsSheeRowAtr> kept;
    for (std::size_t row = 0; row < rows_.rows.size(); ++row)
        if (plan.keep[row])
            kept.push_back(rows_.rows[row]);
    rows_.rows = std::move(kept);
    if (WidthUse().registry.empty())
        shownColumns_ = ShownColumns(plan.keepColumn);
}

// One line under the title: how many settings the page cannot edit, or, when none is left that
// it can, that line alone in place of the rows.
void cuiSheet::MakeUnavailableNote()
{
    if (unavailable_.unavailableSettings == 0)
        return;
    std::vector<std::string> lines;
    for (int line = 0; line <= unavailablenote::Settings; ++line)
        lines.push_back(store_.Line(unavailablenote::Key, line));
    frame_.MakeNote(UnavailableNoteText(unavailable_, lines), unavailable_.nothingLeft);
}

void cuiSheet::FillCells(const std::vector<std::string>& lines)
{
    for (int row = 0; row < rows_.Rows(); ++row)
        FillRow(lines, row);
}

void cuiSheet::FillRow(const std::vector<std::string>& lines, int row)
{
    // BeforeRow runs even for repeated rows.
    BeforeRow(row);
    const auto& table = rows_.rows;
    const auto at = static_cast<std::size_t>(row);
    // Consecutive rows from the same line are copies of the row above, not parsed again.
    if (row > 0 && table[at].line == table[at - 1].line) {
        RepeatRow(row);
        return;
    }
    const std::string& line = lines[static_cast<std::size_t>(table[at].line)];
    // Cells of left-out columns are parsed into this scratch cell, reset each time, so the parser
    // always has a target.
    cmcCellObj leftOut;
    leftOut.model = &basic_;
    // count ends one past the last grid column the line filled. For example, cells in grid columns
    // 0 to 2 give 3, so in a 5-column grid, columns 3 and 4 keep their reset state and are not
    // fitted.
    int count = 0;
    ParseCellRow(line, &counters_, &basic_, [&](std::int32_t col) -> cmcCellObj& {
        const int gridCol = shownColumns_.GridColumn(col);
        if (gridCol < 0) {
            leftOut.Reset();
            return leftOut;
        }
        count = gridCol + 1;
        BeforeCell(gridCol, row);
        return cells_[Index({gridCol, row})].cell;
    });
    const bool inMulti = style_.multiSelect != MultiSelectMode::Off && table[at].InMultiSelection();
    for (int col = 0; col < cols_; ++col) {
        clsSheetCellId& id = cells_[Index({col, row})];
        // The flags are replaced, not combined, so any other bit is cleared here.
        id.flags = inMulti ? clsSheetCellId::InMultiSelection : 0;
        if (col >= count)
            continue;
        FitCell({col, row});
        // Column and row are lowered separately, so they need not name one cell. Selectable cells
        // at (3,1) and (0,4) give (0,1).
        if (id.cell.look.selectable) {
            firstSelectable_.col = std::min(firstSelectable_.col, col);
            firstSelectable_.row = std::min(firstSelectable_.row, row);
        }
    }
}

void cuiSheet::RepeatRow(int row)
{
    for (int col = 0; col < cols_; ++col) {
        clsSheetCellId& id = cells_[Index({col, row})];
        id = cells_[Index({col, row - 1})];
        // Each repeat's argument is one more than the row above. Three repeats of a row with
        // argument 0 get 1, 2 and 3.
        ++id.cell.argument;
        const bool inMulti = style_.multiSelect != MultiSelectMode::Off
                             && rows_.rows[static_cast<std::size_t>(row)].InMultiSelection();
        id.flags = inMulti ? clsSheetCellId::InMultiSelection : 0;
        // A fixed column labels each row in its own words; elsewhere the first row stands for all.
        if (col < style_.fixedCols)
            FitCell({col, row});
    }
    // The height is copied, not refitted, just as non-fixed columns keep the first row's sizes.
    grid_->SetRowHeight(row, grid_->RowHeight(row - 1));
}

bool cuiSheet::IsSelectable(GridCell cell) const
{
    // The row bound is the grid's row count, which follows inserted and removed rows.
    if (cells_.empty() || cell.col < 0 || cell.row < 0 || cell.col >= cols_ || cell.row >= grid_->RowCount())
        return false;
    // A column squeezed to the built size counts as hidden when ZeroWidthUnselectable holds.
    if (ZeroWidthUnselectable() && grid_->ColWidth(cell.col) <= BuiltSize)
        return false;
    return cells_[Index(cell)].cell.look.selectable;
}

double cuiSheet::FitHeightAddition() const
{
    return name_ == TopPageCells ? FitHeightAdditionTight : FitHeightAdditionNormal;
}

QSize cuiSheet::TextExtent(const cmcCellObj& cell, const std::string& text)
{
    // The font comes from the cell, then the basic cell, then a default font.
    const cmcFont* font = cell.Font() ? cell.Font() : basic_.Font();
    const QFontMetrics& metrics = fonts_.Get(font ? *font : cmcFont{}).metrics;
    int widest = 0;
    int height = 0;
    // Width is the widest line and height is the sum of line heights. Two lines of a 14-pixel font
    // measure 28 high. Text is converted from Cp1252 before measuring.
    for (std::string_view line : CellTextLines(text)) {
        widest = std::max(widest, metrics.horizontalAdvance(FromCp1252(std::string(line))));
        height += metrics.height();
    }
    return {widest, height};
}

void cuiSheet::FitCell(GridCell at)
{
    const cmcCellObj& cell = cells_[Index(at)].cell;
    // Cells that fit neither way leave the column and row sizes alone.
    if (!cell.look.fitWidth && !cell.look.fitHeight)
        return;
    // The top page's title is the program's name, which only its cell knows, in a font large
    // enough to decide the page's width at any font size.
    const QSize extent = TextExtent(cell, name_ == TopPageCells ? ShownText(at) : cell.displayText);
    // A bound cell's sample text may be narrower than the value it shows in this language, or
    // than another item of its list chosen later.
    const bool bound = cell.category != CategoryNone;
    const int shownWidth = bound ? std::max(TextExtent(cell, PaintedText(at)).width(),
                                            TextExtent(cell, EveryText(*this, CellAt(at))).width())
                                 : 0;
    if (cell.look.fitWidth) {
        // Sizes only grow, so a column ends as wide as its widest fitting cell and a row as high
        // as its tallest.
        grid_->SetColWidth(at.col, std::max(grid_->ColWidth(at.col),
                                            FittedWidth(std::max(extent.width(), shownWidth), printScale_)));
        if (bound)
            valueWidths_[static_cast<std::size_t>(at.col)] =
                std::max(valueWidths_[static_cast<std::size_t>(at.col)], FittedWidth(shownWidth, printScale_));
    }
    if (cell.look.fitHeight)
        grid_->SetRowHeight(at.row, std::max(grid_->RowHeight(at.row),
                                             FittedHeight(extent.height(), printScale_, FitHeightAddition())));
}

void cuiSheet::FitColumn(int col)
{
    // Unlike FitCell, this measures every row regardless of fit flags and sets the width outright,
    // so it can shrink the column.
    int widest = 0;
    for (int row = 0; row < grid_->RowCount(); ++row)
        widest = std::max(widest, TextExtent(CellAt({col, row}), ShownText({col, row})).width());
    grid_->SetColWidth(col, FittedWidth(widest, printScale_));
}

std::vector<int> cuiSheet::KeptColumns() const
{
    std::vector<int> columns;
    // The first row below the fixed rows decides which columns count. ApplyColumnWidths sets the
    // fixed rows before calling this. If no such row exists, the result is empty.
    const int row = grid_->FixedRows();
    if (row >= grid_->RowCount())
        return columns;
    for (int col = 0; col < cols_; ++col)
        if (cells_[Index({col, row})].cell.look.selectable)
            columns.push_back(col);
    return columns;
}

// A popup keeps no widths, and the overlay of a built-in popup lists none.
ColumnWidthUse cuiSheet::WidthUse() const
{
    // The empty registry name is what LeaveOutUnavailableRows reads as a page keeping no widths.
    std::string registry = popup_ ? std::string() : WidthRegistryName(store_, ParseSheetDescriptor(descriptor_).name);
    return {std::move(registry), !popup_ && !printing_, printing_, savedWidthFactor_};
}

void cuiSheet::ApplyColumnWidths()
{
    // The clamp leaves at least one unfixed row. A one-row grid gets zero fixed rows.
    grid_->SetFixedRows(std::clamp(style_.fixedRows, 0, grid_->RowCount() - 1));
    columnWidths_.Restore(*grid_, KeptColumns(), valueWidths_, WidthUse(), store_);
}

void cuiSheet::InsertRows(int at, int count)
{
    // Heights are captured before the row tables change, then reapplied to the grown grid.
    std::vector<int> heights;
    for (int row = 0; row < rows_.Rows(); ++row)
        heights.push_back(grid_->RowHeight(row));
    InsertRowCopies({rows_.rows, cells_, cols_}, at, count);
    // A new row is as high as the one it copies.
    for (int n = 0; n < count; ++n)
        heights.insert(heights.begin() + at + n, heights[static_cast<std::size_t>(at - 1)]);
    SetRowHeights(heights);
}

void cuiSheet::RemoveRows(int at, int count)
{
    // count is clipped to the rows from at onward, and row 0 is never removed. With 10 rows, at=8
    // and count=5 removes 2.
    count = std::min(count, rows_.Rows() - at);
    if (at < 1 || count <= 0)
        return;
    std::vector<int> heights;
    for (int row = 0; row < rows_.Rows(); ++row)
        heights.push_back(grid_->RowHeight(row));
    EraseRows({rows_.rows, cells_, cols_}, at, count);
    heights.erase(heights.begin() + at, heights.begin() + at + count);
    // If the current row fell off the end, the cursor moves to the new last row in the same
    // column.
    if (grid_->Row() >= rows_.Rows())
        grid_->MoveColRow(grid_->Col(), rows_.Rows() - 1, true, true);
    SetRowHeights(heights);
}

void cuiSheet::SetRowHeights(const std::vector<int>& heights)
{
    // The row count is set first so every height has a row to land on. The update then repaints.
    grid_->SetRowCount(static_cast<int>(heights.size()));
    for (std::size_t row = 0; row < heights.size(); ++row)
        grid_->SetRowHeight(static_cast<int>(row), heights[row]);
    grid_->viewport()->update();
}

void cuiSheet::SetRowInMultiSelection(int row, bool in)
{
    if (row < 0 || row >= rows_.Rows())
        return;
    auto& atr = rows_.rows[static_cast<std::size_t>(row)];
    // The row's flags are replaced as a whole.
    atr.flags = in ? clsSheeRowAtr::MultiSelection : 0;
    // Cells carry the bit only when the style allows multi-selection. Only that bit is toggled,
    // and the others are kept.
    const bool cellsIn = in && style_.multiSelect != MultiSelectMode::Off;
    for (int col = 0; col < cols_; ++col) {
        std::uint8_t& flags = cells_[Index({col, row})].flags;
        flags = cellsIn ? (flags | clsSheetCellId::InMultiSelection)
                        : (flags & static_cast<std::uint8_t>(~clsSheetCellId::InMultiSelection));
    }
}
