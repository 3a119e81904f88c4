#include "sheets/ui/cuiSheet.h"

#include <algorithm>

#include "base/EventNumbers.h"
#include "base/Globals.h"
#include "base/MessageBox.h"
#include "base/cmcEvMan.h"
#include "overlay/cmcGTex.h"
#include "sheets/SheetServices.h"

cuiSheet::cuiSheet(QWidget* parent, const cmcCellCapsule* owner, std::uint32_t initialCell,
                   std::int32_t initialArgument, cmcGTex& store, std::string name, const QList<QIcon>* images)
    : QWidget(parent),
      rows_(),
      store_(store),
      name_(std::move(name)),
      binding_(owner, images),
      frame_(*this),
      initialCell_(initialCell),
      initialArgument_(initialArgument),
      descriptor_(name_)
{
    Globals::EvMan().AddListener(&cuiSheet::OnEvent, this);
}

cuiSheet::~cuiSheet()
{
    // Focus moves while windows close; the editor must not commit into a sheet going away.
    DetachEditor();
    Globals::EvMan().RemoveListener(&cuiSheet::OnEvent, this);
    // Only a page on screen keeps widths; its owner's store may be gone already, so no other
    // sheet asks it for a registry name here.
    if (!cells_.empty() && !popup_ && !printing_ && Sheets::Widths())
        columnWidths_.Save(*grid_, KeptColumns(), WidthUse());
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
    popupMenu_.reset();
}

void cuiSheet::SetPrintDevice(QPaintDevice* device, double scale, double savedWidthFactor)
{
    fonts_ = CellFontCache(device);
    printScale_ = scale;
    savedWidthFactor_ = savedWidthFactor;
}

void cuiSheet::SetRememberedFocus(int col, int row, int leftCol, int topRow)
{
    rememberedCol_ = col;
    rememberedRow_ = row;
    rememberedLeft_ = leftCol;
    rememberedTop_ = topRow;
}

void cuiSheet::Build()
{
    binding_.UseModelUnlessSet();
    building_ = true;
    ReleaseGrid();
    frame_.Clear();
    unavailable_ = {};
    shownColumns_ = {};
    cells_.clear();
    const bool selectSwitches = rows_.selectSwitches;
    rows_ = SheetRowPlan{};
    rows_.selectSwitches = selectSwitches;
    printing_ = Sheets::Controller().Printing();
    marks_.Reset();
    edited_ = NoCell;

    ApplyStyle();
    marks_.SetMode(style_.multiSelect);
    frame_.MakeTitleBar(style_, Title());
    grid_ = &frame_.MakeGrid(popup_                                 ? GridFrameKind::Popup
                             : Sheets::Controller().PageBuild() ? GridFrameKind::PageBitmap
                                                                : GridFrameKind::Screen);
    LoadCells();
    MakeUnavailableNote();

    grid_->SetColSizing(style_.colSizing);
    grid_->SetThumbTracking(true);
    grid_->SetFixedCols(std::clamp(style_.fixedCols, 0, grid_->ColCount() - 1));
    grid_->SetFixedRows(std::clamp(style_.fixedRows, 0, grid_->RowCount() - 1));
    popupMenu_ = std::make_unique<cuiCellPopupMenu>(grid_, *this, store_);
    HookGrid();
    PlaceInitialFocus();

    building_ = false;
    grid_->viewport()->update();
    if (grid_->hasFocus())
        popupMenu_->FocusedCellChanged(true);
    ShowHelp();
}

void cuiSheet::ApplyStyle()
{
    style_ = SheetStyle{};
    ForEachGroup(store_.Line(name_ + "_Style", 0), [this](std::string_view group) { ApplyStyleGroup(style_, group); });
}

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

    const bool inside = rememberedCol_ >= 0 && rememberedRow_ >= 0 && rememberedCol_ < grid_->ColCount()
                        && rememberedRow_ < grid_->RowCount();
    if (!inside)
        SetRememberedFocus(-1, -1, -1, -1);
    if (!inside && initialCell_ != 0) {
        for (int row = 0; row < grid_->RowCount(); ++row)
            for (int col = 0; col < cols_; ++col) {
                const cmcCellObj& cell = cells_[Index({col, row})].cell;
                if (IsSelectable({col, row}) && cell.cell == initialCell_ && cell.argument == initialArgument_) {
                    FocusCell({col, row});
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

void cuiSheet::CheckCell(GridCell cell) const
{
    if (cells_.empty() || cell.col < 0 || cell.row < 0 || cell.col >= cols_
        || Index(cell) >= cells_.size())
        FatalStop("Illegal Cell selection");
}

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
