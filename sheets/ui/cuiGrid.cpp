/*
 * Runs a scrolling grid on QAbstractScrollArea whose sizes, counts, fixed lines and scroll
 * position live in geometry_. Setters change geometry_ and then call LayoutChanged, which
 * re-applies the scroll position, syncs the scroll bars and repaints. MoveColRow moves the current
 * cell, scrolls it into view on request and reports through hooks. Painting, keys, mouse, wheel,
 * focus and tooltips each offer the matching hook first and fall back to plain behaviour. A mouse
 * drag either resizes a column from its heading border or selects cells, and a timer keeps
 * scrolling while the pointer stays in the fixed area or past the viewport.
 */
#include "sheets/ui/cuiGrid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>

namespace {

constexpr int SizingReach = 4;        // pixels either side of a border that grab it
constexpr int TimedScrollMs = 60;     // pace of scrolling while the mouse is dragged outside
constexpr int InitialCount = 5;
constexpr int InitialColWidth = 64;
constexpr int InitialRowHeight = 24;

// An empty grid rectangle becomes a null QRect, which the painting and sizing code skip.
QRect ToQRect(const GridRect& r) { return r.IsEmpty() ? QRect() : QRect(r.left, r.top, r.Width(), r.Height()); }

// The modifiers of the event being handled, none outside of it: a move a timer or another
// window makes later must not take a Shift held long ago.
class ModifiersOfEvent {
public:
    ModifiersOfEvent(Qt::KeyboardModifiers& held, const QInputEvent& event) : held_(held) { held_ = event.modifiers(); }
    ~ModifiersOfEvent() { held_ = {}; }
    ModifiersOfEvent(const ModifiersOfEvent&) = delete;
    ModifiersOfEvent& operator=(const ModifiersOfEvent&) = delete;

private:
    Qt::KeyboardModifiers& held_;
};

} // namespace

// One value is shared by every grid: the last wheel direction seen by any of them.
WheelDirection cuiGrid::wheelDirection_ = WheelDirection::None;

cuiGrid::cuiGrid(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Tracking is on so that moves without a button still update the sizing cursor.
    viewport()->setMouseTracking(true);
    // Painting covers every pixel, so the system need not clear the background first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    geometry_.cols.SetDefaultSize(InitialColWidth);
    geometry_.rows.SetDefaultSize(InitialRowHeight);
    geometry_.cols.SetCount(InitialCount);
    geometry_.rows.SetCount(InitialCount);
    scrollTimer_.setInterval(TimedScrollMs);
    connect(&scrollTimer_, &QTimer::timeout, this, &cuiGrid::TimedScroll);
}

void cuiGrid::SetColCount(int count)
{
    geometry_.cols.SetCount(count);
    // The current cell is clamped into the new count; a count of 0 gives column 0.
    current_.col = std::clamp(current_.col, 0, std::max(count - 1, 0));
    LayoutChanged();
}

void cuiGrid::SetRowCount(int count)
{
    geometry_.rows.SetCount(count);
    current_.row = std::clamp(current_.row, 0, std::max(count - 1, 0));
    LayoutChanged();
}

void cuiGrid::SetFixedCols(int count)
{
    geometry_.cols.SetFixed(count);
    LayoutChanged();
}

void cuiGrid::SetFixedRows(int count)
{
    geometry_.rows.SetFixed(count);
    LayoutChanged();
}

void cuiGrid::SetDefaultColWidth(int width)
{
    geometry_.cols.SetDefaultSize(width);
    LayoutChanged();
    // Only column widths report through colWidthsChanged; there is no hook for row heights.
    if (hooks.colWidthsChanged)
        hooks.colWidthsChanged();
}

void cuiGrid::SetDefaultRowHeight(int height)
{
    geometry_.rows.SetDefaultSize(height);
    LayoutChanged();
}

void cuiGrid::SetColWidth(int col, int width)
{
    // An unchanged width returns early, so no hook fires and nothing repaints; a negative width is
    // compared as 0.
    if (col < 0 || col >= ColCount() || ColWidth(col) == std::max(width, 0))
        return;
    geometry_.cols.SetSize(col, width);
    LayoutChanged();
    if (hooks.colWidthsChanged)
        hooks.colWidthsChanged();
}

void cuiGrid::SetRowHeight(int row, int height)
{
    if (row < 0 || row >= RowCount())
        return;
    geometry_.rows.SetSize(row, height);
    LayoutChanged();
}

void cuiGrid::SetThumbTracking(bool on)
{
    horizontalScrollBar()->setTracking(on);
    verticalScrollBar()->setTracking(on);
}

// Both setters go through ScrollTo and keep the other axis as it is.
void cuiGrid::SetLeftCol(int col) { ScrollTo(col, TopRow()); }
void cuiGrid::SetTopRow(int row) { ScrollTo(LeftCol(), row); }

int cuiGrid::VisibleColCount() const { return geometry_.cols.VisibleCount(geometry_.clientWidth); }
int cuiGrid::VisibleRowCount() const { return geometry_.rows.VisibleCount(geometry_.clientHeight); }
int cuiGrid::LastVisibleRow() const { return geometry_.rows.LastShown(geometry_.clientHeight); }

bool cuiGrid::MoveColRow(int col, int row, bool /*moveAnchor*/, bool show)
{
    const GridCell target{col, row};
    // A cell outside the grid or refused by Allowed changes nothing and returns false.
    if (!geometry_.Contains(target) || !Allowed(target))
        return false;
    const GridCell previous = current_;
    current_ = target;
    if (show) {
        // A copy of the geometry is scrolled until the target shows, and only its first column and
        // row are applied, so the scroll bars and the repaint come from ScrollTo.
        GridGeometry shown = geometry_;
        shown.ShowCell(target);
        ScrollTo(shown.cols.First(), shown.rows.First());
    }
    // The old and new current cells both repaint so that the focus mark moves.
    InvalidateCells({previous, current_});
    if (hooks.focusMoved)
        hooks.focusMoved(previous, current_);
    return true;
}

QRect cuiGrid::CellRect(int col, int row) const { return ToQRect(geometry_.CellRect({col, row})); }

void cuiGrid::InvalidateCell(int col, int row) { InvalidateCells({{col, row}}); }

void cuiGrid::InvalidateCells(const std::vector<GridCell>& cells)
{
    QRegion region;
    for (GridCell cell : cells)
        region += CellRect(cell.col, cell.row);
    // A cell drawn in this very paint needs no second one.
    if (painting_)
        region -= paintRegion_;
    if (!region.isEmpty())
        viewport()->update(region);
}

void cuiGrid::LayoutChanged()
{
    // The current position goes back through geometry_ so it is applied again after counts or
    // sizes changed.
    geometry_.ScrollTo(LeftCol(), TopRow());
    SyncScrollBars();
    viewport()->update();
}

void cuiGrid::SyncScrollBars()
{
    const GridAxis& cols = geometry_.cols;
    const GridAxis& rows = geometry_.rows;
    // The range runs from the first non-fixed line to the last line that can still be shown first,
    // so the bar's value is a column index, as scrollContentsBy expects.
    horizontalScrollBar()->setRange(cols.Fixed(), cols.LastFirst(geometry_.clientWidth));
    horizontalScrollBar()->setPageStep(std::max(VisibleColCount(), 1));
    horizontalScrollBar()->setValue(LeftCol());
    verticalScrollBar()->setRange(rows.Fixed(), rows.LastFirst(geometry_.clientHeight));
    verticalScrollBar()->setPageStep(std::max(VisibleRowCount(), 1));
    verticalScrollBar()->setValue(TopRow());
}

void cuiGrid::ScrollTo(int leftCol, int topRow)
{
    const int oldLeft = LeftCol();
    const int oldTop = TopRow();
    geometry_.ScrollTo(leftCol, topRow);
    // With no change there is no sync and no repaint; this also ends the round trip when setValue
    // in SyncScrollBars leads back here through scrollContentsBy.
    if (LeftCol() == oldLeft && TopRow() == oldTop)
        return;
    SyncScrollBars();
    viewport()->update();
}

void cuiGrid::scrollContentsBy(int, int)
{
    // The scroll bars hold line indices, so their values are the new first column and row, and the
    // pixel deltas go unused.
    ScrollTo(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void cuiGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // geometry_ keeps its own copy of the viewport size for visible counts and scroll ranges.
    geometry_.clientWidth = viewport()->width();
    geometry_.clientHeight = viewport()->height();
    LayoutChanged();
}

void cuiGrid::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painting_ = true;
    // painting_ and paintRegion_ let InvalidateCells skip cells this paint already covers.
    paintRegion_ = event->region();
    const GridGeometry::Range range = geometry_.VisibleCells();
    // Whatever no cell covers is filled with the base colour at the end, which an opaque viewport
    // needs.
    QRegion uncovered = paintRegion_;
    const auto paintRow = [&](int row) {
        const auto paint = [&](int col) {
            const QRect rect = CellRect(col, row);
            if (rect.isEmpty() || !paintRegion_.intersects(rect))
                return;
            uncovered -= rect;
            const GridDrawState state{GridCell{col, row} == current_,
                                      col < FixedCols() || row < FixedRows()};
            if (hooks.drawCell)
                hooks.drawCell(painter, {col, row}, rect, state);
            else
                DrawDefault(painter, rect, state);
        };
        // Fixed columns paint on every row before the visible scrolled ones, and the rows follow
        // the same order below.
        for (int col = 0; col < FixedCols(); ++col)
            paint(col);
        for (int col = range.firstCol; col <= range.lastCol; ++col)
            paint(col);
    };
    for (int row = 0; row < FixedRows(); ++row)
        paintRow(row);
    for (int row = range.firstRow; row <= range.lastRow; ++row)
        paintRow(row);
    for (const QRect& rest : uncovered)
        painter.fillRect(rest, palette().color(QPalette::Base));
    painting_ = false;
}

void cuiGrid::DrawDefault(QPainter& painter, const QRect& rect, GridDrawState state)
{
    const QPalette::ColorRole role =
        state.fixed ? QPalette::Button : state.focused ? QPalette::Highlight : QPalette::Base;
    painter.fillRect(rect, palette().color(role));
}

void cuiGrid::MoveBy(int dCol, int dRow)
{
    // Moves are clamped to non-fixed lines: from row 3 with one fixed row, MoveBy(0, -10) lands on
    // row 1. Home and End use RowCount() as the step to reach either end.
    const int col = std::clamp(current_.col + dCol, FixedCols(), std::max(ColCount() - 1, 0));
    const int row = std::clamp(current_.row + dRow, FixedRows(), std::max(RowCount() - 1, 0));
    if (col != current_.col || row != current_.row)
        MoveColRow(col, row, true, true);
}

void cuiGrid::keyPressEvent(QKeyEvent* event)
{
    // The modifiers count only while this key press is handled and are cleared when it returns.
    const ModifiersOfEvent modifiers(inputModifiers_, *event);
    // A keyDown hook that returns true takes the key entirely.
    if (hooks.keyDown && hooks.keyDown(*event))
        return;
    // A page is the visible row count, at least 1.
    const int page = std::max(VisibleRowCount(), 1);
    switch (event->key()) {
    case Qt::Key_Left: MoveBy(-1, 0); break;
    case Qt::Key_Right: MoveBy(1, 0); break;
    case Qt::Key_Up: MoveBy(0, -1); break;
    case Qt::Key_Down: MoveBy(0, 1); break;
    case Qt::Key_PageUp: MoveBy(0, -page); break;
    case Qt::Key_PageDown: MoveBy(0, page); break;
    case Qt::Key_Home: MoveBy(0, -RowCount()); break;
    case Qt::Key_End: MoveBy(0, RowCount()); break;
    // Other keys go to the base class and skip the navigation.
    default: QAbstractScrollArea::keyPressEvent(event); return;
    }
}

int cuiGrid::ColumnBorderAt(QPoint at) const
{
    // A border is found only with column sizing on and only within the height of the fixed rows.
    if (!colSizing_ || at.y() < 0 || at.y() >= geometry_.rows.FixedExtent())
        return -1;
    const GridGeometry::Range range = geometry_.VisibleCells();
    int found = -1;
    const auto check = [&](int col) {
        const QRect rect = CellRect(col, 0);
        // A border within SizingReach pixels matches: a border at x 100 matches a pointer anywhere
        // from 96 to 104. Later columns overwrite earlier ones.
        if (!rect.isEmpty() && std::abs(at.x() - (rect.right() + 1)) <= SizingReach)
            found = col;
    };
    for (int col = 0; col < FixedCols(); ++col)
        check(col);
    for (int col = range.firstCol; col <= range.lastCol; ++col)
        check(col);
    return found;
}

void cuiGrid::mousePressEvent(QMouseEvent* event)
{
    const ModifiersOfEvent modifiers(inputModifiers_, *event);
    // A grid with nothing to select takes no keyboard.
    if (focusPolicy() & Qt::ClickFocus)
        setFocus(Qt::MouseFocusReason);
    const QPoint at = event->position().toPoint();
    const GridCell cell = MouseCoord(at.x(), at.y());
    lastMouse_ = at;
    if (event->button() == Qt::LeftButton) {
        sizingCol_ = ColumnBorderAt(at);
        if (sizingCol_ >= 0) {
            // The border keeps its distance from the pointer while it moves.
            const QRect heading = CellRect(sizingCol_, 0);
            // Heading 10 to 99 with its border at 100 and a press at 102 gives an origin of 12.
            // Moving to 150 sets the width to 150 - 12 = 138, so the border stays 2 pixels left of
            // the pointer.
            sizingOrigin_ = heading.left() + at.x() - (heading.right() + 1);
        } else if (cell != NoCell && cell.row >= FixedRows()) {
            // Fixed columns scroll with their rows, so their cells take the focus as any other.
            selecting_ = true;
            MoveColRow(cell.col, cell.row, true, true);
        }
    }
    // The hook gets every button and the cell, NoCell included, after the grid's own handling.
    if (hooks.mouseDown)
        hooks.mouseDown(*event, cell);
}

void cuiGrid::mouseMoveEvent(QMouseEvent* event)
{
    const ModifiersOfEvent modifiers(inputModifiers_, *event);
    const QPoint at = event->position().toPoint();
    lastMouse_ = at;
    TrackMouse(at);
    if (hooks.mouseMove)
        hooks.mouseMove(*event, MouseCoord(at.x(), at.y()));
}

void cuiGrid::TrackMouse(QPoint at)
{
    if (sizingCol_ >= 0) {
        // Sizing takes every move until the button is released.
        SetColWidth(sizingCol_, at.x() - sizingOrigin_);
        return;
    }
    viewport()->setCursor(ColumnBorderAt(at) >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
    if (!selecting_)
        return;
    // In the fixed area or past the viewport edge, the timer drives the selection instead of the
    // pointer.
    if (ScrollDirectionsAt(at) != 0) {
        if (!scrollTimer_.isActive())
            scrollTimer_.start();
        return;
    }
    scrollTimer_.stop();
    const GridCell cell = MouseCoord(at.x(), at.y());
    if (cell != NoCell && cell != current_)
        MoveColRow(cell.col, cell.row, true, false);
}

void cuiGrid::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Releasing any button ends sizing, selecting and timed scrolling.
    sizingCol_ = -1;
    selecting_ = false;
    scrollTimer_.stop();
    if (hooks.mouseUp)
        hooks.mouseUp(*event, MouseCoord(at.x(), at.y()));
}

void cuiGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (hooks.doubleClick)
        hooks.doubleClick(*event, MouseCoord(at.x(), at.y()));
}

int cuiGrid::ScrollDirectionsAt(QPoint at) const
{
    int directions = 0;
    // Inside the fixed columns counts as left and at or past the client width as right. The axes
    // combine, so the top-left fixed corner gives Up and Left.
    if (at.x() < geometry_.cols.FixedExtent())
        directions |= ScrollDirection::Left;
    else if (at.x() >= geometry_.clientWidth)
        directions |= ScrollDirection::Right;
    if (at.y() < geometry_.rows.FixedExtent())
        directions |= ScrollDirection::Up;
    else if (at.y() >= geometry_.clientHeight)
        directions |= ScrollDirection::Down;
    return directions;
}

void cuiGrid::TimedScroll()
{
    // The timer has no event of its own, so it uses the last mouse position.
    const int directions = ScrollDirectionsAt(lastMouse_);
    if (directions == 0) {
        scrollTimer_.stop();
        return;
    }
    if (hooks.timedScroll) {
        hooks.timedScroll(directions);
        return;
    }
    const auto has = [directions](int bit) { return (directions & bit) ? 1 : 0; };
    // Right minus Left gives the step, so Left alone gives -1 and the current cell moves one line
    // per tick.
    MoveBy(has(ScrollDirection::Right) - has(ScrollDirection::Left),
           has(ScrollDirection::Down) - has(ScrollDirection::Up));
}

void cuiGrid::wheelEvent(QWheelEvent* event)
{
    const ModifiersOfEvent modifiers(inputModifiers_, *event);
    const int delta = event->angleDelta().y();
    // The direction is recorded even when the hook takes the event; a zero delta counts as Down.
    wheelDirection_ = delta > 0 ? WheelDirection::Up : WheelDirection::Down;
    if (hooks.wheel && hooks.wheel(*event))
        return;
    // Each wheel event moves the current cell one row, up for a positive delta.
    if (delta != 0)
        MoveBy(0, delta > 0 ? -1 : 1);
    event->accept();
}

void cuiGrid::FocusChanged(const std::function<void(Qt::FocusReason)>& hook, Qt::FocusReason reason)
{
    // Without a hook, only the current cell repaints to show or hide the focus.
    if (hook)
        hook(reason);
    else
        InvalidateCell(current_.col, current_.row);
}

void cuiGrid::focusInEvent(QFocusEvent* event)
{
    FocusChanged(hooks.focusGained, event->reason());
    QAbstractScrollArea::focusInEvent(event);
}

void cuiGrid::focusOutEvent(QFocusEvent* event)
{
    FocusChanged(hooks.focusLost, event->reason());
    QAbstractScrollArea::focusOutEvent(event);
}

bool cuiGrid::viewportEvent(QEvent* event)
{
    // Only tooltips that have a hook are handled here; every other event goes to the base class.
    if (event->type() != QEvent::ToolTip || !hooks.toolTip)
        return QAbstractScrollArea::viewportEvent(event);
    const QPoint at = static_cast<QHelpEvent*>(event)->pos();
    const GridCell cell = MouseCoord(at.x(), at.y());
    const QString text = cell == NoCell ? QString() : hooks.toolTip(cell);
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text, viewport(), CellRect(cell.col, cell.row));
    // Returning true tells Qt the tooltip event was handled, whether a tip was shown or hidden.
    return true;
}
