/*
 * Each cell the grid draws goes through Paint into the real cell painter, which calls back into
 * the sheet for its cells, its selection and HandlePaint.
 */
#include "support/ui/SampleSheet.h"

#include <QPixmap>

#include "model/HandleCell.h"

SampleSheet::SampleSheet(cuiGrid& grid, int cols, int rows, const cmcCellObj& basic)
    : grid_(grid), cols_(cols), basic_(basic)
{
    // The table holds cols × rows cells in row-major order, matching Index. Each cell's model
    // points at basic_, the sheet's own copy.
    cells_.resize(static_cast<std::size_t>(cols) * rows);
    for (cmcCellObj& cell : cells_) {
        cell.model = &basic_;
        cell.Reset();
    }
    handler = [this](cmcCellCapsule& capsule) { HandleCell(this, capsule, 0); };
    grid.SetColCount(cols);
    grid.SetRowCount(rows);
    grid.hooks.drawCell = [this](QPainter& painter, GridCell cell, const QRect& rect, GridDrawState) {
        Paint(painter, cell, rect);
    };
}

void SampleSheet::HandlePaint(cmcCellCapsule& capsule)
{
    capsule.imageList = &images;
    handler(capsule);
}

void SampleSheet::Paint(QPainter& painter, GridCell cell, const QRect& rect)
{
    painted.push_back(cell);
    CellPaintTarget target = ScreenTarget(painter, grid_, fonts_);
    target.colorSelectLine = colorSelectLine;
    target.popup = popup;
    // An empty image list is passed to the painter as null.
    target.images = images.isEmpty() ? nullptr : &images;
    PaintCell(target, *this, cell, rect);
}

QIcon SolidIcon(const QColor& color, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(color);
    return QIcon(pixmap);
}

QList<QIcon> SolidMarkImages(const QColor& mismatch, const QColor& outOfRange)
{
    // The first MismatchImage icons are empty, so the two solid icons land at indices
    // MismatchImage and MismatchImage + 1.
    QList<QIcon> images(MismatchImage);
    images.append(SolidIcon(mismatch));
    images.append(SolidIcon(outOfRange));
    return images;
}
