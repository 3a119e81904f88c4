#pragma once
// The grid every sheet shows its cells in. It keeps rows and columns, scrolls by whole rows
// and columns and moves the focused cell, but hands every decision to its sheet through hooks:
// whether a cell may take the focus, how a cell is painted, what focus changes, the wheel and
// keys do, and where to go while the mouse drags outside the grid. Without a hook it behaves
// as a plain grid. Clicks outside every cell never reach a cell.
#include <QAbstractScrollArea>
#include <QRegion>
#include <QTimer>
#include <functional>
#include <vector>

#include "sheets/GridGeometry.h"

class QPainter;

struct GridDrawState {
    bool focused = false; // the grid's current cell
    bool fixed = false;   // in a fixed row or column
};

// Bits of a timed scroll's direction.
namespace ScrollDirection {
constexpr int Left = 1;
constexpr int Right = 2;
constexpr int Up = 4;
constexpr int Down = 8;
} // namespace ScrollDirection

// The last turn of the wheel over any grid; the sheet reads it and forgets it.
enum class WheelDirection { None = 0, Up = 1, Down = 2 };

struct cuiGridHooks {
    // Allows or refuses moving the focus to the cell; asked before every move.
    std::function<bool(GridCell)> selectCell;
    // After an allowed move, from the old focused cell to the new one (the same when it stays).
    std::function<void(GridCell, GridCell)> focusMoved;
    std::function<void(QPainter&, GridCell, const QRect&, GridDrawState)> drawCell;
    // After the user or the sheet changed a column width.
    std::function<void()> colWidthsChanged;
    // Before the grid itself reacts; a popup opening over the grid takes the focus with
    // Qt::PopupFocusReason.
    std::function<void(Qt::FocusReason)> focusGained;
    std::function<void(Qt::FocusReason)> focusLost;
    // While the mouse is dragged outside the cells: ScrollDirection bits. Replaces stepping
    // the focus.
    std::function<void(int)> timedScroll;
    // True when the sheet took the key or wheel turn, so that the grid does nothing more.
    std::function<bool(QKeyEvent&)> keyDown;
    std::function<bool(QWheelEvent&)> wheel;
    // After the grid's own handling; the cell is NoCell outside every cell.
    std::function<void(QMouseEvent&, GridCell)> mouseDown;
    std::function<void(QMouseEvent&, GridCell)> mouseMove;
    std::function<void(QMouseEvent&, GridCell)> mouseUp;
    std::function<void(QMouseEvent&, GridCell)> doubleClick;
    // The tooltip of the cell the mouse rests on; empty for none.
    std::function<QString(GridCell)> toolTip;
};

class cuiGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit cuiGrid(QWidget* parent = nullptr);

    cuiGridHooks hooks;

    int ColCount() const { return geometry_.cols.Count(); }
    int RowCount() const { return geometry_.rows.Count(); }
    void SetColCount(int count);
    void SetRowCount(int count);
    int FixedCols() const { return geometry_.cols.Fixed(); }
    int FixedRows() const { return geometry_.rows.Fixed(); }
    void SetFixedCols(int count);
    void SetFixedRows(int count);
    int DefaultColWidth() const { return geometry_.cols.DefaultSize(); }
    int DefaultRowHeight() const { return geometry_.rows.DefaultSize(); }
    void SetDefaultColWidth(int width);
    void SetDefaultRowHeight(int height);
    int ColWidth(int col) const { return geometry_.cols.Size(col); }
    int RowHeight(int row) const { return geometry_.rows.Size(row); }
    void SetColWidth(int col, int width);
    void SetRowHeight(int row, int height);

    int LeftCol() const { return geometry_.cols.First(); }
    int TopRow() const { return geometry_.rows.First(); }
    void SetLeftCol(int col);
    void SetTopRow(int row);
    int VisibleColCount() const;
    int VisibleRowCount() const;
    // The last row at least partly shown, never past the last row.
    int LastVisibleRow() const;

    GridCell Current() const { return current_; }
    int Col() const { return current_.col; }
    int Row() const { return current_.row; }
    // Move the focus when the select-cell hook allows it, scrolling it into view.
    bool SetCol(int col) { return MoveColRow(col, current_.row, true, true); }
    bool SetRow(int row) { return MoveColRow(current_.col, row, true, true); }
    // Moves the focus when allowed; with `show` the view scrolls to show the cell. The grid has
    // no range selection, so the anchor always follows.
    bool MoveColRow(int col, int row, bool moveAnchor, bool show);

    QRect CellRect(int col, int row) const;
    GridCell MouseCoord(int x, int y) const { return geometry_.MouseCoord(x, y); }
    const GridGeometry& Geometry() const { return geometry_; }

    void InvalidateCell(int col, int row);
    // One update for many cells: a redraw scope becomes a single paint.
    void InvalidateCells(const std::vector<GridCell>& cells);

    // Whether the user may drag column borders in the fixed rows.
    void SetColSizing(bool on) { colSizing_ = on; }
    bool ColSizing() const { return colSizing_; }
    // Whether dragging a scroll bar's thumb scrolls at once or only when it is released.
    void SetThumbTracking(bool on);

    // The column whose right border lies within reach of the point in the fixed rows, or -1;
    // only with column sizing.
    int ColumnBorderAt(QPoint at) const;
    // The modifiers of the key, mouse or wheel event being handled; none between events.
    Qt::KeyboardModifiers InputModifiers() const { return inputModifiers_; }

    static WheelDirection LastWheel() { return wheelDirection_; }
    static void ForgetWheel() { wheelDirection_ = WheelDirection::None; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    bool Allowed(GridCell cell) const { return !hooks.selectCell || hooks.selectCell(cell); }
    void MoveBy(int dCol, int dRow);
    void LayoutChanged();
    void SyncScrollBars();
    void ScrollTo(int leftCol, int topRow);
    int ScrollDirectionsAt(QPoint at) const;
    void TimedScroll();
    void TrackMouse(QPoint at);
    // The sheet's focus hook, or else a repaint of the focused cell, whose colour changes.
    void FocusChanged(const std::function<void(Qt::FocusReason)>& hook, Qt::FocusReason reason);
    // Without a drawing hook: plain fixed, focused and ordinary cells.
    void DrawDefault(QPainter& painter, const QRect& rect, GridDrawState state);

    GridGeometry geometry_;
    GridCell current_{0, 0};
    bool colSizing_ = false;
    int sizingCol_ = -1;        // the column whose border is dragged
    int sizingOrigin_ = 0;      // its left edge, shifted by where the border was grabbed
    bool selecting_ = false;    // left button held after a click on a cell
    QPoint lastMouse_;
    Qt::KeyboardModifiers inputModifiers_;
    QTimer scrollTimer_;
    bool painting_ = false;
    QRegion paintRegion_;

    static WheelDirection wheelDirection_;
};
