// Help Contents and context help: the help window opens on the right page near the pointer,
// links between the pages work, and a missing help or page is reported.
#include <gtest/gtest.h>

#include <QCursor>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include "base/cmcEvMan.h"
#include "help/HelpFolder.h"
#include "help/HelpPlacement.h"
#include "help/ui/HelpBrowser.h"
#include "help/ui/cuiHelpWindow.h"
#include "model/MemoryMap.h"
#include "platform/ui/Screens.h"
#include "sheets/FocusedCellQuery.h"
#include "support/TestOverlay.h"
#include "support/ui/HelpBench.h"
#include "support/ui/WidgetTest.h"

namespace {

// Stands in for a sheet and the Help command of its menu: it answers which cell is focused and
// asks for context help when F1 is pressed.
class HelpKeySheet : public QWidget {
public:
    // Registers with the event manager for the whole life of the sheet; the destructor takes the
    // same listener out again.
    HelpKeySheet(cuiHtmlHelp& access, cmcCellObj cell) : access_(access), cell_(std::move(cell))
    {
        // StrongFocus lets the sheet take the keyboard focus, so it receives F1.
        setFocusPolicy(Qt::StrongFocus);
        Globals::EvMan().AddListener(&HelpKeySheet::OnEvent, this);
    }
    ~HelpKeySheet() override { Globals::EvMan().RemoveListener(&HelpKeySheet::OnEvent, this); }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Asks for help on the focused cell. The cell is then supplied through OnEvent, as the
        // answer to RequestCurrentCell.
        if (event->key() == Qt::Key_F1)
            access_.ShowFocusedCellHelp();
    }

private:
    // The listener is a plain function, and the context pointer is the sheet that was registered
    // in the constructor.
    static void OnEvent(void* context, const cmcEvent& event)
    {
        auto* sheet = static_cast<HelpKeySheet*>(context);
        if (event.code == ev::RequestCurrentCell)
            AnswerFocusedCell(Globals::EvMan(), sheet->cell_, 0);
    }

    cuiHtmlHelp& access_;
    cmcCellObj cell_;
};

class HelpWindowTest : public WidgetTest {
protected:
    // Window() is null until help has been shown, so this is called only after a test has opened
    // the window.
    HelpBrowser& Browser() { return bench.access.Window()->Browser(); }

    HelpBench bench;
};

TEST_F(HelpWindowTest, F1OnACellShowsItsPageNearThePointer)
{
    HelpKeySheet sheet(bench.access, HelpBench::Cell(CL_Comm_Tot_Timer));
    sheet.show();
    // The pointer is placed so the test can compute the window's expected position with
    // PlaceHelpAtPointer and the work area nearest that point.
    QCursor::setPos(400, 300);
    QTest::keyClick(&sheet, Qt::Key_F1);

    cuiHelpWindow* window = bench.access.Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Browser().Page(), "common.htm#timers");
    EXPECT_FALSE(Browser().ShowsMissingPage());
    EXPECT_TRUE(Browser().toPlainText().contains("Time-out time"));
    EXPECT_EQ(bench.access.State().currentPage, "common.htm#timers");
    // Placed at the pointer; a floating pane would go to the same place.
    const ScreenPoint expected = PlaceHelpAtPointer({400, 300}, window->width(), window->height(), WorkAreaNearest(400, 300));
    EXPECT_EQ(window->pos(), QPoint(expected.x, expected.y));
    // The stored floating position is the window's own position, so a pane opened later would
    // appear in the same place.
    EXPECT_EQ(bench.access.State().floatingPosition, (ScreenPoint{window->x(), window->y()}));
    EXPECT_TRUE(bench.messages.shown.empty());

    // Without a pane the controller is asked to open one, and to show it; the view goes on.
    bench.Dispatch();
    EXPECT_EQ(bench.ValuesOf(ev::HelpPaneOpenClose), std::vector<std::intptr_t>{0});
    EXPECT_EQ(bench.ValuesOf(ev::HelpPaneState), std::vector<std::intptr_t>{2});
    EXPECT_TRUE(bench.host.helpViewOn);
}

TEST_F(HelpWindowTest, AKeyCellShowsThePageOfItsFunction)
{
    constexpr std::uint8_t EmergencyFunction = 58;
    // The key cell's page comes from the function byte stored at this address of the memory image,
    // not from the cell alone.
    bench.cells.controller.image.SetByte(MemMap::KeyAssignments + 8, EmergencyFunction);
    bench.access.ShowContextHelp(HelpBench::Cell(CL_KDisp_Key_Conv_Opf1));
    EXPECT_EQ(Browser().Page(), "key-functions.htm#emergency");
}

TEST_F(HelpWindowTest, HelpContentsShowsTheContentsPageAndLinksWork)
{
    EXPECT_EQ(bench.access.ShowContents(), cuiHtmlHelp::Result::Shown);
    HelpBrowser& browser = Browser();
    EXPECT_EQ(browser.Page(), "index.htm");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bench.access.Window()));

    // A click on the link "Read a radio".
    QTextCursor link = browser.document()->find("Read a radio");
    ASSERT_FALSE(link.isNull());
    link.setPosition(link.selectionStart() + 2);
    const QPoint at = browser.cursorRect(link).center();
    QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(browser.Page(), "task-read.htm");
    EXPECT_TRUE(browser.toPlainText().contains("Clone > Read"));

    // backward returns through the browser's history to the contents page.
    browser.backward();
    EXPECT_EQ(browser.Page(), "index.htm");
}

// A page that replaces another clears the old one first: Back still finds the page it left
// where it was scrolled to, and Forward the page it came back from.
TEST_F(HelpWindowTest, BackReturnsToThePageScrolledWhereItWasLeft)
{
    bench.access.ShowContents();
    HelpBrowser& browser = Browser();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bench.access.Window()));
    const HelpFolder folder = bench.access.Folder();
    // The page is scrolled to half its range before it is left. Back must restore exactly that
    // value, and Forward must bring back the later page.
    browser.ShowPage(folder, "common.htm");
    QScrollBar& scroll = *browser.verticalScrollBar();
    ASSERT_GT(scroll.maximum(), 0) << "a page longer than the window";
    const int left = scroll.maximum() / 2;
    scroll.setValue(left);

    browser.ShowPage(folder, "channels.htm");
    EXPECT_TRUE(browser.toPlainText().contains("Receive frequency"));
    EXPECT_FALSE(browser.toPlainText().contains("Time-out time"));
    browser.backward();
    EXPECT_EQ(browser.Page(), "common.htm");
    EXPECT_TRUE(browser.toPlainText().contains("Time-out time"));
    EXPECT_EQ(scroll.value(), left);
    browser.forward();
    EXPECT_EQ(browser.Page(), "channels.htm");
    EXPECT_TRUE(browser.toPlainText().contains("Receive frequency"));
}

// The German pages are Windows-1252 bytes; on screen their umlauts are letters that can be
// found and followed like any other text.
TEST_F(HelpWindowTest, GermanPagesShowTheirUmlauts)
{
    const char* const lines[] = {"#GI_Sys_AppTitle", "Programmierger\xE4t", "#GI_Sys_MyHelpFile", "help/de/index.htm",
                                 "#GI_Sys_HtmlHelp_Buttons", "Inhalt", "Zur\xFC" "ck", "Vor",
                                 "#GI_Sys_HtmlHelp_Popup_Width", "520", "#GI_Sys_HtmlHelp_Popup_Height", "420",
                                 "#End_Of_Ovl"};
    // ScopedLanguage replaces the language texts while it lives; here the help file entry points
    // at the German contents.
    ScopedLanguage german(lines);
    EXPECT_EQ(bench.access.ShowContents(), cuiHtmlHelp::Result::Shown);
    HelpBrowser& browser = Browser();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bench.access.Window()));

    // The search uses Unicode text, so a match shows that the page's bytes were turned into the
    // right letters when it was loaded.
    QTextCursor link = browser.document()->find(QString::fromUtf8("Kan\u00E4le bearbeiten"));
    ASSERT_FALSE(link.isNull());
    link.setPosition(link.selectionStart() + 2);
    QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, browser.cursorRect(link).center());
    EXPECT_EQ(browser.Page(), "task-edit-channels.htm");
    EXPECT_TRUE(browser.toPlainText().contains(QString::fromUtf8("au\u00DFerhalb des Frequenzbereichs")));
}

TEST_F(HelpWindowTest, LinksLeadOnlyToPagesOfTheHelpFolder)
{
    bench.access.ShowContents();
    HelpBrowser& browser = Browser();
    // A web address is refused outright: the page stays index.htm and no missing-page text
    // appears.
    browser.setSource(QUrl("http://help.example.invalid/common.htm"));
    EXPECT_EQ(browser.Page(), "index.htm");
    EXPECT_FALSE(browser.ShowsMissingPage());

    const QString folder = QString::fromStdString(bench.access.Folder().Folder());
    // A path that climbs out of the folder with ".." is shown as missing, while Page stays
    // index.htm. A missing file inside the folder becomes the current page.
    browser.setSource(QUrl::fromLocalFile(folder + "../common.htm"));
    EXPECT_TRUE(browser.ShowsMissingPage());
    EXPECT_EQ(browser.Page(), "index.htm");
    EXPECT_TRUE(browser.toPlainText().contains("common.htm is missing"));

    browser.setSource(QUrl::fromLocalFile(folder + "retired.htm"));
    EXPECT_TRUE(browser.ShowsMissingPage());
    EXPECT_EQ(browser.Page(), "retired.htm");
}

TEST_F(HelpWindowTest, ACellWithoutAPageIsReported)
{
    // A cell without a page opens no window, leaves the current page empty and shows one
    // exclamation message; a state event is still dispatched.
    bench.access.ShowContextHelp(HelpBench::Cell(CL_Menu_File_New));
    EXPECT_EQ(bench.access.Window(), nullptr);
    EXPECT_EQ(bench.access.State().currentPage, "");
    ASSERT_EQ(bench.messages.shown.size(), 1u);
    EXPECT_EQ(bench.messages.shown[0].text, "There is no help page for this item.");
    EXPECT_EQ(bench.messages.shown[0].flags & mb::IconMask, mb::IconExclamation);
    bench.Dispatch();
    EXPECT_EQ(bench.ValuesOf(ev::HelpPaneState), std::vector<std::intptr_t>{2});
}

TEST_F(HelpWindowTest, AMissingHelpIsReportedWithItsPath)
{
    // The help folder named here does not exist. The error text's %s is replaced by the contents
    // file's path.
    const char* const lines[] = {"#GI_Sys_AppTitle", "Programmer", "#GI_Sys_MyHelpFile", "help/none/index.htm",
                                 "#GI_Sys_HtmlHelp_Error", "Cannot open %s.", "No page.", "#End_Of_Ovl"};
    ScopedLanguage missing(lines);
    const std::string path = HelpFolder::OfLanguage().ContentsFile();
    EXPECT_EQ(bench.access.ShowContents(), cuiHtmlHelp::Result::HelpMissing);
    bench.access.ShowContextHelp(HelpBench::Cell(CL_Comm_Tot_Timer));
    EXPECT_EQ(bench.access.Window(), nullptr);
    // ShowContents and ShowContextHelp each report the missing help once, both with the stop icon.
    ASSERT_EQ(bench.messages.shown.size(), 2u);
    for (const auto& shown : bench.messages.shown) {
        EXPECT_EQ(shown.text, "Cannot open " + path + ".");
        EXPECT_EQ(shown.flags & mb::IconMask, mb::IconStop);
    }
}

} // namespace
