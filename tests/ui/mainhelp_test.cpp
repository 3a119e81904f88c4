// The help pane docked in the program's main window, as a user meets it through the menus, the
// tree and the memory channel window: after a change of language it shows the page in the new
// language, and when the channel window closes it returns to the main window's page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <string>

#include "core/ui/MainHelp.h"
#include "core/ui/MainPanes.h"
#include "core/ui/MchWindowHook.h"
#include "core/ui/cuiLanguage.h"
#include "core/ui/cuiMain.h"
#include "core/ui/frmMain.h"
#include "help/ui/HelpBrowser.h"
#include "help/ui/iuiWinPopupHelp.h"
#include "sheets/ui/cuiDockPane.h"
#include "sheets/ui/cuiFlector.h"
#include "sheets/ui/cuiSheet.h"
#include "sheets/ui/iuiTree.h"
#include "support/ui/ProgramWindow.h"
#include "support/ui/WidgetTest.h"

namespace {

constexpr char CommonPage[] = "[St_Common]GI_Sheet_Common";
constexpr char Bank0[] = "[St_ChBank]GI_Sheet_Mch_Lmr,Bank 0";

class MainHelpTest : public WidgetTest {
protected:
    MainHelpTest()
    {
        program.settings.pHelpView = 1;
        program.settings.mchView = 0;
        program.Start();
        program.window->resize(1000, 700);
    }

    // The node clicked as the user does; true once its page shows.
    bool Open(const std::string& descriptor)
    {
        iuiTree& tree = *program.shell->Tree();
        QTreeWidgetItem* node = tree.FindPage(descriptor);
        if (!node)
            return false;
        tree.scrollToItem(node);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(node).center());
        return program.WaitUntil([&] {
            return program.shell->Sheet() && program.shell->Sheet()->Descriptor() == descriptor &&
                   HelpFrame().isVisible() && Pane();
        });
    }

    // The language window from the View menu; the list moves `steps` rows and OK takes it.
    void ChangeLanguage(const QString& viewMenu, const QString& languageItem, int steps)
    {
        ASSERT_TRUE(program.Choose(viewMenu, languageItem));
        QPointer<cuiLanguage> chooser;
        ASSERT_TRUE(program.WaitUntil([&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* opened = qobject_cast<cuiLanguage*>(widget); opened && opened->isVisible())
                    chooser = opened;
            return !chooser.isNull();
        }));
        QTest::keyClick(&chooser->Sheet().Grid(), Qt::Key_Return);
        auto* list = dynamic_cast<cuiFlector*>(QApplication::activePopupWidget());
        ASSERT_NE(list, nullptr);
        for (int step = 0; step < std::abs(steps); ++step)
            QTest::keyClick(&list->Sheet().Grid(), steps > 0 ? Qt::Key_Down : Qt::Key_Up);
        QTest::keyClick(&list->Sheet().Grid(), Qt::Key_Return);
        QTest::mouseClick(chooser->OkButton(), Qt::LeftButton);
        ASSERT_TRUE(program.WaitUntil([&] { return chooser.isNull(); }));
    }

    cuiDockPane& HelpFrame() { return *program.shell->Panes()->HelpPane(); }
    iuiWinPopupHelp* Pane() { return program.shell->Help()->Access().Pane(); }
    HelpState& Help() { return program.shell->Help()->Access().State(); }
    // The file the pane shows, as a path.
    std::string ShownFile() { return Pane()->Browser().source().toLocalFile().toStdString(); }

    ProgramWindow program;
};

// The pane shows the top page's help (docked, hidden beside the top page) when the language
// changes; the top page of the new language has the same help page, which context help shows.
TEST_F(MainHelpTest, AfterALanguageChangeTheDockedPaneShowsThePageInTheNewLanguage)
{
    ASSERT_TRUE(program.WaitUntil([&] { return Pane() != nullptr; }));
    const std::string page = Pane()->Browser().Page();
    ASSERT_FALSE(page.empty());
    EXPECT_NE(ShownFile().find("/help/en/"), std::string::npos) << ShownFile();

    ChangeLanguage("View", "Language...", +1);
    cuiGrid& grid = program.shell->Sheet()->Grid();
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_F1);
    ASSERT_TRUE(program.WaitUntil([&] { return HelpFrame().isVisible(); }));
    ASSERT_TRUE(Pane()->Docked());
    EXPECT_EQ(Pane()->Browser().Page(), page) << "the same cell, the same page";
    EXPECT_NE(ShownFile().find("/help/de/"), std::string::npos) << ShownFile();
    EXPECT_TRUE(program.messages.shown.empty());
}

// F1 away from the page's cells (here on the tree) is help on the page itself.
TEST_F(MainHelpTest, F1WithoutAFocusedCellShowsThePagesHelp)
{
    ASSERT_TRUE(Open(CommonPage));
    iuiTree& tree = *program.shell->Tree();
    tree.setFocus();
    ASSERT_TRUE(program.WaitUntil([&] { return tree.hasFocus(); }));
    program.Type(QKeySequence(Qt::Key_F1));
    ASSERT_TRUE(program.WaitUntil([&] { return ShownFile().ends_with("/help/en/common.htm"); })) << ShownFile();
    EXPECT_EQ(Help().currentPage, "common.htm");
    EXPECT_TRUE(program.messages.shown.empty());
    EXPECT_EQ(program.shell->StatusMessage()->text().toStdString().find("not available"), std::string::npos);
}

TEST_F(MainHelpTest, WhenTheChannelWindowClosesThePaneReturnsToTheMainWindowsPage)
{
    MchWindowHook channels(*program.shell->Panes(), program.settings, program.lang, &program.window->Images().tree);
    program.shell->ConnectChannelWindow(&channels);
    ASSERT_TRUE(Open(Bank0));
    const std::string mainPage = Pane()->Browser().Page();
    ASSERT_FALSE(mainPage.empty());

    ASSERT_TRUE(program.Choose("View", "Channel window"));
    ASSERT_TRUE(program.WaitUntil([&] { return channels.Window() && channels.Window()->isVisible(); }));
    // The menu gone, the main window is the active window again (the offscreen platform leaves
    // that to the program).
    program.window->activateWindow();
    ASSERT_TRUE(program.WaitUntil([&] { return QApplication::activeWindow() == program.window.get(); }));
    // A click on a cell of the window: the help follows the window's cells.
    cuiGrid& grid = channels.Window()->Sheet().Grid();
    const QRect cell = grid.CellRect(grid.ColCount() - 1, 3);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_TRUE(program.WaitUntil([&] { return Pane()->Browser().Page() != mainPage; }));
    EXPECT_EQ(Help().mainWindowPage, mainPage);

    QTest::mouseClick(&channels.Window()->CloseButton(), Qt::LeftButton);
    ASSERT_TRUE(program.WaitUntil([&] { return channels.Window() == nullptr; }));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_EQ(Help().currentPage, mainPage);
    EXPECT_EQ(Pane()->Browser().Page(), mainPage);
}

} // namespace
