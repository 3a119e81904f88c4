#pragma once
// A stand-in for a sheet over a grid: a table of cells painted by the real cell painter, the
// grid's current cell as the selection, and a replaceable cell handler. It records every cell
// painted, so that tests can see what a redraw touched.
#include <QPainter>
#include <functional>
#include <set>
#include <vector>

#include "cells/cmcCellObj.h"
#include "model/cmcCellCapsule.h"
#include "sheets/ui/CellFontCache.h"
#include "sheets/ui/CellPainter.h"
#include "sheets/ui/cuiGrid.h"

class SampleSheet : public CellPaintSheet {
public:
    // Every cell starts as a copy of `basic` with the basic cell as its model.
    SampleSheet(cuiGrid& grid, int cols, int rows, const cmcCellObj& basic = {});

    cmcCellObj& Cell(int col, int row) { return cells_[Index({col, row})]; }
    const cmcCellObj& Basic() const { return basic_; }

    bool CellsReady() const override { return ready; }
    cmcCellObj& CellAt(GridCell cell) override { return cells_[Index(cell)]; }
    bool IsSelected(GridCell cell) const override { return cell == grid_.Current() || marked.count({cell.col, cell.row}); }
    void HandlePaint(cmcCellCapsule& capsule) override;
    void SelectionPainted() override { ++selectionPaints; }
    void RepaintTied(GridCell cell) override { tied.push_back(cell); grid_.InvalidateCell(cell.col, cell.row); }

    // Paints one cell the way the grid asks, with the settings below on top of the grid's state.
    void Paint(QPainter& painter, GridCell cell, const QRect& rect);

    // Called with notify 0 for bound cells; the program's cell handler unless replaced.
    std::function<void(cmcCellCapsule&)> handler;
    bool ready = true;
    bool colorSelectLine = false;
    bool popup = false;
    QList<QIcon> images;
    std::set<std::pair<int, int>> marked;
    std::vector<GridCell> painted;
    std::vector<GridCell> tied;
    int selectionPaints = 0;

private:
    int Index(GridCell cell) const { return cell.col + cell.row * cols_; }

    cuiGrid& grid_;
    int cols_;
    cmcCellObj basic_;
    std::vector<cmcCellObj> cells_;
    CellFontCache fonts_;
};

// An icon of one colour, for telling the marks apart in grabbed pictures.
QIcon SolidIcon(const QColor& color, int size = 16);
// Images 8 and 9 as two solid colours, the others empty.
QList<QIcon> SolidMarkImages(const QColor& mismatch, const QColor& outOfRange);
