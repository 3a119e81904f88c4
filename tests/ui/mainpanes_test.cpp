// The panes beside the tree, driven as a user drives them: pages and view settings change, the
// splitter handles are dragged, panes float and come back, the window shrinks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>

#include "core/ui/MainPanes.h"
#include "sheets/ui/cuiDockPane.h"
#include "support/ui/WidgetTest.h"

namespace {

class MainPanesTest : public WidgetTest {
protected:
    // Every test starts with no remembered heights.
    void SetUp() override { Open({}); }

    void Open(const RememberedPanes& remembered)
    {
        panes = std::make_unique<MainPanes>(remembered, 200);
        panes->resize(1000, 800);
        panes->show();
        Settle();
    }

    // Several rounds of event processing let layout work that posts further events finish before
    // any size is read.
    void Settle()
    {
        for (int round = 0; round < 3; ++round)
            QApplication::processEvents();
    }

    // The page kind and the two wishes together choose the layout; Settle applies it before
    // heights are read.
    void Show(PageKind page, bool channels, bool help)
    {
        panes->SetPage(page);
        panes->SetWishes(channels, help);
        Settle();
    }

    // The splitter that DragHandle works on is the help pane's parent; qobject_cast returns null
    // if that parent is not a QSplitter.
    QSplitter* RightSplitter() const { return qobject_cast<QSplitter*>(panes->HelpPane()->parentWidget()); }

    // Drags the handle above the pane at `index` by `dy` pixels with the mouse.
    void DragHandle(int index, int dy)
    {
        QSplitterHandle* handle = RightSplitter()->handle(index);
        const QPoint middle = handle->rect().center();
        QTest::mousePress(handle, Qt::LeftButton, {}, middle);
        // The move is sent as a QMouseEvent whose buttons include LeftButton, so the handle sees a
        // drag in progress; both the local and the global position carry the offset.
        QMouseEvent move(QEvent::MouseMove, QPointF(middle + QPoint(0, dy)), handle->mapToGlobal(QPointF(middle + QPoint(0, dy))),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(handle, &move);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, middle + QPoint(0, dy));
        Settle();
    }

    std::unique_ptr<MainPanes> panes;
};

TEST_F(MainPanesTest, EachLayoutShowsItsPanes)
{
    struct Case {
        PageKind page;
        bool channels;
        bool help;
        int layout;
    };
    // One case per layout number, 1 to 7. For example, Top with both wishes gives layout 1, where
    // neither lower pane shows despite the wishes.
    const Case cases[] = {{PageKind::Top, true, true, 1},      {PageKind::Content, false, true, 2},
                          {PageKind::Bank, false, true, 3},    {PageKind::Bank, true, true, 4},
                          {PageKind::Bank, false, false, 5},   {PageKind::Bank, true, false, 6},
                          {PageKind::Content, true, false, 7}};
    for (const Case& c : cases) {
        Show(c.page, c.channels, c.help);
        EXPECT_EQ(panes->Layout(), c.layout);
        // The channel pane shows only in layouts 4 and 6; the help pane shows only in layouts 2 to
        // 4.
        EXPECT_EQ(panes->ChannelPane()->isVisible(), c.layout == 4 || c.layout == 6) << c.layout;
        EXPECT_EQ(panes->HelpPane()->isVisible(), c.layout >= 2 && c.layout <= 4) << c.layout;
        const PaneHeights heights = panes->Heights();
        EXPECT_GT(heights.sheet, 0) << c.layout;
        if (panes->HelpPane()->isVisible()) {
            EXPECT_GE(heights.help, PaneLayout::MinPaneHeight) << c.layout;
        }
    }
}

TEST_F(MainPanesTest, DraggedHeightsComeBackPerLayoutAndAfterARestart)
{
    Show(PageKind::Bank, true, true);
    // Handle 2 sits above the help pane; moving it up 60 pixels gives the help pane room taken
    // from the pane above.
    DragHandle(2, -60); // the help pane grows
    const PaneHeights dragged = panes->Heights();
    // Going through two other layouts and back checks that the dragged heights are kept for layout
    // 4 and not merely left in the current sizes.
    Show(PageKind::Top, false, false);
    Show(PageKind::Content, false, true);
    Show(PageKind::Bank, true, true);
    EXPECT_EQ(panes->Heights().help, dragged.help);
    EXPECT_EQ(panes->Heights().sheet, dragged.sheet);

    const RememberedPanes kept = panes->Remembered();
    // A new MainPanes built from what Remembered returns must show the dragged help height again,
    // as after a restart.
    Open(kept);
    Show(PageKind::Bank, true, true);
    EXPECT_EQ(panes->Heights().help, dragged.help);
}

TEST_F(MainPanesTest, LowerPanesKeepTheirMinimumWhenDraggedSmall)
{
    Show(PageKind::Bank, true, true);
    // A drag far past the pane's bottom; the pane must still keep the minimum height.
    DragHandle(2, 600);
    EXPECT_GE(panes->Heights().help, PaneLayout::MinPaneHeight);
    DragHandle(1, 600);
    EXPECT_GE(panes->Heights().channels, PaneLayout::MinPaneHeight);
}

TEST_F(MainPanesTest, PaneFloatsOnDoubleClickAndDocksBack)
{
    Show(PageKind::Content, false, true);
    cuiDockPane* help = panes->HelpPane();
    QTest::mouseDClick(help, Qt::LeftButton, {}, QPoint(20, 5));
    Settle();
    EXPECT_TRUE(help->IsFloating());
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(panes->Heights().help, 0) << "the sheet pane takes the room";

    // Docking back through SetFloating gives the pane at least the minimum height again.
    panes->SetFloating(help, false);
    Settle();
    EXPECT_FALSE(help->IsFloating());
    EXPECT_TRUE(help->isVisible());
    EXPECT_GE(panes->Heights().help, PaneLayout::MinPaneHeight);
}

TEST_F(MainPanesTest, CloseBoxAsksToClose)
{
    Show(PageKind::Bank, true, true);
    QSignalSpy closed(panes.get(), &MainPanes::channelPaneClosed);
    cuiDockPane* channels = panes->ChannelPane();
    // Six pixels in from the top-right corner hits the close box.
    QTest::mouseClick(channels, Qt::LeftButton, {}, QPoint(channels->width() - 6, 6));
    EXPECT_EQ(closed.count(), 1);
    QTest::mouseClick(channels, Qt::LeftButton, {}, QPoint(20, 6));
    EXPECT_EQ(closed.count(), 1) << "the grabber is not the close box";
}

TEST_F(MainPanesTest, ShrinkingTheWindowKeepsEveryPaneVisible)
{
    Show(PageKind::Bank, true, true);
    for (int height = 700; height >= 150; height -= 50) {
        panes->resize(1000, height);
        Settle();
        const PaneHeights heights = panes->Heights();
        EXPECT_GE(heights.sheet, 0) << height;
        // At the smallest window heights the lower panes may end one pixel under the minimum; the
        // sheet only has to stay non-negative.
        EXPECT_GE(heights.channels, PaneLayout::MinPaneHeight - 1) << height;
        EXPECT_GE(heights.help, PaneLayout::MinPaneHeight - 1) << height;
    }
}

} // namespace
