/*
 * Tests the main window form TForm1, built from a settings record whose saved bounds each test
 * chooses: its title, minimum size, font and image lists, how its icons draw at a device pixel
 * ratio of 2, how saved bounds that lie off every screen are moved, and how bounds are stored on
 * close. One QApplication serves the whole suite. Each test builds its own window from the
 * fixture's settings and then reads those settings back. A separate test checks the helpers that
 * decide whether to show the beta notice and how to word it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>

#include "core/BetaNotice.h"
#include "core/indEnviron.h"
#include "core/ui/frmMain.h"
#include "support/TempFolder.h"
#include "support/MessageCapture.h"
#include "support/TestOverlay.h"

namespace {

// QApplication keeps references to argc and argv, so they live at namespace scope for the whole
// suite.
int argc = 1;
char arg0[] = "mainwindow_test";
char* argv[] = {arg0, nullptr};

class MainWindow : public ::testing::Test {
protected:
    // Created once before the first test and deleted after the last, because a process holds only
    // one QApplication.
    static void SetUpTestSuite() { app_ = new QApplication(argc, argv); }
    static void TearDownTestSuite() { delete app_; }

    // Settings of a fresh user whose saved main window has the given bounds.
    indEnviron& Settings(int left, int top, int width, int height)
    {
        settings_.mainLeft = left;
        settings_.mainTop = top;
        settings_.mainWidth = width;
        settings_.mainHeight = height;
        // Returned by reference, so the window writes into settings_ and the tests can read back
        // the bounds it stores.
        return settings_;
    }

    static QApplication* app_;
    MessageCapture messages_;
    ScopedLanguage language_;
    TempFolder home_;
    // Members are built in declaration order, so home_ exists before settings_ takes its path.
    indEnviron settings_{"mainwindow test", "Software\\Test", {0, 0, 1024, 768}, {home_.Path(), home_.Path()}};
};

QApplication* MainWindow::app_ = nullptr;

} // namespace

TEST_F(MainWindow, TitleMinimumSizeAndIcons)
{
    TForm1 window(Settings(50, 60, 700, 500));
    EXPECT_EQ(window.windowTitle(), "RT5064N Radio Programmer");
    EXPECT_EQ(window.minimumSize(), QSize(TForm1::MinWidth, TForm1::MinHeight));
    // The overlay's "GI_Form_Main_BasicCell": Sans Serif, 9 points.
    EXPECT_EQ(window.font().family(), "Sans Serif");
    // 9 points at 96 dots per inch is 9 × 96 / 72 = 12 pixels.
    EXPECT_EQ(window.font().pixelSize(), 12);
    ASSERT_EQ(window.Images().tree.size(), 11);
    ASSERT_EQ(window.Images().toolbar.size(), 24);
    // The two lists are joined with +, so one loop checks every icon.
    for (const QIcon& icon : window.Images().tree + window.Images().toolbar)
        EXPECT_FALSE(icon.isNull());
}

TEST_F(MainWindow, ImageListPicturesHaveTheirOwnDrawingForDoubleScaledScreens)
{
    TForm1 window(Settings(50, 60, 700, 500));
    // Drawn at twice the size rather than enlarged: at a device pixel ratio of 2 a picture of
    // 32 points comes as 64 pixels; an icon with the 32-pixel drawing alone would give 32.
    for (const QIcon& icon : window.Images().tree + window.Images().toolbar) {
        const QPixmap sharp = icon.pixmap(QSize(32, 32), 2.0);
        EXPECT_EQ(sharp.size(), QSize(64, 64)) << icon.name().toStdString();
        EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    }
}

TEST_F(MainWindow, SavedBoundsOffEveryMonitorAreMovedOnto)
{
    // Bounds far to the left and below any screen: the window must land inside its screen's
    // available area while keeping the saved size.
    TForm1 window(Settings(-5000, 9000, 640, 480));
    QRect area = window.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(window.geometry())) << window.geometry().x() << "," << window.geometry().y();
    EXPECT_EQ(window.size(), QSize(640, 480));
}

TEST_F(MainWindow, CloseIsRefusedWhileDisabledAndStoresTheBoundsOtherwise)
{
    TForm1 window(Settings(40, 30, 700, 500));
    window.ShowMain();
    window.setGeometry(70, 80, 600, 450);

    // While the window is disabled, the close event is refused and the stored left edge stays at
    // the 40 it was built with.
    window.setEnabled(false);
    QCloseEvent refused;
    QApplication::sendEvent(&window, &refused);
    EXPECT_FALSE(refused.isAccepted());
    EXPECT_EQ(settings_.mainLeft, 40);

    window.setEnabled(true);
    QCloseEvent accepted;
    QApplication::sendEvent(&window, &accepted);
    EXPECT_TRUE(accepted.isAccepted());
    // An accepted close writes the geometry set after showing into the settings.
    EXPECT_EQ(settings_.mainLeft, 70);
    EXPECT_EQ(settings_.mainTop, 80);
    EXPECT_EQ(settings_.mainWidth, 600);
    EXPECT_EQ(settings_.mainHeight, 450);
}

TEST_F(MainWindow, ShippedOverlayShowsNoBetaNotice)
{
    TForm1 window(Settings(40, 30, 700, 500));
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
