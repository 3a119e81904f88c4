/*
 * Tests the clone progress window and QtCloneWindows, which opens and manages it, under one
 * QApplication shared by the whole suite. The bar's cell count comes from a callback read when it
 * paints, and it is checked pixel by pixel in grabbed images. Further tests check the window's
 * size, its flags and its refusal to close. QtCloneWindows is driven through disabling the main
 * and tool windows, showing, repainting and closing the progress window. The cancel callback is
 * counted over the button, Escape and Return.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include "clone/ui/CloneProgressWindow.h"
#include "clone/ui/QtCloneWindows.h"
#include "support/TestOverlay.h"

namespace {

// argc and argv must stay valid for as long as the QApplication exists, so they live at namespace
// scope.
int argc = 1;
char arg0[] = "cloneprogress_test";
char* argv[] = {arg0, nullptr};

class CloneProgressUi : public ::testing::Test {
protected:
    // Made once for the suite and deleted after its last test, since Qt allows only one
    // application object at a time.
    static void SetUpTestSuite() { app_ = new QApplication(argc, argv); }
    static void TearDownTestSuite() { delete app_; }
    static QApplication* app_;
};

QApplication* CloneProgressUi::app_ = nullptr;

TEST_F(CloneProgressUi, BarPaintsFilledCellsWithGaps)
{
    int cells = 11;
    // cells is captured by reference, so changing it and grabbing again paints the bar with the
    // new count.
    CloneProgressWindow window([&cells] { return cells; }, {}, "Cancel");
    CloneProgressBox* box = window.Box();
    ASSERT_EQ(box->width(), 256);
    ASSERT_EQ(box->height(), 16);
    const QRgb filled = box->palette().color(QPalette::Highlight).rgb();
    const QRgb empty = box->palette().color(QPalette::Base).rgb();
    ASSERT_NE(filled, empty);

    struct Case {
        int cells;
        int column;
        bool highlighted;
    };
    // The cases fix cells 7 pixels wide on an 8-pixel pitch. With 11 cells the last cell covers
    // columns 80 to 86, and 87 and 88 stay empty. With 32 cells the bar ends at 254 and leaves 255
    // empty. 33 cells are checked at column 254 as well.
    const Case cases[] = {
        {11, 0, true},     {11, 6, true},    {11, 7, false},   {11, 80, true},
        {11, 86, true},    {11, 87, false},  {11, 88, false},  {0, 0, false},
        {32, 248, true},   {32, 254, true},  {32, 255, false}, {33, 254, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cells << " cells, column " << c.column);
        cells = c.cells;
        const QImage image = box->grab().toImage();
        // Rows 0 and 15 are the top and bottom rows of the 16-pixel box, so a cell must fill the
        // box's whole height.
        for (int y : {0, 15})
            EXPECT_EQ(image.pixel(c.column, y), c.highlighted ? filled : empty);
    }
}

TEST_F(CloneProgressUi, WindowLayoutAndCloseRefused)
{
    CloneProgressWindow window([] { return 0; }, {}, "Cancel");
    EXPECT_EQ(window.windowTitle(), "Cloning");
    // The step line, the bar and the button under it.
    EXPECT_EQ(window.size(), QSize(16 + 258 + 16, 8 + 20 + 18 + 8 + 26 + 12));
    // The box sits one pixel inside its frame, so it starts at 16 + 1 across and 8 + 20 + 1 down.
    EXPECT_EQ(window.Box()->mapTo(&window, QPoint(0, 0)), QPoint(17, 8 + 20 + 1));
    EXPECT_TRUE(window.windowFlags() & Qt::Tool);
    // Without a close button, close() returns false and the window stays visible.
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    window.show();
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(CloneProgressUi, WindowsOfAnOperation)
{
    QWidget main;
    main.setGeometry(100, 100, 800, 600);
    main.show();
    QWidget tool;
    QWidget* open = &tool;
    // The first function is asked at each call which tool window is open, so changing open changes
    // the window that is enabled or disabled.
    QtCloneWindows windows(&main, [&open] { return open; }, [] { return 3; });

    windows.SetMainWindowEnabled(false);
    windows.SetToolWindowEnabled(false);
    EXPECT_FALSE(main.isEnabled());
    EXPECT_FALSE(tool.isEnabled());

    windows.ShowProgress();
    CloneProgressWindow* progress = windows.Progress();
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isVisible());
    EXPECT_TRUE(progress->isEnabled());
    windows.SetMainWindowEnabled(false); // as the manager does after showing it
    // Disabling the main window after the progress window is shown must not disable the progress
    // window's cancel button.
    EXPECT_TRUE(progress->CancelButton()->isEnabled());
    EXPECT_EQ(progress->frameGeometry().center(), main.frameGeometry().center());
    // A second ShowProgress reuses the open window rather than making another.
    windows.ShowProgress();
    EXPECT_EQ(windows.Progress(), progress);
    windows.RepaintProgress();

    windows.SetMainWindowEnabled(true);
    open = nullptr; // the tool window was closed meanwhile
    // With open set to null, enabling the tool window finds no window to act on.
    windows.SetToolWindowEnabled(true);
    windows.CloseProgress();
    EXPECT_TRUE(main.isEnabled());
    // CloseProgress drops the window, so Progress() is null afterwards, and the main window is
    // enabled again.
    EXPECT_EQ(windows.Progress(), nullptr);
}

TEST_F(CloneProgressUi, CancelButtonAndEscapeAskTheProgramToStop)
{
    int asked = 0;
    // The second argument is called once for each request to stop; the third is the button's text.
    CloneProgressWindow window([] { return 0; }, [&asked] { ++asked; }, "Stop");
    window.show();
    EXPECT_EQ(window.CancelButton()->text(), "Stop");
    QTest::mouseClick(window.CancelButton(), Qt::LeftButton);
    EXPECT_EQ(asked, 1);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(asked, 2);
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(asked, 2) << "only Escape and the button stop";
    EXPECT_TRUE(window.isVisible()) << "the program closes the window when the operation has ended";
}

TEST_F(CloneProgressUi, TheStepLineFollowsTheProgram)
{
    QWidget main;
    QString step = "first";
    // The last argument builds the progress window from a step-text function, no cancel function
    // and the button's text.
    QtCloneWindows windows(&main, {}, [] { return 0; }, {[&step] { return step; }, {}, "Cancel"});
    windows.ShowProgress();
    ASSERT_NE(windows.Progress(), nullptr);
    EXPECT_EQ(windows.Progress()->Step(), "first");
    step = "second";
    // RepaintProgress calls the step function again, so the line shows the new text.
    windows.RepaintProgress();
    EXPECT_EQ(windows.Progress()->Step(), "second");
    windows.CloseProgress();
}

// The step lines of a write that keeps a backup fit the line above the bar, in every language.
TEST_F(CloneProgressUi, TheStepsOfAWriteFitTheirLine)
{
    CloneProgressWindow window([] { return 0; }, {}, "Cancel");
    const QLabel* line = window.findChild<QLabel*>();
    ASSERT_NE(line, nullptr);
    for (const char* overlay : {"RT5064N_EN.OVL", "RT5064N_DE.OVL"}) {
        ScopedLanguage language(overlay);
        for (int step = 0; step < 2; ++step) {
            // Line(key, step) takes the step-th line of the text under the key. Both lines must
            // fit the label's width in each overlay's language.
            const QString text = QString::fromLatin1(language.store().Line("GI_Mess_SafeWrite_Steps", step));
            SCOPED_TRACE(text.toStdString());
            EXPECT_LE(line->fontMetrics().horizontalAdvance(text), line->width());
        }
    }
}

} // namespace
