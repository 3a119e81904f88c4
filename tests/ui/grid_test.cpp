/*
 * Tests cuiGrid by sending real Qt key, mouse, wheel and paint events to a shown grid and checking
 * where the focus cell lands, how cells map to pixels and what the grid reports. GridTest builds
 * every grid with the same geometry, so cell rectangles and hit points can be worked out by hand.
 * The tests replace lambdas in grid.hooks, either to record what the grid reports or, for
 * selectCell, to decide whether a move is allowed. PaintRecorder watches the viewport's paint
 * events to see which regions get repainted. Every test starts with the focus on cell (1,1), the
 * first cell past the fixed column and row.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <set>

#include "sheets/ui/cuiGrid.h"
#include "support/ui/WidgetTest.h"

namespace {

// Each test gets a fresh grid that is shown and exposed, so clicks and paints act on a mapped
// window with known pixel positions.
class GridTest : public WidgetTest {
protected:
    // Twenty columns of 40 and fifty rows of 20 pixels, one fixed of each, in a 300 × 200 view.
    void SetUp() override
    {
        grid.SetDefaultColWidth(40);
        grid.SetDefaultRowHeight(20);
        grid.SetColCount(20);
        grid.SetRowCount(50);
        grid.SetFixedCols(1);
        grid.SetFixedRows(1);
        // With both scroll bars off, nothing takes width or height from the viewport, so it keeps
        // the full 300 × 200 that the pixel arithmetic in the tests relies on.
        grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid.resize(300, 200);
        grid.show();
        // An ASSERT in SetUp stops the test if the window never maps, because events sent to a
        // hidden viewport would prove nothing.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
        // The focus starts on (1,1), so the step counts in the tests are measured from there.
        grid.MoveColRow(1, 1, true, true);
    }

    // Uses CellRect, so the point follows the current scroll and sizes; cell (1,1) spans 40..79 ×
    // 20..39, and QRect::center gives (59, 29).
    QPoint Centre(int col, int row) const { return grid.CellRect(col, row).center(); }
    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        // A scroll area's mouse input arrives at its viewport, so events go there and not to the
        // grid widget itself.
        QTest::mouseClick(grid.viewport(), button, Qt::NoModifier, at);
    }
    void Wheel(int delta)
    {
        // Aims at cell (1,1) in viewport coordinates, and maps the same point to global
        // coordinates so that both positions in the event agree.
        const QPointF at = Centre(1, 1);
        // Only the vertical angle delta is set, with no pixel delta; 120 is one notch, and the
        // test expects a negative value to act as a move down.
        QWheelEvent event(at, grid.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers the event at once, so the grid has reacted by the time Wheel returns.
        QApplication::sendEvent(grid.viewport(), &event);
    }

    cuiGrid grid;
};

// Records the regions of the paint events a widget receives.
class PaintRecorder : public QObject {
public:
    // Installs itself on the viewport because the grid paints there; the recorder does not own the
    // widget it watches.
    explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            regions.push_back(static_cast<QPaintEvent*>(event)->region());
        // Returning false lets each paint event reach the widget as usual; the recorder only
        // looks.
        return false;
    }
    std::vector<QRegion> regions;
};

} // namespace

// Column 3 and row 4 are refused, and each case checks both that the hook was consulted and that
// the focus stayed put.
TEST_F(GridTest, KeysClicksAndTheWheelNeverLandOnARefusedCell)
{
    // Column 3 and row 4 refuse the focus, as a sheet's non-selectable cells do.
    const auto refused = [](GridCell cell) { return cell.col == 3 || cell.row == 4; };
    std::vector<GridCell> asked;
    // Returning false refuses the move. Every request is logged in asked, so the test can tell a
    // refused move from one that was never asked for.
    grid.hooks.selectCell = [&](GridCell cell) {
        asked.push_back(cell);
        return !refused(cell);
    };
    // Key clicks reach only the focused widget.
    grid.setFocus();

    // SCOPED_TRACE labels any failure with the step that caused it; the stream prints the focus
    // column and row.
    const auto check = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(refused(grid.Current())) << grid.Col() << "," << grid.Row();
    };
    // From (2,3) the cell to the right is in refused column 3 and the cell below is in refused row
    // 4.
    grid.MoveColRow(2, 3, true, true);
    QTest::keyClick(&grid, Qt::Key_Right);
    check("right into the refused column");
    EXPECT_EQ(grid.Current(), (GridCell{2, 3}));
    EXPECT_EQ(asked.back(), (GridCell{3, 3})) << "the move was asked for";
    QTest::keyClick(&grid, Qt::Key_Down);
    check("down into the refused row");
    EXPECT_EQ(grid.Current(), (GridCell{2, 3}));

    // One notch down asks for (2,4), which is refused. LastWheel still records Down, so the
    // direction is kept even when the move is not.
    Wheel(-120);
    check("wheel down into the refused row");
    EXPECT_EQ(grid.Current(), (GridCell{2, 3}));
    EXPECT_EQ(cuiGrid::LastWheel(), WheelDirection::Down);
    // One notch up reaches (2,2), which is allowed.
    Wheel(120);
    EXPECT_EQ(grid.Current(), (GridCell{2, 2}));
    EXPECT_EQ(cuiGrid::LastWheel(), WheelDirection::Up);
    // LastWheel is read through the class, not this grid, so it is cleared here to keep it from
    // carrying into later tests.
    cuiGrid::ForgetWheel();

    // Columns 1–6 end at x = 279 and rows 1–8 at y = 179, so every cell clicked here lies wholly
    // inside the 300 × 200 view. A click on a refused cell must leave the previous focus in place.
    for (int row = 1; row < 9; ++row) {
        for (int col = 1; col < 7; ++col) {
            const GridCell before = grid.Current();
            Click(Centre(col, row));
            check("click");
            EXPECT_EQ(grid.Current(), (refused({col, row}) ? before : GridCell{col, row}));
        }
    }
    // Paging keys jump by whole screens, so only the refusal rule is checked here, not exact
    // cells.
    for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_End, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_Left}) {
        QTest::keyClick(&grid, key);
        check("paging keys");
    }
}

TEST_F(GridTest, FixedCellsStayWhileTheRestScrollsByWholeCells)
{
    // These rectangles are taken before any scrolling so they can be compared after it.
    const QRect corner = grid.CellRect(0, 0);
    const QRect rowHeading = grid.CellRect(0, 1);
    grid.setFocus();
    // Thirty Down presses from row 1 reach row 31, and twelve Right presses from column 1 reach
    // column 13; both are well past the view.
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(&grid, Qt::Key_Down);
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(&grid, Qt::Key_Right);
    EXPECT_EQ(grid.Current(), (GridCell{13, 31}));
    EXPECT_GT(grid.TopRow(), 1);
    EXPECT_GT(grid.LeftCol(), 1);
    EXPECT_EQ(grid.CellRect(0, 0), corner);
    // The fixed column's cell in the new top row takes the place that (0,1) held before the
    // scroll.
    EXPECT_EQ(grid.CellRect(0, grid.TopRow()), rowHeading) << "the fixed column follows the rows";
    // The first scrolling row and column start right after the fixed ones: whole cells only.
    EXPECT_EQ(grid.CellRect(grid.LeftCol(), grid.TopRow()).topLeft(), QPoint(40, 20));
    // The focused cell is shown wholly, as the last whole row of the view.
    const QRect focused = grid.CellRect(13, 31);
    EXPECT_LE(focused.bottom(), grid.viewport()->height() - 1);
    EXPECT_LE(focused.right(), grid.viewport()->width() - 1);
    // The 180 pixels below the fixed row hold nine whole rows of 20, so the grid scrolls until row
    // 31 is the last of them: top row 31 − 9 + 1 = 23.
    EXPECT_EQ(grid.TopRow(), 31 - grid.VisibleRowCount() + 1);

    // The scroll bar still works while hidden; its value is the top row, and that row is drawn
    // just under the 20-pixel fixed row.
    grid.verticalScrollBar()->setValue(5);
    EXPECT_EQ(grid.TopRow(), 5);
    EXPECT_EQ(grid.CellRect(grid.LeftCol(), 5).top(), 20);
    // An out-of-range top row is limited so that the last visible row is 49, the last of the 50
    // rows.
    grid.SetTopRow(1000);
    EXPECT_EQ(grid.LastVisibleRow(), 49) << "never one past the last row";
}

TEST_F(GridTest, DraggingAColumnBorderInTheFixedRowsChangesTheWidthAndReportsIt)
{
    std::vector<int> reported;
    // The width is read when the report arrives, which shows the grid has already stored it by
    // then.
    grid.hooks.colWidthsChanged = [&] { reported.push_back(grid.ColWidth(2)); };
    const QRect heading = grid.CellRect(2, 0);
    // The border is the first pixel right of heading column 2, which spans 80..119; so x = 120, at
    // the heading's middle height.
    const QPoint border(heading.right() + 1, heading.center().y());

    // Column sizing is off at this point, so the same drag must neither resize the column nor
    // report anything.
    QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::NoModifier, border);
    QTest::mouseMove(grid.viewport(), border + QPoint(30, 0));
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, border + QPoint(30, 0));
    EXPECT_EQ(grid.ColWidth(2), 40) << "without column sizing the border stays";
    EXPECT_TRUE(reported.empty());

    grid.SetColSizing(true);
    // The press is 3 pixels left of the border at x = 117 and still grabs it. The release at x =
    // 147 is 30 further on, so the width becomes 40 + 30 = 70.
    QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::NoModifier, border + QPoint(-3, 0));
    QTest::mouseMove(grid.viewport(), border + QPoint(27, 0));
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, border + QPoint(27, 0));
    EXPECT_EQ(grid.ColWidth(2), 70);
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), 70);
    // Column 3 now starts at 80 + 70 = 150.
    EXPECT_EQ(grid.CellRect(3, 1).left(), heading.left() + 70) << "the columns right of it move";

    // Below the fixed rows a border is an ordinary click.
    const QPoint below(grid.CellRect(2, 2).right() + 1, grid.CellRect(2, 2).center().y());
    // On cell rows the same border position only selects a cell, so the width stays 70.
    QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::NoModifier, below);
    QTest::mouseMove(grid.viewport(), below + QPoint(20, 0));
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, below + QPoint(20, 0));
    EXPECT_EQ(grid.ColWidth(2), 70);
}

TEST_F(GridTest, MouseCoordAndCellRectAgreeAtCellBorders)
{
    // The uneven sizes move the borders off the 40 × 20 grid. Column 2 becomes 80..92, so column 3
    // starts at 93; row 3 becomes 60..66, so row 4 starts at 67.
    grid.SetRowHeight(3, 7);
    grid.SetColWidth(2, 13);
    for (int row = 1; row < 6; ++row) {
        for (int col = 1; col < 5; ++col) {
            const QRect rect = grid.CellRect(col, row);
            for (QPoint corner : {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()}) {
                SCOPED_TRACE(testing::Message() << col << "," << row << " at " << corner.x() << "," << corner.y());
                // All four corner pixels of a cell must map to that cell, and a click on any of
                // them must select it, so CellRect and MouseCoord share every edge.
                EXPECT_EQ(grid.MouseCoord(corner.x(), corner.y()), (GridCell{col, row}));
                Click(corner);
                EXPECT_EQ(grid.Current(), (GridCell{col, row}));
            }
            // The pixel just past the right or bottom edge already belongs to the next cell; for
            // row 5 that checks row 6 through MouseCoord only.
            EXPECT_EQ(grid.MouseCoord(rect.right() + 1, rect.top()), (GridCell{col + 1, row}));
            EXPECT_EQ(grid.MouseCoord(rect.left(), rect.bottom() + 1), (GridCell{col, row + 1}));
        }
    }
}

TEST_F(GridTest, ClicksOutsideEveryCellReachNoCell)
{
    // Four columns of 40 end at x = 159, so x = 250 is right of every cell while still inside the
    // viewport.
    grid.SetColCount(4); // 160 pixels of columns in a 300-pixel view
    std::vector<GridCell> downs, doubles;
    grid.hooks.mouseDown = [&](QMouseEvent&, GridCell cell) { downs.push_back(cell); };
    grid.hooks.doubleClick = [&](QMouseEvent&, GridCell cell) { doubles.push_back(cell); };
    const GridCell before = grid.Current();
    const QPoint outside(250, 50);
    EXPECT_EQ(grid.MouseCoord(outside.x(), outside.y()), NoCell);
    Click(outside);
    Click(outside, Qt::RightButton);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, outside);
    // Left, right and double clicks outside the cells leave the focus where it was. Every
    // mouseDown and the single double click are still reported, with NoCell.
    EXPECT_EQ(grid.Current(), before);
    ASSERT_FALSE(downs.empty());
    for (GridCell cell : downs)
        EXPECT_EQ(cell, NoCell);
    ASSERT_EQ(doubles.size(), 1u);
    EXPECT_EQ(doubles[0], NoCell);

    std::vector<GridCell> moves;
    // A move with no button held is reported as well: first NoCell outside the cells, then the
    // cell under the pointer.
    grid.hooks.mouseMove = [&](QMouseEvent&, GridCell cell) { moves.push_back(cell); };
    QTest::mouseMove(grid.viewport(), outside);
    QTest::mouseMove(grid.viewport(), Centre(3, 2));
    EXPECT_EQ(moves, (std::vector<GridCell>{NoCell, {3, 2}})) << "mouse movement reaches the sheet";

    // Cell (2,0) is in the fixed row. Its double click is reported, but the focus does not move.
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, Centre(2, 0));
    EXPECT_EQ(doubles.back(), (GridCell{2, 0})) << "double clicks in the fixed rows reach the sheet";
    EXPECT_EQ(grid.Current(), before) << "a click on a fixed cell moves nothing";
}

TEST_F(GridTest, AScopedRedrawRepaintsOnlyTheChangedCellsInOnePaint)
{
    std::vector<GridCell> painted;
    // The hook replaces the cell drawing. Filling the rectangle covers the whole area that the
    // grid hands it.
    grid.hooks.drawCell = [&](QPainter& painter, GridCell cell, const QRect& rect, GridDrawState) {
        painted.push_back(cell);
        painter.fillRect(rect, Qt::white);
    };
    PaintRecorder recorder(grid.viewport());
    // Flushes the paints from showing the grid, so only the repaints caused below are recorded.
    QApplication::processEvents();
    recorder.regions.clear();
    painted.clear();

    // Both cells are invalidated before the event loop runs, and the test expects them to be
    // merged into one paint event whose region is exactly their two rectangles.
    grid.InvalidateCells({{2, 3}, {5, 6}});
    QApplication::processEvents();
    ASSERT_EQ(recorder.regions.size(), 1u);
    EXPECT_EQ(recorder.regions[0], QRegion(grid.CellRect(2, 3)) + QRegion(grid.CellRect(5, 6)));
    // Collected into a set, so the order of painting and any repeated cell do not matter.
    const std::set<std::pair<int, int>> cells = [&] {
        std::set<std::pair<int, int>> result;
        for (GridCell cell : painted)
            result.insert({cell.col, cell.row});
        return result;
    }();
    EXPECT_EQ(cells, (std::set<std::pair<int, int>>{{2, 3}, {5, 6}}));
    // Prints the repainted rectangles to the test log.
    for (const QRect& rect : recorder.regions[0])
        std::printf("[ paint    ] scoped redraw region %d,%d %dx%d\n", rect.x(), rect.y(), rect.width(), rect.height());

    recorder.regions.clear();
    // The test expects an invalidated cell outside the view to produce no paint event at all.
    grid.InvalidateCell(30, 30); // scrolled out of view: nothing to paint
    QApplication::processEvents();
    EXPECT_TRUE(recorder.regions.empty());

    recorder.regions.clear();
    // Moving the focus from (1,1) to (1,2) must repaint only the old and the new cell, and in one
    // event.
    grid.MoveColRow(1, 2, true, true);
    QApplication::processEvents();
    ASSERT_EQ(recorder.regions.size(), 1u);
    EXPECT_EQ(recorder.regions[0], QRegion(grid.CellRect(1, 1)) + QRegion(grid.CellRect(1, 2)))
        << "a focus move repaints the two cells";
}

TEST_F(GridTest, DraggingOutsideTheCellsScrollsOnATimerWithItsDirections)
{
    std::vector<int> directions;
    // The hook receives a bit set of ScrollDirection values for each tick of the drag timer.
    grid.hooks.timedScroll = [&](int bits) { directions.push_back(bits); };
    QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::NoModifier, Centre(2, 2));
    // (350, 250) is beyond both the 300-pixel width and the 200-pixel height, so both Right and
    // Down are set.
    QTest::mouseMove(grid.viewport(), QPoint(350, 250));
    // QTRY_VERIFY runs the event loop until the timer has fired at least once.
    QTRY_VERIFY(!directions.empty());
    EXPECT_EQ(directions[0], ScrollDirection::Right | ScrollDirection::Down);
    // The fixed corner counts as outside the scrolling cells, so a pointer over it asks for Left
    // and Up.
    QTest::mouseMove(grid.viewport(), QPoint(10, 10)); // over the fixed corner: left and up
    directions.clear();
    QTRY_VERIFY(!directions.empty());
    EXPECT_EQ(directions[0], ScrollDirection::Left | ScrollDirection::Up);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    directions.clear();
    // Waits 200 ms after the release; no further tick may arrive in that time.
    QTest::qWait(200);
    EXPECT_TRUE(directions.empty()) << "releasing the button stops it";

    // Without the hook the focus steps toward the mouse instead.
    grid.hooks.timedScroll = nullptr;
    const GridCell start = grid.Current();
    QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::NoModifier, Centre(start.col, start.row));
    QTest::mouseMove(grid.viewport(), QPoint(Centre(start.col, start.row).x(), 260));
    QTRY_VERIFY(grid.Row() > start.row + 2);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 260));
    EXPECT_EQ(grid.Col(), start.col);
}

TEST_F(GridTest, FocusHooksReportGainAndLoss)
{
    // Another window takes the focus first, so that the grid starts without it and gaining it
    // produces an event.
    QLineEdit other;
    other.show();
    other.activateWindow();
    other.setFocus();
    QTRY_VERIFY(other.hasFocus());
    std::vector<std::string> calls;
    // The hooks are installed only after that, so any earlier focus changes are not recorded.
    grid.hooks.focusGained = [&](Qt::FocusReason) { calls.push_back("gained"); };
    grid.hooks.focusLost = [&](Qt::FocusReason) { calls.push_back("lost"); };
    // Both widgets are top-level windows, so each must be activated before setFocus can give it
    // the keyboard.
    grid.activateWindow();
    grid.setFocus();
    QTRY_VERIFY(grid.hasFocus());
    other.activateWindow();
    other.setFocus();
    QTRY_VERIFY(!grid.hasFocus());
    EXPECT_EQ(calls, (std::vector<std::string>{"gained", "lost"}));
}
