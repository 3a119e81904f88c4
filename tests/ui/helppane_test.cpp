// The help pane follows the current cell: a docked pane loads only a new page, a floating one
// every time; it answers the events of the controller, hands the keyboard back to the sheet and
// offers only the page commands in its menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "base/cmcEvMan.h"
#include "help/ui/HelpBrowser.h"
#include "help/ui/iuiWinPopupHelp.h"
#include "sheets/PopupOpen.h"
#include "sheets/ui/cuiDockPane.h"
#include "support/ui/HelpBench.h"
#include "support/ui/WidgetTest.h"

namespace {

class HelpPaneTest : public WidgetTest {
protected:
    // Deleting through the QPointer is harmless when Qt has already destroyed the pane, because
    // the pointer is then null.
    ~HelpPaneTest() override { delete pane; }

    // A docked pane lives inside the main window; a floating one is a window of its own.
    void Open(bool docked)
    {
        // A docked pane is a child of mainWindow; a floating one has no parent and so becomes a
        // window of its own.
        pane = new iuiWinPopupHelp(bench.access, {0, 0}, docked ? &mainWindow : nullptr);
        // The spy counts PageLoaded from this point on, so anything the constructor emits is not
        // counted.
        loads = std::make_unique<QSignalSpy>(pane.data(), &iuiWinPopupHelp::PageLoaded);
    }
    // The sheet's focus moves to the cell.
    void Follow(std::uint32_t id) { bench.access.FollowCell(HelpBench::Cell(id)); }

    HelpBench bench;
    QWidget mainWindow;
    QPointer<iuiWinPopupHelp> pane;
    std::unique_ptr<QSignalSpy> loads;
};

TEST_F(HelpPaneTest, ADockedPaneLoadsOnlyWhenThePageChanges)
{
    Open(true);
    ASSERT_TRUE(pane->Docked());
    Follow(CL_Comm_Tot_Timer);
    // This cell has the same page and anchor as the previous one, so the docked pane does not load
    // again.
    Follow(CL_Comm_AtResetTimer_A); // same page and anchor
    EXPECT_EQ(loads->count(), 1);
    EXPECT_EQ(pane->Browser().Page(), "common.htm#timers");
    // A different anchor counts as a new page and causes the second load.
    Follow(CL_Comm_Wide);
    EXPECT_EQ(loads->count(), 2);
    EXPECT_EQ(pane->Browser().Page(), "common.htm#bandwidth-and-squelch");
}

TEST_F(HelpPaneTest, AFloatingPaneLoadsEveryTime)
{
    Open(false);
    ASSERT_FALSE(pane->Docked());
    Follow(CL_Comm_Tot_Timer);
    Follow(CL_Comm_AtResetTimer_A);
    // Following the same cell twice still loads twice, because a floating pane loads on every
    // follow.
    Follow(CL_Comm_AtResetTimer_A);
    EXPECT_EQ(loads->count(), 3);
}

TEST_F(HelpPaneTest, NothingLoadsWhileAPopupIsOpen)
{
    Open(false);
    Follow(CL_Comm_Tot_Timer);
    {
        // While the scope object lives, a popup counts as open and follows are ignored. After it
        // ends, the same follow loads.
        const PopupOpen::Scope popup;
        Follow(CL_Comm_Wide);
        EXPECT_EQ(loads->count(), 1);
        EXPECT_EQ(pane->Browser().Page(), "common.htm#timers");
    }
    Follow(CL_Comm_Wide);
    EXPECT_EQ(loads->count(), 2);
}

TEST_F(HelpPaneTest, ContextHelpMovesAFloatingPaneToTheHelp)
{
    Open(false);
    QCursor::setPos(300, 200);
    // Context help moves the floating pane to the position stored in State().floatingPosition; the
    // cursor is first set to a known place.
    bench.access.ShowContextHelp(HelpBench::Cell(CL_Comm_Wide));
    const ScreenPoint placed = bench.access.State().floatingPosition;
    EXPECT_EQ(pane->pos(), QPoint(placed.x, placed.y));
    EXPECT_EQ(pane->Browser().Page(), "common.htm#bandwidth-and-squelch");
    bench.Dispatch();
    // No open or close request is dispatched, because a pane already exists.
    EXPECT_TRUE(bench.ValuesOf(ev::HelpPaneOpenClose).empty()); // the pane exists
}

TEST_F(HelpPaneTest, ALinkFollowedInAPaneIsTheCurrentPageUntilTheCellAsksAgain)
{
    Open(true);
    Follow(CL_Comm_ClonePassword);
    ASSERT_EQ(pane->Browser().Page(), "common.htm#clone");
    // A link followed inside the pane becomes the current page. Following the same cell afterwards
    // still loads the cell's own page again.
    pane->Browser().setSource(QUrl::fromLocalFile(QString::fromStdString(bench.access.Folder().Folder()) +
                                                  "task-password.htm"));
    EXPECT_EQ(bench.access.State().currentPage, "task-password.htm");
    Follow(CL_Comm_ClonePassword);
    EXPECT_EQ(pane->Browser().Page(), "common.htm#clone");
}

TEST_F(HelpPaneTest, AMissingPageShowsTheErrorText)
{
    Open(true);
    // The current page is set straight to a file that is not there. The load then shows the error
    // text inside the browser, with no message box.
    bench.access.State().currentPage = "retired.htm";
    Globals::EvMan().Send(ev::HelpPaneLoad);
    EXPECT_TRUE(pane->Browser().ShowsMissingPage());
    EXPECT_EQ(pane->Browser().toPlainText(), "The help page retired.htm is missing from the help folder.");
    EXPECT_TRUE(bench.messages.shown.empty());
}

TEST_F(HelpPaneTest, AnswersTheEventsOfTheController)
{
    Open(false);
    pane->show();
    bench.access.State().floatingPosition = {123, 77};
    Globals::EvMan().Send(ev::HelpPaneMoveAndLoad);
    EXPECT_EQ(pane->pos(), QPoint(123, 77));
    Globals::EvMan().Send(ev::HelpPaneHide);
    EXPECT_FALSE(pane->isVisible());
    Globals::EvMan().Send(ev::HelpPaneShow);
    EXPECT_TRUE(pane->isVisible());

    const qreal normal = pane->Browser().font().pointSizeF();
    // One zoom step takes the 100 % size to 120 %; the tolerance allows for floating-point
    // rounding.
    Globals::EvMan().Send(ev::HelpPaneZoom); // 100 % font size without a controller: 120 %
    EXPECT_NEAR(pane->Browser().font().pointSizeF(), normal * 1.2, 0.01);

    // Closing clears the access's pane at once, but the widget is deleted later. Posted deferred
    // deletes are flushed before the QPointer is checked.
    Globals::EvMan().Send(ev::HelpPaneClose);
    EXPECT_EQ(bench.access.Pane(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pane.isNull());
}

// The main window's frame decides: docked in the main window, or a window of its own.
TEST_F(HelpPaneTest, InTheMainWindowsFrameThePaneFollowsTheFrame)
{
    // The frame's parent decides: inside mainWindow the pane is docked, and once the frame is
    // reparented to no parent the pane is floating.
    auto* frame = new cuiDockPane(cuiDockPane::Frame::Grabber, "Help", &mainWindow);
    pane = new iuiWinPopupHelp(bench.access, {0, 0});
    frame->SetContent(pane);
    EXPECT_TRUE(pane->Docked());
    frame->setParent(nullptr);
    EXPECT_FALSE(pane->Docked());
    frame->setParent(&mainWindow);

    // Closed, it leaves the help and stays in the hidden frame until the frame gets a new pane.
    mainWindow.show();
    // Closing hides the frame but keeps the pane alive. Giving the frame a new pane destroys the
    // old one, and the access then holds the new pane.
    Globals::EvMan().Send(ev::HelpPaneClose);
    EXPECT_EQ(bench.access.Pane(), nullptr);
    EXPECT_FALSE(frame->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(pane.isNull());
    frame->SetContent(new iuiWinPopupHelp(bench.access, {0, 0}));
    EXPECT_TRUE(pane.isNull());
    EXPECT_NE(bench.access.Pane(), nullptr);
}

TEST_F(HelpPaneTest, ZoomWorksOnAFontSizedInPixels)
{
    QFont pixels = mainWindow.font();
    // The font is sized in pixels, so the zoom has to scale the pixel size: 20 × 1.2 = 24.
    pixels.setPixelSize(20);
    mainWindow.setFont(pixels);
    Open(true);
    Globals::EvMan().Send(ev::HelpPaneZoom); // 100 % font size without a controller: 120 %
    EXPECT_EQ(pane->Browser().font().pixelSize(), 24);
}

TEST_F(HelpPaneTest, ResizingAFloatingPaneRemembersItsSize)
{
    Open(false);
    // The host stores the floating size, and this test expects it to be recorded once the pane is
    // shown.
    pane->resize(333, 222);
    pane->show();
    EXPECT_EQ(bench.host.floatingSize.width, 333);
    EXPECT_EQ(bench.host.floatingSize.height, 222);
}

TEST_F(HelpPaneTest, AClickGivesTheKeyboardBackToTheSheet)
{
    QLineEdit sheet(&mainWindow);
    bench.host.sheet = &sheet;
    Open(true);
    mainWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
    // A click in the help asks the host to return the focus to the sheet once. With NoFocus, the
    // browser itself never takes the keyboard.
    QTest::mouseClick(pane->Browser().viewport(), Qt::LeftButton);
    EXPECT_EQ(bench.host.focusRequests, 1);
    EXPECT_EQ(pane->Browser().focusPolicy(), Qt::NoFocus);
}

TEST_F(HelpPaneTest, TheMenuHoldsOnlyThePageCommands)
{
    Open(true);
    mainWindow.show();
    QStringList items;
    // The context menu runs its own event loop, so this zero-delay timer fires while the menu is
    // open. It reads the actions and closes the menu, which lets sendEvent return.
    QTimer::singleShot(0, [&items] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            items << action->text();
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), pane->Browser().viewport()->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(pane->Browser().viewport(), &event);
    // The empty string is the text of the separator between the page commands.
    EXPECT_EQ(items, QStringList({"Back", "Forward", "", "Copy", "Select all"}));
}

} // namespace
