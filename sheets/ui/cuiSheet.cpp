/*
 * Builds a sheet widget from overlay lines: an optional title bar, an optional note on unavailable
 * settings, and a framed grid whose cells are parsed one overlay row at a time against a shared
 * basic cell. Build tears down whatever an earlier build made, then runs style, title, grid, cells
 * and note in that order. Rows a loop makes of one overlay line copy the row above with the next
 * argument. Columns are fitted to their text and restored from the width store. Grid hooks send
 * input and painting back here, and the event listener repaints bound cells or commits the editor.
 * SetCellHandler, SetPrintDevice and SetRememberedFocus take effect only at the next Build.
 */
#include "sheets/ui/cuiSheet.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "base/EventNumbers.h"
#include "base/Globals.h"
#include "base/MessageBox.h"
#include "base/cmcEvMan.h"
#include "cells/SheetCellLines.h"
#include "cells/ui/CellQtLook.h"
#include "model/CellServices.h"
#include "model/EveryTextQuery.h"
#include "model/HandleCell.h"
#include "overlay/cmcGTex.h"
#include "platform/ui/Cp1252.h"
#include "sheets/ColumnWidthNames.h"
#include "sheets/PrintedColumnWidth.h"
#include "sheets/SheetDescriptor.h"
#include "sheets/SheetServices.h"
#include "sheets/UnavailableRows.h"
#include "sheets/ui/KeyRoles.h"

namespace {

// Name of the sheet whose fitted rows get the smaller height addition, and whose fitted cells are
// measured by the text the handler gives rather than their display text.
const std::string TopPageCells = "GI_Sheet_TopPage";
// Added to a fitted row's height after the margin; unlike the margins, it is not multiplied by the
// print scale.
constexpr double FitHeightAdditionTopPage = 0.5;
constexpr double FitHeightAdditionNormal = 2.5;
// Multiplied by printScale_ in FittedWidth: a 40 px text at scale 1 gives 40 + 8 + 0.5, truncated
// to 48.
constexpr double FitWidthMargin = 8.0;
constexpr double FitHeightMargin = 2.0;
constexpr double Rounding = 0.5;
constexpr int TitleBevel = 2;
constexpr int TitlePadding = 8;
constexpr int PopupBevel = 1;
constexpr int PopupBorder = 2;
constexpr int PageBorder = 1;
constexpr int LoweredBevel = 2;
constexpr int NoteMargin = 4;
constexpr int BuiltSize = 1; // a column or row without a fitting cell

// A font group with only the height field set; the height is either a number, as "12", or a
// percentage, as "%90". SetUpBasicCell appends it after the overlay's basic cell text.
std::string FontField(const std::string& height) { return "{(Font=,,," + height + ",,,)}"; }

// Splits on '\n' and keeps empty pieces: "a\n\nb" gives "a", "", "b", and an empty text gives one
// empty line. The views point into the caller's text, which must outlive them.
std::vector<std::string_view> TextLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (auto lf = text.find('\n'); lf != std::string_view::npos; lf = text.find('\n')) {
        lines.push_back(text.substr(0, lf));
        text.remove_prefix(lf + 1);
    }
    lines.push_back(text);
    return lines;
}

// Every text a bound cell could show, one a line, asked as painting asks (EveryTextQuery.h).
std::string EveryText(cuiSheet& sheet, cmcCellObj& cell)
{
    cmcCellCapsule capsule;
    capsule.cell = &cell;
    capsule.flags = CapsuleFlag::EveryText;
    sheet.HandlePaint(capsule);
    return capsule.text;
}

// The bound cells of an overlay line by column. A cell's binding is the same text whatever the
// row counters hold, so the rows a loop makes of one line share these.
std::vector<RowCell> BoundCells(std::string_view line, CellCounters counters, const cmcCellObj& model)
{
    // col counts every parsed cell, including those bound to nothing, so the RowCell columns are
    // overlay columns. The counters are a copy, so this parse leaves the sheet's own counters as
    // they were.
    std::vector<RowCell> cells;
    for (int col = 0; !line.empty(); ++col) {
        cmcCellObj cell;
        line = cell.ParseNext(line, &counters, &model);
        if (cell.cell != CellNone)
            cells.push_back({col, cell.cell});
    }
    return cells;
}

} // namespace

// The owner capsule is copied, so HandlePaint can point capsules at this copy for the sheet's
// whole life. The bank comes from the owner, or is 0 without one. No grid exists until Build.
cuiSheet::cuiSheet(QWidget* parent, const cmcCellCapsule* owner, std::uint32_t initialCell,
                   std::int32_t initialArgument, cmcGTex& store, std::string name, const QList<QIcon>* images)
    : QWidget(parent),
      rows_(),
      store_(store),
      name_(std::move(name)),
      owner_(owner ? std::optional(*owner) : std::nullopt),
      bank_(owner ? owner->bank : 0),
      images_(images),
      initialCell_(initialCell),
      initialArgument_(initialArgument),
      descriptor_(name_)
{
    // Stacks the title bar, the note and the grid panel from top to bottom, with no margins or
    // gaps between them.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Removed in the destructor with the same function and context; OnEvent ignores events until
    // Build has made a grid and cells.
    Globals::EvMan().AddListener(&cuiSheet::OnEvent, this);
}

// The listener goes before anything else is torn down, so no event reaches a sheet half destroyed.
// Widths are saved only when a build has loaded cells.
cuiSheet::~cuiSheet()
{
    // Focus moves while windows close; the editor must not commit into a sheet going away.
    DetachEditor();
    Globals::EvMan().RemoveListener(&cuiSheet::OnEvent, this);
    if (!cells_.empty())
        SaveColumnWidths();
    // The grid's address goes out as the event value; it is still null if Build never ran.
    Globals::EvMan().Send(ev::OwnerClosing, 0, reinterpret_cast<std::intptr_t>(grid_));
    ReleaseGrid();
}

void cuiSheet::ReleaseGrid()
{
    // The grid may outlive this object for a moment (it is a child widget) and loses the
    // focus as it goes: it must not call back.
    DetachEditor();
    if (grid_)
        grid_->hooks = {};
    // The popup menu was made on this grid and this sheet, so it goes with them; Build makes a new
    // one.
    popupMenu_.reset();
}

// The handler and context are used by ShownText and HandlePaint. When none is set, Build installs
// HandleCell with activeCell_, so a handler set after Build replaces that one.
void cuiSheet::SetCellHandler(CellHandler handler, void* context)
{
    handler_ = handler;
    handlerContext_ = context;
}

// The font cache measures text against this device. The scale multiplies the fit margins and sets
// the least default cell size. The factor is handed to PrintedColumnWidth when restoring widths
// for print.
void cuiSheet::SetPrintDevice(QPaintDevice* device, double scale, double savedWidthFactor)
{
    fonts_ = CellFontCache(device);
    printScale_ = scale;
    savedWidthFactor_ = savedWidthFactor;
}

// -1 in a field means it is unset; PlaceInitialFocus clears all four when the remembered cell lies
// outside the new grid.
void cuiSheet::SetRememberedFocus(int col, int row, int leftCol, int topRow)
{
    rememberedCol_ = col;
    rememberedRow_ = row;
    rememberedLeft_ = leftCol;
    rememberedTop_ = topRow;
}

// The order matters: the style supplies the title and multi-select mode, MakeGrid must exist
// before LoadCells sets counts and widths, LoadCells fills unavailable_ for the note, and fixed
// rows and columns are clamped only once the counts are known.
void cuiSheet::Build()
{
    if (!handler_)
        SetCellHandler(&HandleCell, &activeCell_);
    building_ = true;
    // The hooks are cleared before the panel goes, because the grid is the panel's child and is
    // deleted with it.
    ReleaseGrid();
    delete titleBar_;
    delete gridPanel_;
    delete unavailableNote_;
    unavailableNote_ = nullptr;
    unavailable_ = {};
    shownColumns_.clear();
    titleBar_ = nullptr;
    titleLabel_ = nullptr;
    cells_.clear();
    // The only setting of the old row plan that survives a rebuild.
    const bool selectSwitches = rows_.selectSwitches;
    rows_ = SheetRowPlan{};
    rows_.selectSwitches = selectSwitches;
    printing_ = Sheets::Controller().Printing();
    marks_.Reset();
    edited_ = NoCell;

    ApplyStyle();
    marks_.SetMode(style_.multiSelect);
    MakeTitleBar();
    MakeGrid();
    LoadCells();
    MakeUnavailableNote();

    grid_->SetColSizing(style_.colSizing);
    grid_->SetThumbTracking(true);
    // Clamping to count - 1 leaves at least one scrollable column or row: a 3-column grid takes at
    // most 2 fixed columns.
    grid_->SetFixedCols(std::clamp(style_.fixedCols, 0, grid_->ColCount() - 1));
    grid_->SetFixedRows(std::clamp(style_.fixedRows, 0, grid_->RowCount() - 1));
    // The menu must exist before HookGrid, because the focus hooks call it.
    popupMenu_ = std::make_unique<cuiCellPopupMenu>(grid_, *this, store_);
    HookGrid();
    PlaceInitialFocus();

    building_ = false;
    grid_->viewport()->update();
    // A grid that already held the focus raised no focusGained through the new hooks, so the menu
    // is told here.
    if (grid_->hasFocus())
        popupMenu_->FocusedCellChanged(true);
    ShowHelp();
}

void cuiSheet::ApplyStyle()
{
    style_ = SheetStyle{};
    // Each group of the first line under the sheet's "_Style" key is applied to a fresh default
    // style, in the order the groups appear.
    ForEachGroup(store_.Line(name_ + "_Style", 0), [this](std::string_view group) { ApplyStyleGroup(style_, group); });
}

// A title bar is made only when the style names a title. Its height is the label's font height
// plus bevel and padding: a 16 px font gives 16 + 2 + 8 = 26.
void cuiSheet::MakeTitleBar()
{
    if (style_.title.empty())
        return;
    titleBar_ = new QFrame(this);
    titleBar_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    titleBar_->setLineWidth(TitleBevel);
    titleLabel_ = new QLabel(FromCp1252(Title()), titleBar_);
    titleLabel_->setTextFormat(Qt::PlainText);
    titleLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette palette = titleLabel_->palette();
    // The bar's colour comes from the style's title colour. The text colour comes from the title
    // font when there is one, and is then adjusted by ReadableTextOn.
    palette.setColor(QPalette::Window, CellColorToQColor(style_.titleColor, palette));
    if (style_.titleFont) {
        titleLabel_->setFont(CellFontToQFont(*style_.titleFont));
        palette.setColor(QPalette::WindowText, CellColorToQColor(style_.titleFont->color, palette));
    }
    // Readable on its bar in a dark palette as in a light one.
    palette.setColor(QPalette::WindowText,
                     ReadableTextOn(palette.color(QPalette::WindowText), palette.color(QPalette::Window)));
    titleLabel_->setPalette(palette);
    titleLabel_->setAutoFillBackground(true);
    auto* barLayout = new QVBoxLayout(titleBar_);
    barLayout->setContentsMargins(TitleBevel, TitleBevel, TitleBevel, TitleBevel);
    barLayout->addWidget(titleLabel_);
    titleBar_->setFixedHeight(titleLabel_->fontMetrics().height() + TitleBevel + TitlePadding);
    // Index 0 keeps the bar above the note and the grid panel.
    static_cast<QVBoxLayout*>(this->layout())->insertWidget(0, titleBar_);
}

// The panel draws the frame: a raised bevel with a 2 px inner margin for popups, a plain 1 px box
// while a page is being built, or a sunken bevel otherwise. The grid itself has no frame and takes
// all stretch.
void cuiSheet::MakeGrid()
{
    gridPanel_ = new QFrame(this);
    int margin = 0;
    if (popup_) {
        gridPanel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
        gridPanel_->setLineWidth(PopupBevel);
        margin = PopupBorder;
    } else if (Sheets::Controller().PageBuild()) {
        gridPanel_->setFrameStyle(QFrame::Box | QFrame::Plain);
        gridPanel_->setLineWidth(PageBorder);
    } else {
        gridPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        gridPanel_->setLineWidth(LoweredBevel);
    }
    auto* panelLayout = new QVBoxLayout(gridPanel_);
    panelLayout->setContentsMargins(margin, margin, margin, margin);
    grid_ = new cuiGrid(gridPanel_);
    grid_->setFrameShape(QFrame::NoFrame);
    panelLayout->addWidget(grid_);
    static_cast<QVBoxLayout*>(this->layout())->addWidget(gridPanel_, 1);
}

// The basic cell is the model for every cell, so it is parsed first. A set fontHeight_ wins over
// the controller's size percentage. Printing at a ratio other than full appends a further
// percentage field.
void cuiSheet::SetUpBasicCell()
{
    std::string text = store_.Line(name_ + "_BasicCell", 0);
    text += fontHeight_ != 0 ? FontField(std::to_string(fontHeight_))
                             : FontField("%" + std::to_string(Sheets::Controller().FontSizePercentage()));
    if (printing_ && style_.printFontRatio != SheetStyle::FullPrintRatio)
        text += FontField("%" + std::to_string(style_.printFontRatio));
    basic_ = cmcCellObj{};
    basic_.ParseNext(text, &counters_, nullptr);

    QPalette palette = grid_->palette();
    // The basic cell's colour becomes the grid's background and its font the panel's font, which
    // the grid inherits.
    palette.setColor(QPalette::Base, CellColorToQColor(basic_.color, palette));
    grid_->setPalette(palette);
    gridPanel_->setFont(CellFontToQFont(*basic_.Font()));
}

void cuiSheet::LoadCells()
{
    SetUpBasicCell();
    // Rows are counted first, because the counts size the grid and the cell vector.
    const std::vector<std::string> lines = ReadCellLines(store_, name_);
    CountRows(lines);
    // A sheet with no rows or no columns cannot be shown, so it stops the program.
    if (rows_.Rows() == 0 || rows_.widest == 0)
        FatalStop("Illegal Cell assign");

    // Only shown columns among the widest line's overlay columns become grid columns: with widest
    // 5 and shownColumns_ {1, 0, 1}, overlay columns 0, 2, 3 and 4 give 4 grid columns.
    cols_ = ShownColumnsBefore(rows_.widest);
    grid_->SetColCount(cols_);
    grid_->SetRowCount(rows_.Rows());
    // Capacity covers the rows InsertRows may add later, while the size covers only the rows there
    // are now.
    cells_.reserve(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_.Rows() + AddableRows()));
    cells_.resize(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_.Rows()));
    // Every cell starts reset with basic_ as its model; basic_ is a member whose address stays the
    // same across rebuilds.
    for (clsSheetCellId& id : cells_) {
        id.cell.model = &basic_;
        id.cell.Reset();
    }
    // Columns and rows start at the built size and are widened only by FitCell. A column with no
    // fitting cell stays at that size, which IsSelectable may count as hidden.
    const int builtSize = std::max(BuiltSize, static_cast<int>(printScale_));
    grid_->SetDefaultColWidth(builtSize);
    grid_->SetDefaultRowHeight(builtSize);
    // Starts past the last column and row, so the std::min calls in FillRow can only lower it.
    firstSelectable_ = {cols_, rows_.Rows()};
    // The widest value text of each grid column, which FitCell records and LoadColumnWidths uses
    // as a floor.
    valueWidths_.assign(static_cast<std::size_t>(cols_), 0);

    FillCells(lines);
    // Popup sheets neither load nor save widths.
    if (!popup_)
        ApplyColumnWidths();
}

void cuiSheet::RowGroup(std::string_view group)
{
    rows_.ApplyBaseGroup(group, {Cells::Controller().ModelVariant(), Sheets::Controller().ExtendedEditing()});
}

void cuiSheet::CountRows(const std::vector<std::string>& lines)
{
    cmcCellObj scratch;
    // The count callback parses a line's cells with a scratch cell until the line is used up, and
    // returns how many cells it held.
    rows_.Count(lines, [this](std::string_view group) { RowGroup(group); },
                [&](std::string_view line) {
                    int count = 0;
                    for (; !line.empty(); ++count)
                        line = scratch.ParseNext(line, &counters_, &basic_, true);
                    return count;
                });
    // Popups show every row, so only other sheets plan rows to leave out.
    if (!popup_)
        LeaveOutUnavailableRows(lines);
}

// Counters are run on copies, since the cells are parsed again when they are filled. Columns go
// only on pages that keep no column widths, whose saved widths count columns as the overlay has
// them.
void cuiSheet::LeaveOutUnavailableRows(const std::vector<std::string>& lines)
{
    // bound holds one entry per row. ofLine caches each overlay line's cells, so the rows a loop
    // makes of one line are parsed once.
    std::vector<std::vector<RowCell>> bound;
    std::map<int, std::vector<RowCell>> ofLine;
    for (const clsSheeRowAtr& row : rows_.rows) {
        auto [cells, first] = ofLine.try_emplace(row.line);
        if (first)
            cells->second = BoundCells(lines[static_cast<std::size_t>(row.line)], counters_, basic_);
        bound.push_back(cells->second);
    }
    // The plan marks which rows and columns to keep, whether nothing is left, and how many
    // settings are unavailable.
    UnavailableRows plan = PlanUnavailableRows(bound, style_.fixedCols, style_.fixedRows);
    const bool showAll = Sheets::Controller().ShowUnavailable();
    // When the controller shows unavailable settings, nothing counts as left out, so the grid
    // stays visible.
    plan.nothingLeft = plan.nothingLeft && !showAll;
    unavailable_ = plan;
    shownColumns_.clear();
    // unavailable_ is already stored, so the note can still report the count when rows stay as
    // they are.
    if (showAll || plan.nothingLeft)
        return;
    std::vector<clsSheeRowAtr> kept;
    for (std::size_t row = 0; row < rows_.rows.size(); ++row)
        if (plan.keep[row])
            kept.push_back(rows_.rows[row]);
    rows_.rows = std::move(kept);
    if (RegistryName().empty())
        shownColumns_ = plan.keepColumn;
}

// Columns past the end of shownColumns_ count as shown, so an empty vector shows every column.
bool cuiSheet::ColumnShown(int col) const
{
    const auto at = static_cast<std::size_t>(col);
    return at >= shownColumns_.size() || shownColumns_[at];
}

// Counts shown overlay columns before col. With shownColumns_ {1, 0, 1}, GridColumn(2) is 1 and
// GridColumn(1) is -1.
int cuiSheet::ShownColumnsBefore(int col) const
{
    int shown = 0;
    for (int before = 0; before < col; ++before)
        shown += ColumnShown(before) ? 1 : 0;
    return shown;
}

// The grid column of an overlay column; -1 for a column left out.
int cuiSheet::GridColumn(int col) const
{
    return ColumnShown(col) ? ShownColumnsBefore(col) : -1;
}

// One line under the title: how many settings the page cannot edit, or, when none is left that
// it can, that line alone in place of the rows.
void cuiSheet::MakeUnavailableNote()
{
    // The note reads the lines from 0 to unavailablenote::Settings under the note key. It sits
    // under the title bar, or first when there is no title, and it hides the grid panel when
    // nothing is left.
    if (unavailable_.unavailableSettings == 0)
        return;
    std::vector<std::string> lines;
    for (int line = 0; line <= unavailablenote::Settings; ++line)
        lines.push_back(store_.Line(unavailablenote::Key, line));
    unavailableNote_ = new QLabel(FromCp1252(UnavailableNoteText(unavailable_, lines)), this);
    unavailableNote_->setTextFormat(Qt::PlainText);
    unavailableNote_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    unavailableNote_->setContentsMargins(NoteMargin, NoteMargin, NoteMargin, NoteMargin);
    static_cast<QVBoxLayout*>(this->layout())->insertWidget(titleBar_ ? 1 : 0, unavailableNote_);
    gridPanel_->setVisible(!unavailable_.nothingLeft);
}

void cuiSheet::FillCells(const std::vector<std::string>& lines)
{
    for (int row = 0; row < rows_.Rows(); ++row)
        FillRow(lines, row);
}

// BeforeRow runs for every row, repeated or not. A row from the same overlay line as the row above
// is copied from it rather than parsed.
void cuiSheet::FillRow(const std::vector<std::string>& lines, int row)
{
    BeforeRow(row);
    const auto& table = rows_.rows;
    const auto at = static_cast<std::size_t>(row);
    if (row > 0 && table[at].line == table[at - 1].line) {
        RepeatRow(row);
        return;
    }
    const std::string& line = lines[static_cast<std::size_t>(table[at].line)];
    cmcCellObj leftOut;
    leftOut.model = &basic_;
    int count = 0;
    // Cells of left-out columns are parsed into a throwaway cell, so that parsing still moves past
    // them. count ends one past the last grid column that was filled.
    ParseCellRow(line, &counters_, &basic_, [&](std::int32_t col) -> cmcCellObj& {
        const int gridCol = GridColumn(col);
        if (gridCol < 0) {
            leftOut.Reset();
            return leftOut;
        }
        count = gridCol + 1;
        BeforeCell(gridCol, row);
        return cells_[Index({gridCol, row})].cell;
    });
    // Flags are overwritten, not merged. Columns past count keep their reset cell and are not
    // fitted.
    const bool inMulti = style_.multiSelect != MultiSelectMode::Off && table[at].InMultiSelection();
    for (int col = 0; col < cols_; ++col) {
        clsSheetCellId& id = cells_[Index({col, row})];
        id.flags = inMulti ? clsSheetCellId::InMultiSelection : 0;
        if (col >= count)
            continue;
        FitCell({col, row});
        if (id.cell.look.selectable) {
            // Column and row are lowered separately, so firstSelectable_ may name a cell that is
            // not itself selectable.
            firstSelectable_.col = std::min(firstSelectable_.col, col);
            firstSelectable_.row = std::min(firstSelectable_.row, row);
        }
    }
}

// Each cell copies the one above with its argument one higher: a loop whose first row has argument
// 0 gives 1, 2 and so on down. The row takes the row above's height.
void cuiSheet::RepeatRow(int row)
{
    for (int col = 0; col < cols_; ++col) {
        clsSheetCellId& id = cells_[Index({col, row})];
        id = cells_[Index({col, row - 1})];
        ++id.cell.argument;
        const bool inMulti = style_.multiSelect != MultiSelectMode::Off
                             && rows_.rows[static_cast<std::size_t>(row)].InMultiSelection();
        id.flags = inMulti ? clsSheetCellId::InMultiSelection : 0;
        // A fixed column labels each row in its own words; elsewhere the first row stands for all.
        if (col < style_.fixedCols)
            FitCell({col, row});
    }
    grid_->SetRowHeight(row, grid_->RowHeight(row - 1));
}

double cuiSheet::FitHeightAddition() const
{
    return name_ == TopPageCells ? FitHeightAdditionTopPage : FitHeightAdditionNormal;
}

// Falls back from the cell's font to the basic cell's font, then to a default font. The width is
// that of the widest line and the height is the sum of the line heights: two 15 px lines give 30.
QSize cuiSheet::TextExtent(const cmcCellObj& cell, const std::string& text)
{
    const cmcFont* font = cell.Font() ? cell.Font() : basic_.Font();
    const QFontMetrics& metrics = fonts_.Get(font ? *font : cmcFont{}).metrics;
    int widest = 0;
    int height = 0;
    for (std::string_view line : TextLines(text)) {
        widest = std::max(widest, metrics.horizontalAdvance(FromCp1252(std::string(line))));
        height += metrics.height();
    }
    return {widest, height};
}

int cuiSheet::FittedWidth(int textWidth) const
{
    return static_cast<int>(textWidth + FitWidthMargin * printScale_ + Rounding);
}

// Widths and heights only grow here, since each is the maximum of the current size and the fitted
// one.
void cuiSheet::FitCell(GridCell at)
{
    const cmcCellObj& cell = cells_[Index(at)].cell;
    if (!cell.look.fitWidth && !cell.look.fitHeight)
        return;
    // The top page's title is the program's name, which only its cell knows, in a font large
    // enough to decide the page's width at any font size.
    const QSize extent = TextExtent(cell, name_ == TopPageCells ? ShownText(at) : cell.displayText);
    // A bound cell's sample text may be narrower than the value it shows in this language, or
    // than another item of its list chosen later.
    const bool bound = cell.category != CategoryNone;
    // Both the painted value and every text the cell could show are measured, and the wider of the
    // two is used.
    const int shownWidth = bound ? std::max(TextExtent(cell, PaintedText(at)).width(),
                                            TextExtent(cell, EveryText(*this, CellAt(at))).width())
                                 : 0;
    if (cell.look.fitWidth) {
        grid_->SetColWidth(at.col, std::max(grid_->ColWidth(at.col), FittedWidth(std::max(extent.width(), shownWidth))));
        // Only a bound cell's value width is recorded, without the sample text, to serve as the
        // floor for loaded widths.
        if (bound)
            valueWidths_[static_cast<std::size_t>(at.col)] =
                std::max(valueWidths_[static_cast<std::size_t>(at.col)], FittedWidth(shownWidth));
    }
    // Height is the text height plus the scaled margin plus the addition, truncated: 30 + 2 × 1 +
    // 2.5 gives 34.
    if (cell.look.fitHeight)
        grid_->SetRowHeight(at.row, std::max(grid_->RowHeight(at.row),
                                             static_cast<int>(extent.height() + FitHeightMargin * printScale_ + FitHeightAddition())));
}

// Unlike FitCell, this sets the width outright to the widest shown text in the column, so it can
// also shrink the column.
void cuiSheet::FitColumn(int col)
{
    int widest = 0;
    for (int row = 0; row < grid_->RowCount(); ++row)
        widest = std::max(widest, TextExtent(CellAt({col, row}), ShownText({col, row})).width());
    grid_->SetColWidth(col, FittedWidth(widest));
}

// An unbound cell shows its display text. A bound one asks the handler through a capsule that
// PrepareCapsule fills.
std::string cuiSheet::ShownText(GridCell at)
{
    const cmcCellObj& cell = CellAt(at);
    if (cell.category == CategoryNone)
        return cell.displayText;
    cmcCellCapsule capsule;
    PrepareCapsule(capsule, at);
    handler_(handlerContext_, capsule, 0);
    return capsule.text;
}

// Paints into a scratch canvas only to read back the text the paint handler put in the capsule.
std::string cuiSheet::PaintedText(GridCell at)
{
    CellCanvas canvas;
    cmcCellCapsule capsule;
    capsule.cell = &CellAt(at);
    capsule.canvas = &canvas;
    HandlePaint(capsule);
    return capsule.text;
}

// Empty for a sheet without cells or a cell bound to nothing, and empty again unless the painting
// set the Marks flag.
std::string cuiSheet::MarkReasonAt(GridCell at)
{
    if (cells_.empty() || CellAt(at).cell == CellNone)
        return {};
    CellCanvas canvas;
    cmcCellCapsule capsule;
    capsule.cell = &CellAt(at);
    capsule.canvas = &canvas;
    HandlePaint(capsule);
    return capsule.flags & CapsuleFlag::Marks ? capsule.markReason : std::string();
}

// An empty name means the page keeps no widths; LeaveOutUnavailableRows then may drop columns.
std::string cuiSheet::RegistryName()
{
    return WidthRegistryName(store_, ParseSheetDescriptor(descriptor_).name);
}

// The selectable cells of the first non-fixed row decide which columns keep widths. The list is
// empty when every row is fixed.
std::vector<int> cuiSheet::KeptColumns() const
{
    std::vector<int> columns;
    const int row = grid_->FixedRows();
    if (row >= grid_->RowCount())
        return columns;
    for (int col = 0; col < cols_; ++col)
        if (cells_[Index({col, row})].cell.look.selectable)
            columns.push_back(col);
    return columns;
}

void cuiSheet::ApplyColumnWidths()
{
    // The fixed rows decide which columns keep widths, so they are known before the grid's.
    grid_->SetFixedRows(std::clamp(style_.fixedRows, 0, grid_->RowCount() - 1));
    // Paper takes the widths as the user left them on screen and changes none.
    if (printing_) {
        LoadColumnWidths();
        return;
    }
    // A reset forgets the widths under every registry name of the store, so the fitted widths are
    // what gets saved.
    if (Sheets::Controller().TakeColumnWidthReset()) {
        if (ColumnWidthStore* store = Sheets::Widths())
            for (const std::string& registry : WidthRegistryNames(store_))
                store->Forget(registry);
    } else {
        LoadColumnWidths();
    }
    // Saving after loading writes the kept columns' widths as the grid now has them.
    SaveColumnWidths();
}

void cuiSheet::LoadColumnWidths()
{
    ColumnWidthStore* store = Sheets::Widths();
    const std::string registry = RegistryName();
    if (!store || registry.empty())
        return;
    // While set, ClampColumnWidths returns at once, so loaded widths are not clamped one by one as
    // they are set.
    loadingWidths_ = true;
    for (int col : KeptColumns()) {
        const auto saved = store->Width(registry, col);
        if (!saved)
            continue;
        // A damaged settings file must not give a column a negative or huge width.
        const int width = ClampColumnWidth(*saved);
        // For print, the saved width, the column's fitted width and the saved width factor are
        // handed to PrintedColumnWidth.
        const int restored = printing_ ? PrintedColumnWidth(width, grid_->ColWidth(col), savedWidthFactor_) : width;
        // A width saved while the page spoke another language may be too narrow for this one's values.
        grid_->SetColWidth(col, std::max(restored, valueWidths_[static_cast<std::size_t>(col)]));
    }
    loadingWidths_ = false;
}

void cuiSheet::SaveColumnWidths()
{
    ColumnWidthStore* store = Sheets::Widths();
    // Popups, printing, a missing store or an empty registry name write nothing.
    if (!store || popup_ || printing_)
        return;
    const std::string registry = RegistryName();
    if (registry.empty())
        return;
    ColumnWidthStore::Widths widths;
    for (int col : KeptColumns())
        widths.emplace_back(col, grid_->ColWidth(col));
    store->Write(registry, widths);
}

// Runs on colWidthsChanged. room is the viewport width minus the fixed columns' total width, and
// only columns whose width the clamp changes are set again.
void cuiSheet::ClampColumnWidths()
{
    if (loadingWidths_)
        return;
    int fixedWidth = 0;
    for (int col = 0; col < grid_->FixedCols(); ++col)
        fixedWidth += grid_->ColWidth(col);
    const int room = grid_->viewport()->width() - fixedWidth;
    for (int col : KeptColumns())
        if (const int clamped = ClampColumnWidth(grid_->ColWidth(col), room); clamped != grid_->ColWidth(col))
            grid_->SetColWidth(col, clamped);
}

void cuiSheet::HookGrid()
{
    // Every hook captures this; ReleaseGrid clears them, so the grid cannot call into a sheet
    // being rebuilt or destroyed.
    cuiGridHooks& hooks = grid_->hooks;
    hooks.selectCell = [this](GridCell cell) { return AllowFocus(cell); };
    hooks.focusMoved = [this](GridCell from, GridCell to) { FocusMoved(from, to); };
    hooks.drawCell = [this](QPainter& painter, GridCell cell, const QRect& rect, GridDrawState) {
        DrawCell(painter, cell, rect);
    };
    hooks.colWidthsChanged = [this] { ClampColumnWidths(); };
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
    // Each axis steps by the difference of its two bits: Right with Down gives StepBy(1, 1), while
    // Left with Right gives 0 across.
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

// Scans row by row from the top, so the topmost selectable cell wins, then the leftmost in that
// row.
void cuiSheet::FocusFirstSelectable()
{
    for (int row = 0; row < grid_->RowCount(); ++row)
        for (int col = 0; col < cols_; ++col)
            if (IsSelectable({col, row})) {
                FocusCell({col, row});
                return;
            }
}

void cuiSheet::PlaceInitialFocus()
{
    FocusCell({0, 0});
    StepFocus(0, 1);
    StepFocus(0, -1);
    StepFocus(1, 0);
    StepFocus(-1, 0);
    // The steps look one row or column ahead; a sheet whose first selectable cell lies further
    // off (a heading block above the boxes) still starts on it.
    if (!IsSelectable(grid_->Current()))
        FocusFirstSelectable();

    // The remembered cell must lie inside the grid as it is now built, which may have fewer rows
    // or columns than before.
    const bool inside = rememberedCol_ >= 0 && rememberedRow_ >= 0 && rememberedCol_ < grid_->ColCount()
                        && rememberedRow_ < grid_->RowCount();
    if (!inside)
        SetRememberedFocus(-1, -1, -1, -1);
    // With no valid remembered cell, the first selectable cell matching both the initial cell
    // number and its argument takes the focus. With initialCell_ at 0, the focus stays where the
    // steps left it.
    if (!inside && initialCell_ != 0) {
        for (int row = 0; row < grid_->RowCount(); ++row)
            for (int col = 0; col < cols_; ++col) {
                const cmcCellObj& cell = cells_[Index({col, row})].cell;
                if (IsSelectable({col, row}) && cell.cell == initialCell_ && cell.argument == initialArgument_) {
                    FocusCell({col, row});
                    // Setting row to the row count ends the outer loop once the break leaves the
                    // inner one.
                    row = grid_->RowCount();
                    break;
                }
            }
    } else if (inside && IsSelectable({rememberedCol_, rememberedRow_})) {
        if (rememberedLeft_ >= 0)
            grid_->SetLeftCol(rememberedLeft_);
        if (rememberedTop_ >= 0)
            grid_->SetTopRow(rememberedTop_);
        FocusCell({rememberedCol_, rememberedRow_}, false);
    }
    // A sheet with nothing to select takes no keyboard, but its scroll bars still move it.
    grid_->setFocusPolicy(IsSelectable(grid_->Current()) ? Qt::StrongFocus : Qt::NoFocus);
}

// False outside the grid, for a too-narrow column when the sheet counts such columns as hidden,
// and for cells not marked selectable.
bool cuiSheet::IsSelectable(GridCell cell) const
{
    if (cells_.empty() || cell.col < 0 || cell.row < 0 || cell.col >= cols_ || cell.row >= grid_->RowCount())
        return false;
    if (ZeroWidthUnselectable() && grid_->ColWidth(cell.col) <= BuiltSize)
        return false;
    return cells_[Index(cell)].cell.look.selectable;
}

void cuiSheet::DrawCell(QPainter& painter, GridCell cell, const QRect& rect)
{
    CellPaintTarget target = ScreenTarget(painter, *grid_, fonts_);
    target.colorSelectLine = style_.colorSelectLine;
    target.popup = popup_;
    target.editorVisible = InPlaceEditor() != nullptr;
    // An empty icon list is passed as null, so painting treats it like having no icons.
    target.images = images_ && !images_->isEmpty() ? images_ : nullptr;
    PaintCell(target, *this, cell, rect);
}

// The row's upper bound is checked through the index against the vector size.
void cuiSheet::CheckCell(GridCell cell) const
{
    if (cells_.empty() || cell.col < 0 || cell.row < 0 || cell.col >= cols_
        || Index(cell) >= cells_.size())
        FatalStop("Illegal Cell selection");
}

// Row-major: with cols_ 4, cell {1, 2} is at 1 + 2 × 4 = 9.
std::size_t cuiSheet::Index(GridCell cell) const
{
    return static_cast<std::size_t>(cell.col) + static_cast<std::size_t>(cell.row) * static_cast<std::size_t>(cols_);
}

const clsSheetCellId& cuiSheet::CellIdAt(GridCell cell) const
{
    CheckCell(cell);
    return cells_[Index(cell)];
}

cmcCellObj& cuiSheet::CellAt(GridCell cell)
{
    CheckCell(cell);
    return cells_[Index(cell)].cell;
}

// True for the current cell, and for any cell in the multi-selection that is marked itself or on a
// marked line.
bool cuiSheet::IsSelected(GridCell cell) const
{
    const clsSheetCellId& id = CellIdAt(cell);
    return cell == grid_->Current() ||
           (id.Has(clsSheetCellId::InMultiSelection) && id.Has(clsSheetCellId::Marked | clsSheetCellId::LineMarked));
}

// Every paint goes through here, so the handler sees the owner copy (or null), the icons, this
// sheet and the bank.
void cuiSheet::HandlePaint(cmcCellCapsule& capsule)
{
    capsule.parent = owner_ ? &*owner_ : nullptr;
    capsule.imageList = images_;
    capsule.sheet = this;
    capsule.bank = bank_;
    handler_(handlerContext_, capsule, 0);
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

// The room around the viewport is kept and the full column and row sizes are added: an outer width
// of 300 with a 280 wide viewport adds 20 to the columns' total.
QSize cuiSheet::NeededSize() const
{
    const QWidget* outer = parentWidget() ? parentWidget() : this;
    int width = outer->width() - grid_->viewport()->width();
    for (int col = 0; col < grid_->ColCount(); ++col)
        width += grid_->ColWidth(col);
    int height = outer->height() - grid_->viewport()->height();
    for (int row = 0; row < grid_->RowCount(); ++row)
        height += grid_->RowHeight(row);
    return {width, height};
}

// at must be at least 1, because each new row copies the row above it. Since at moves on,
// inserting 2 rows at 3 copies row 2 into 3 with argument + 1 and then row 3 into 4 with argument
// + 2. Flags are cleared and heights are copied.
void cuiSheet::InsertRows(int at, int count)
{
    std::vector<int> heights;
    for (int row = 0; row < rows_.Rows(); ++row)
        heights.push_back(grid_->RowHeight(row));
    for (int n = 0; n < count; ++n, ++at) {
        clsSheeRowAtr atr = rows_.rows[static_cast<std::size_t>(at - 1)];
        atr.flags = 0;
        rows_.rows.insert(rows_.rows.begin() + at, atr);
        std::vector<clsSheetCellId> row(cells_.begin() + static_cast<std::ptrdiff_t>(Index({0, at - 1})),
                                        cells_.begin() + static_cast<std::ptrdiff_t>(Index({0, at})));
        for (clsSheetCellId& id : row) {
            ++id.cell.argument;
            id.flags = 0;
        }
        cells_.insert(cells_.begin() + static_cast<std::ptrdiff_t>(Index({0, at})), row.begin(), row.end());
        heights.insert(heights.begin() + at, heights[static_cast<std::size_t>(at - 1)]);
    }
    SetRowHeights(heights);
}

void cuiSheet::RemoveRows(int at, int count)
{
    // The count is cut to the rows there are: removing 5 at row 8 of 10 removes 2. Row 0 is never
    // removed.
    count = std::min(count, rows_.Rows() - at);
    if (at < 1 || count <= 0)
        return;
    std::vector<int> heights;
    for (int row = 0; row < rows_.Rows(); ++row)
        heights.push_back(grid_->RowHeight(row));
    rows_.rows.erase(rows_.rows.begin() + at, rows_.rows.begin() + at + count);
    cells_.erase(cells_.begin() + static_cast<std::ptrdiff_t>(Index({0, at})),
                 cells_.begin() + static_cast<std::ptrdiff_t>(Index({0, at + count})));
    heights.erase(heights.begin() + at, heights.begin() + at + count);
    // A current row past the new end moves to the last row.
    if (grid_->Row() >= rows_.Rows())
        grid_->MoveColRow(grid_->Col(), rows_.Rows() - 1, true, true);
    SetRowHeights(heights);
}

// The row count is set first, so that every height has a row to land on.
void cuiSheet::SetRowHeights(const std::vector<int>& heights)
{
    grid_->SetRowCount(static_cast<int>(heights.size()));
    for (std::size_t row = 0; row < heights.size(); ++row)
        grid_->SetRowHeight(static_cast<int>(row), heights[row]);
    grid_->viewport()->update();
}

// The row's flags are replaced as a whole. The cells gain the multi-selection bit only when the
// style allows multi-selection, and keep their other bits.
void cuiSheet::SetRowInMultiSelection(int row, bool in)
{
    if (row < 0 || row >= rows_.Rows())
        return;
    auto& atr = rows_.rows[static_cast<std::size_t>(row)];
    atr.flags = in ? clsSheeRowAtr::MultiSelection : 0;
    const bool cellsIn = in && style_.multiSelect != MultiSelectMode::Off;
    for (int col = 0; col < cols_; ++col) {
        std::uint8_t& flags = cells_[Index({col, row})].flags;
        flags = cellsIn ? (flags | clsSheetCellId::InMultiSelection)
                        : (flags & static_cast<std::uint8_t>(~clsSheetCellId::InMultiSelection));
    }
}

// Only bound cells are considered, even for a repaint of everything.
void cuiSheet::RepaintWhere(const std::function<bool(const cmcCellObj&)>& match)
{
    std::vector<GridCell> matching;
    for (int row = 0; row < rows_.Rows(); ++row)
        for (int col = 0; col < cols_; ++col)
            if (const cmcCellObj& cell = cells_[Index({col, row})].cell; cell.category != CategoryNone && match(cell))
                matching.push_back({col, row});
    grid_->InvalidateCells(matching);
}

// Ignores events before Build has made a grid and cells. The event value is compared as a signed
// 64-bit number with a cell's category, number or argument.
void cuiSheet::OnEvent(void* context, const cmcEvent& event)
{
    auto* sheet = static_cast<cuiSheet*>(context);
    if (!sheet->grid_ || sheet->cells_.empty())
        return;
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
    case ev::RepaintIndexAndBefore:
        sheet->RepaintWhere([value](const cmcCellObj& cell) { return cell.argument <= value; });
        break;
    case ev::RepaintIndexAndAfter:
        sheet->RepaintWhere([value](const cmcCellObj& cell) { return cell.argument >= value; });
        break;
    case ev::FinishEdit:
        sheet->CommitEditor();
        break;
    default:
        break;
    }
}
