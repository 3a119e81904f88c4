/*
 * Builds a sheet again on a hidden child widget for a print device and paints its tiles with the
 * screen's cell painter. The constructor fixes the saved-width factor once from the print font,
 * device and screen resolution; each Build or Rebuild then discards host and sheet and builds them
 * at the given font height with that same factor. Grid copies the built sizes into a PagedGrid,
 * and DrawTile turns a PagedGrid back into the GridGeometry the painter uses, through a PaperSheet
 * that reports no selection.
 */
#include "print/ui/PrintedSheet.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "cells/ui/CellQtLook.h"
#include "print/PageFrame.h"
#include "sheets/PrintedColumnWidth.h"
#include "sheets/SheetServices.h"
#include "sheets/ui/CellPainter.h"

namespace {

constexpr int DefaultScreenPpi = 96;

// The sheet as the painter sees it on paper: nothing is selected, and every cell of a tile is
// drawn anyway, so a tied cell needs no second drawing.
class PaperSheet final : public CellPaintSheet {
public:
    explicit PaperSheet(cuiSheet& sheet) : sheet_(sheet) {}

    bool CellsReady() const override { return sheet_.CellsReady(); }
    cmcCellObj& CellAt(GridCell cell) override { return sheet_.CellAt(cell); }
    bool IsSelected(GridCell) const override { return false; }
    void HandlePaint(cmcCellCapsule& capsule) override { sheet_.HandlePaint(capsule); }
    void SelectionPainted() override {}
    void RepaintTied(GridCell) override {}

private:
    cuiSheet& sheet_;
};

GridGeometry GeometryOf(const PagedGrid& grid)
{
    GridGeometry geometry;
    geometry.cols.SetCount(static_cast<int>(grid.colWidths.size()));
    geometry.rows.SetCount(static_cast<int>(grid.rowHeights.size()));
    for (int col = 0; col < geometry.cols.Count(); ++col)
        geometry.cols.SetSize(col, grid.colWidths[static_cast<std::size_t>(col)]);
    for (int row = 0; row < geometry.rows.Count(); ++row)
        geometry.rows.SetSize(row, grid.rowHeights[static_cast<std::size_t>(row)]);
    geometry.cols.SetFixed(grid.fixedCols);
    geometry.rows.SetFixed(grid.fixedRows);
    return geometry;
}

// Printed marks are drawn, not taken from images; the painter only needs to know there is a list.
const QList<QIcon> NoImages;

} // namespace

int ScreenPpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen 96 is used; a reported value below 1 is raised to 1.
    return screen ? std::max(static_cast<int>(screen->logicalDotsPerInchY()), 1) : DefaultScreenPpi;
}

PrintedSheet::PrintedSheet(QWidget* owner, const SheetFactory& makeSheet, const std::string& descriptor,
                           const PageDevice& device, int fontPoints)
    : owner_(owner),
      makeSheet_(makeSheet),
      descriptor_(descriptor),
      device_(device),
      savedWidthFactor_(PrintedWidthFactor(fontPoints, device.dpi, ScreenPpi(), Sheets::Controller().FontSizePercentage())),
      fonts_(device.device)
{
    Build(PrintFontHeight(fontPoints, device.dpi));
}

PrintedSheet::~PrintedSheet()
{
    // The sheet is released before the host it was built on.
    sheet_.reset();
    host_.reset();
}

void PrintedSheet::Build(int fontHeight)
{
    // The old sheet and host are released, sheet first, before the new ones are made.
    sheet_.reset();
    host_.reset();
    // A child added to a shown window stays hidden until shown itself.
    host_ = std::make_unique<QWidget>(owner_);
    // Even when shown, the host is never put on screen.
    host_->setAttribute(Qt::WA_DontShowOnScreen);
    sheet_ = makeSheet_(host_.get(), descriptor_);
    // Device, scale and font height are set before Build, so the build measures cells on that
    // device.
    sheet_->SetPrintDevice(device_.device, device_.scale, savedWidthFactor_);
    sheet_->SetFontHeight(fontHeight);
    fontHeight_ = fontHeight;
    sheet_->Build();
}

void PrintedSheet::Rebuild(int fontHeight)
{
    Build(fontHeight);
}

PagedGrid PrintedSheet::Grid() const
{
    cuiGrid& grid = sheet_->Grid();
    PagedGrid paged;
    for (int col = 0; col < grid.ColCount(); ++col)
        paged.colWidths.push_back(grid.ColWidth(col));
    for (int row = 0; row < grid.RowCount(); ++row)
        paged.rowHeights.push_back(grid.RowHeight(row));
    paged.fixedCols = grid.FixedCols();
    paged.fixedRows = grid.FixedRows();
    return paged;
}

bool PrintedSheet::BreakBefore(int col)
{
    // A column in which any fixed-row cell is joined to its left neighbour cannot start a page;
    // with no fixed rows every column can.
    for (int row = 0; row < sheet_->Grid().FixedRows(); ++row)
        if (sheet_->CellAt({col, row}).look.joinedLeft)
            return false;
    return true;
}

QFont PrintedSheet::Font() const
{
    const cmcFont* font = sheet_->BasicCell().Font();
    // With no font on the basic cell, Qt's default font is used.
    return font ? CellFontToQFont(*font) : QFont();
}

void PrintedSheet::DrawTile(QPainter& painter, const PagedGrid& grid, const TileLayout& tile)
{
    const GridGeometry geometry = GeometryOf(grid);
    CellPaintTarget target;
    target.painter = &painter;
    target.geometry = &geometry;
    target.fonts = &fonts_;
    target.palette = sheet_->Grid().palette();
    target.scale = device_.scale;
    target.printing = true;
    target.images = &NoImages;
    PaperSheet paper(*sheet_);
    // Cells are painted row by row, each into the rectangle given by its row and column tile
    // lines.
    for (const TileLine& row : tile.rows)
        for (const TileLine& col : tile.cols)
            PaintCell(target, paper, {col.index, row.index}, QRect(col.start, row.start, col.size, row.size));
}
