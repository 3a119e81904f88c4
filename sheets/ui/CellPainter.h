#pragma once
// Draws one cell of a sheet. The screen, the printer and the print preview all draw through
// this one function, so what is printed is what the grid shows.
#include <QIcon>
#include <QList>
#include <QPalette>
#include <QRect>
#include <cstdint>

#include "sheets/CellColorRules.h"
#include "sheets/GridGeometry.h"

class CellFontCache;
class QPainter;
class cmcCellObj;
struct cmcCellCapsule;

// What the painter asks of the sheet whose cells it draws.
class CellPaintSheet {
public:
    virtual ~CellPaintSheet() = default;
    // False while the sheet is building and before its cells exist.
    virtual bool CellsReady() const = 0;
    virtual cmcCellObj& CellAt(GridCell cell) = 0;
    // Marked, line marked or focused.
    virtual bool IsSelected(GridCell cell) const = 0;
    // Runs the sheet's cell handler for painting (notify 0) on a capsule whose cell, canvas,
    // rectangle and flags the painter filled; the sheet adds its parent capsule, image list
    // and itself.
    virtual void HandlePaint(cmcCellCapsule& capsule) = 0;
    // A selected cell was drawn on screen: the moment to show the help of a cell the wheel
    // moved the focus to.
    virtual void SelectionPainted() = 0;
    // The cell is tied to the one just drawn and shares its selection: draw it again.
    virtual void RepaintTied(GridCell cell) = 0;
};

// The surface and the state of one painting pass.
struct CellPaintTarget {
    QPainter* painter = nullptr;
    const GridGeometry* geometry = nullptr; // column widths and row heights
    CellFontCache* fonts = nullptr;
    QPalette palette;                       // what system colours mean
    double scale = 1.0;                     // printer dots per screen pixel
    bool printing = false;
    bool gridFocused = false;
    bool popup = false;                     // a popup sheet always shows its selection
    bool editorVisible = false;
    bool colorSelectLine = false;
    int focusedRow = -1;
    HighlightColors highlight;
    const QList<QIcon>* images = nullptr;   // the marks are images 8 and 9; none, no marks
};

// Image list positions of the two marks.
constexpr int MismatchImage = 8;
constexpr int OutOfRangeImage = 9;

void PaintCell(CellPaintTarget& target, CellPaintSheet& sheet, GridCell cell, QRect rect);

class cuiGrid;

// The highlight colours of the window background and text of a palette.
HighlightColors PaletteHighlights(const QPalette& palette);

// A target for painting on the grid itself, in its current state.
CellPaintTarget ScreenTarget(QPainter& painter, const cuiGrid& grid, CellFontCache& fonts);
