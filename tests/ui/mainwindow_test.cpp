#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>

#include "core/BetaNotice.h"
#include "core/ui/frmMain.h"
#include "support/MessageCapture.h"
#include "support/TestOverlay.h"

namespace {

int argc = 1;
char arg0[] = "mainwindow_test";
char* argv[] = {arg0, nullptr};

class MainWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { app_ = new QApplication(argc, argv); }
    static void TearDownTestSuite() { delete app_; }

    static QApplication* app_;
    MessageCapture messages_;
    ScopedLanguage language_;
};

QApplication* MainWindow::app_ = nullptr;

} // namespace

TEST_F(MainWindow, TitleMinimumSizeAndIcons)
{
    TForm1::Bounds bounds{50, 60, 700, 500};
    TForm1 window(bounds);
    EXPECT_EQ(window.windowTitle(), "RT5064N Radio Programmer");
    EXPECT_EQ(window.minimumSize(), QSize(TForm1::MinWidth, TForm1::MinHeight));
    ASSERT_EQ(window.Images().tree.size(), 11);
    ASSERT_EQ(window.Images().toolbar.size(), 22);
    for (const QIcon& icon : window.Images().tree + window.Images().toolbar)
        EXPECT_FALSE(icon.isNull());
}

TEST_F(MainWindow, SavedBoundsOffEveryMonitorAreMovedOnto)
{
    TForm1::Bounds bounds{-5000, 9000, 640, 480};
    TForm1 window(bounds);
    QRect area = window.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(window.geometry())) << window.geometry().x() << "," << window.geometry().y();
    EXPECT_EQ(window.size(), QSize(640, 480));
}

TEST_F(MainWindow, CloseIsRefusedWhileDisabledAndStoresTheBoundsOtherwise)
{
    TForm1::Bounds bounds{40, 30, 700, 500};
    TForm1 window(bounds);
    window.ShowMain();
    window.setGeometry(70, 80, 600, 450);

    window.setEnabled(false);
    QCloseEvent refused;
    QApplication::sendEvent(&window, &refused);
    EXPECT_FALSE(refused.isAccepted());
    EXPECT_EQ(bounds.left, 40);

    window.setEnabled(true);
    QCloseEvent accepted;
    QApplication::sendEvent(&window, &accepted);
    EXPECT_TRUE(accepted.isAccepted());
    EXPECT_EQ(bounds.left, 70);
    EXPECT_EQ(bounds.top, 80);
    EXPECT_EQ(bounds.width, 600);
    EXPECT_EQ(bounds.height, 450);
}

TEST_F(MainWindow, ShippedOverlayShowsNoBetaNotice)
{
    TForm1::Bounds bounds{40, 30, 700, 500};
    TForm1 window(bounds);
    window.ShowMain();
    EXPECT_TRUE(messages_.shown.empty());
}

TEST(BetaNotice, ZeroHidesItAnythingElseShowsIt)
{
    struct Case {
        const char* line;
        bool wanted;
    } cases[] = {{"0", false}, {"00", false}, {"1", true}, {"-3", true}, {"beta", true}, {"", true}, {"0x", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(BetaNoticeWanted(c.line), c.wanted);
    }
    EXPECT_EQ(BetaNoticeCaption("App"), "App(Beta)");
    EXPECT_EQ(BetaNoticeText("App"), "App Beta Version");
}
