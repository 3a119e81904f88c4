// Printing the program's own pages to PDF files offscreen: page counts against the page table,
// the frame and the cell texts on the paper, tiles of a wide sheet, sheets that do not print,
// print-all on its timer with Cancel, a printer that cannot begin; and the preview driven by
// keys and clicks: navigation, zoom and the Setting dialog that cuts the pages again.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <set>

#include "base/ProgramVersion.h"
#include "print/ui/PageView.h"
#include "print/ui/PrintSheet.h"
#include "print/ui/PreviewSetting.h"
#include "sheets/ColumnWidthNames.h"
#include "support/TestOverlay.h"
#include "support/ui/PrintBench.h"
#include "support/ui/WidgetTest.h"

namespace {

// A printable sheet, used where a test needs a short, ordinary page.
const char* const CommonPage = "[St_Common]GI_Sheet_Common";
const char* const TopPage = "GI_Sheet_TopPage";           // the welcome page does not print
const char* const InfoPage = "GI_Sheet_CloneInfo";        // nor does the radio information

// Every page the tree offers the Lmr variant, in tree order, and its bank page.
std::vector<std::string> LmrTreePages(cmcGTex& store)
{
    // Flags that remove a node (and its branch) for the Lmr variant: never shown, other models.
    const std::set<int> removing = {0, 2, 3, 6, 7};
    // Each tree line is parsed on top of this basic cell, so its defaults fill whatever a line
    // leaves out.
    cmcCellObj basic;
    basic.ParseNext(store.Line("GI_Tree_Main_BasicCell"), nullptr, nullptr);
    std::vector<std::string> pages;
    // Depth of the last removed node, or -1 when none is being skipped.
    int removedLevel = -1;
    // Tree lines are read in order until the first one that starts with "#".
    for (int n = 0;; ++n) {
        const std::string line = store.Line("GI_Tree_Main_Body", n);
        if (line.starts_with("#"))
            break;
        // The node's depth is the index of its first '+', and its own text starts just after it.
        const int level = static_cast<int>(line.find('+'));
        // A line deeper than a removed node belongs to that node's branch and goes with it; the
        // first line at the same depth or shallower ends the skip.
        if (removedLevel >= 0 && level > removedLevel)
            continue;
        removedLevel = -1;
        cmcCellObj node;
        node.ParseNext(std::string_view(line).substr(static_cast<std::size_t>(level) + 1), nullptr, &basic);
        // Any one of the removing flags is enough to drop the node and start skipping its branch.
        if (std::any_of(removing.begin(), removing.end(), [&](int flag) { return node.look.Flag(flag); })) {
            removedLevel = level;
            continue;
        }
        // Only nodes that carry an argument text are pages; the others only group their children.
        if (!node.argumentText.empty())
            pages.push_back(node.argumentText);
    }
    // The bank page always comes last, after the tree's pages.
    pages.push_back(PrintBench::BankPage);
    return pages;
}

// A sheet whose twelve headings are joined into one group wider than a page: it cannot be cut
// between its columns, so its one tile is printed with a smaller font.
const char* const WideSheet[] = {
    "#GI_Sys_AppTitle", "Fixture programmer", "#GI_Sys_Rev", "Rev. 9", "#GI_Sys_Maker", "Made here",
    "#GI_Sys_Printer_FrameFont", "8", "#GI_Sys_Printer_Margins", "10,10,10,10", "#GI_Sys_Printer_PrintingDialog",
    "Printing", "Wait", "Cancel", "#GI_CellWidthRegList", "#GI_Sheet_Wide_Style", "(TitleString=Wide)(FixedRows=1)",
    "#GI_Sheet_Wide_BasicCell", "", "#GI_Sheet_Wide_Cells",
    "{WH}A heading of some width 1|{+WH}A heading of some width 2|{+WH}A heading of some width 3|"
    "{+WH}A heading of some width 4|{+WH}A heading of some width 5|{+WH}A heading of some width 6|"
    "{+WH}A heading of some width 7|{+WH}A heading of some width 8|{+WH}A heading of some width 9|"
    "{+WH}A heading of some width 10|{+WH}A heading of some width 11|{+WH}A heading of some width 12",
    "{WH}v|{WH}v|{WH}v|{WH}v|{WH}v|{WH}v|{WH}v|{WH}v|{WH}v|{WH}v|{WH}v|{WH}v", "#End_Of_Ovl",
};

// A sheet whose one kept column (selectable below the heading) has a saved width.
const char* const ColumnsSheet[] = {
    "#GI_Sys_AppTitle", "Fixture programmer", "#GI_Sys_Rev", "Rev. 9", "#GI_Sys_Maker", "Made here",
    "#GI_Sys_Printer_FrameFont", "8", "#GI_Sys_Printer_Margins", "10,10,10,10", "#GI_Sys_Printer_PrintingDialog",
    "Printing", "Wait", "Cancel", "#GI_CellWidthRegList", "GI_Sheet_Cols:Cols", "#GI_Sheet_Cols_Style",
    "(TitleString=Columns)(FixedRows=1)", "#GI_Sheet_Cols_BasicCell", "", "#GI_Sheet_Cols_Cells",
    "{W}Key|{W}A column of some width|{W}Next", "{W}key|{S}value|{S}Marker", "#End_Of_Ovl",
};

// What Bars measures on one page image.
struct FrameBars {
    int top = 0;           // dark rows across the top eighth of the page
    int bottom = 0;        // and across the bottom eighth
    double inkBetween = 0; // share of pixels that are not white between them
};

// The frame bars run between the side margins (15 mm each on 210 mm): looked for in the middle
// 68 % of the page's width, inside the preview's outline of the page.
FrameBars Bars(const QImage& page)
{
    // For a page 1240 pixels wide, the crop starts at x = 198 and is 843 wide, with one pixel
    // dropped at the top and at the bottom.
    const QImage middle = page.copy(page.width() * 16 / 100, 1, page.width() * 68 / 100, page.height() - 2);
    const int eighth = middle.height() / 8;
    FrameBars bars;
    // The two bands are measured apart, so a frame must show a dark row both at the top and at the
    // bottom.
    bars.top = Pdf::DarkRows(middle.copy(0, 0, middle.width(), eighth));
    bars.bottom = Pdf::DarkRows(middle.copy(0, middle.height() - eighth, middle.width(), eighth));
    int ink = 0;
    // Every pixel between the two bands that is not pure white counts as ink.
    for (int y = eighth; y < middle.height() - eighth; ++y)
        for (int x = 0; x < middle.width(); ++x)
            ink += middle.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    // For a middle 800 pixels tall, the eighth is 100, and the ink is divided by the width times
    // 600.
    bars.inkBetween = static_cast<double>(ink) / (middle.width() * (middle.height() - 2 * eighth));
    return bars;
}

// Looks a child up by its object name and records a failure that names it when none is found.
template <typename Widget>
Widget& Find(QWidget& parent, const char* name)
{
    auto* found = parent.findChild<Widget*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return *found;
}

class PrintTest : public WidgetTest {
protected:
    // Prints with the preview answered by `drive` (Print chosen when it returns true) and
    // returns the pages the preview held.
    int PrintThrough(bool all, const std::string& sheet, const std::function<bool(cuiPreview&)>& drive)
    {
        // Stays -1 when no preview runs, which happens for sheets that do not print.
        int pages = -1;
        // The preview's run is replaced by this lambda: it records how many pages the table holds,
        // checks the table is complete, then lets drive answer.
        p.printer->SetPreviewRun([&](cuiPreview& preview) {
            pages = preview.Pages().Size();
            EXPECT_TRUE(preview.Pages().Complete());
            return drive(preview);
        });
        p.printer->Print(all, sheet);
        return pages;
    }
    // Prints without touching the preview and answers it with Print.
    int Print(bool all, const std::string& sheet)
    {
        return PrintThrough(all, sheet, [](cuiPreview&) { return true; });
    }
    // Lets the print-all timer run to its end.
    void RunTimer()
    {
        // Each tick advances the bench's manual clock by 50 ms; the job ends when PrintingAll
        // turns false, and the cap of 1000 ticks stops the loop even if it never does.
        for (int tick = 0; tick < 1000 && p.printer->PrintingAll(); ++tick)
            p.bench.cells.time.Advance(50);
    }

    PrintBench p;
};

// Its one test builds its own bench on the wide sheet rather than on the fixture's.
class PrintShrinkTest : public WidgetTest {};

// A preview with nothing to show, for looking at its window.
class EmptySource final : public PreviewSource {
public:
    // Draws nothing and cuts no pages; it only gives the preview a window to build its buttons in.
    void RenderPage(QImage&, const PreviewPage&) override {}
    int PrintFontSize() const override { return 10; }
    void Repaginate(int, PageTable&) override {}
};

// Prints the columns sheet, whose column 1 is the one with a saved width.
class PrintWidthsTest : public WidgetTest {
protected:
    struct Printed {
        // The width of the first page's tile, read from the preview's page table.
        int tileWidth = 0;      // screen pixels, as recorded for the preview
        double markerLeft = -1; // points on the paper
    };
    // Prints the sheet with column 1 saved `saved` pixels wide on screen (0: nothing saved).
    Printed PrintWithSavedWidth(int saved)
    {
        // Cleared first, so a width saved for an earlier call does not carry over to this one.
        p.bench.widths.values.clear();
        if (saved > 0)
            p.bench.widths.values[{"Cols", 1}] = saved;
        // One file per width, for example cols40.pdf, so each print is read from its own file.
        const std::string pdf = p.PdfPath("cols" + std::to_string(saved) + ".pdf");
        p.PrintTo(pdf);
        Printed printed;
        p.printer->SetPreviewRun([&](cuiPreview& preview) {
            printed.tileWidth = preview.Pages().At(0).tile.Width();
            return true;
        });
        p.printer->Print(false, "GI_Sheet_Cols");
        // "Marker" stands in column 2, right after column 1, so its left edge moves when column
        // 1's width changes.
        printed.markerLeft = Pdf::WordLeft(pdf, "Marker");
        return printed;
    }

    PrintBench p{ColumnsSheet};
};

} // namespace

TEST_F(PrintTest, BankOf240ChannelsPrintsTilesWithFrameAndTexts)
{
    // The output file is set before printing; the preview's answer then writes it.
    p.PrintTo(p.PdfPath("bank.pdf"));
    const std::string pdf = p.PdfPath("bank.pdf");
    std::set<int> columnBands;
    std::set<int> rowBands;
    // Every tile starts at some column and some row; the distinct starts give the number of bands
    // each way.
    const int pages = PrintThrough(false, PrintBench::BankPage, [&](cuiPreview& preview) {
        for (int page = 0; page < preview.Pages().Size(); ++page) {
            columnBands.insert(preview.Pages().At(page).cols.first);
            rowBands.insert(preview.Pages().At(page).rows.first);
        }
        return true;
    });
    ASSERT_GT(pages, 0);
    EXPECT_GT(columnBands.size(), 1U) << "the bank is wider than a page: its columns are cut into tiles";
    EXPECT_GT(rowBands.size(), 1U) << "240 channels take more than one page";
    // Each row band is cut in every column band, so 3 column bands and 5 row bands make 15 pages.
    EXPECT_EQ(static_cast<std::size_t>(pages), columnBands.size() * rowBands.size());
    ASSERT_TRUE(Pdf::LooksValid(pdf));
    EXPECT_EQ(Pdf::Pages(pdf), pages);
    EXPECT_TRUE(p.messages.shown.empty());

    // Empty output means pdfinfo did not run, and the text checks below are skipped.
    const std::string info = Pdf::ToolOutput("pdfinfo '" + pdf + "'");
    if (info.empty())
        GTEST_SKIP() << "poppler tools not installed: the text checks need pdftotext";
    const auto count = info.find("Pages:");
    ASSERT_NE(count, std::string::npos) << info;
    // The offset of 6 skips the word "Pages:", and stoi skips the spaces after it.
    EXPECT_EQ(std::stoi(info.substr(count + 6)), pages) << info;
    const std::string first = Pdf::Text(pdf, 1);
    EXPECT_NE(first.find("Memory channels, bank 1"), std::string::npos) << "the printed title of the bank\n" << first;
    EXPECT_NE(first.find("Printed by the radio programmer"), std::string::npos) << first;
    EXPECT_NE(first.find("RX tone"), std::string::npos) << "the heading row\n" << first;
    EXPECT_NE(first.find("446.006250"), std::string::npos) << "the first channel's frequency\n" << first;
    EXPECT_NE(first.find("446.018750"), std::string::npos) << "the second channel's frequency\n" << first;
    // Page 1 is rendered at 150 dots per inch into the bench's folder.
    const QImage page = Pdf::Render(pdf, 1, 150, p.folder);
    ASSERT_FALSE(page.isNull());
    const FrameBars bars = Bars(page);
    EXPECT_GE(bars.top, 1);
    EXPECT_GE(bars.bottom, 1);
    EXPECT_GT(bars.inkBetween, 0.05) << "the cells";
    // The last tile: the fixed columns again, then the bank's last columns.
    const std::string last = Pdf::Text(pdf, pages);
    EXPECT_NE(last.find("Memory channels, bank 1"), std::string::npos) << "every page carries the title";
    EXPECT_NE(last.find("RX freq (MHz)"), std::string::npos) << last;
    // The last tile must not show this heading, since it holds only the fixed columns and the
    // bank's last columns.
    EXPECT_EQ(last.find("Bandwidth"), std::string::npos) << last;
}

// The version line of the page frame is "Version " followed by the program's version.
TEST(PrintTexts, ThePageFrameNamesTheProgramsVersion)
{
    ScopedLanguage language;
    EXPECT_EQ(ReadPrintTexts(language.store()).revision, std::string("Version ") + ProgramVersion());
}

TEST_F(PrintTest, PagesThatDoNotPrintGiveNoPreviewAndNoFile)
{
    // Both pages print to the same path, so the file check below is the same for each of them.
    for (const char* page : {TopPage, InfoPage}) {
        p.PrintTo(p.PdfPath("none.pdf"));
        bool previewed = false;
        // Sets the flag and answers Print, so a preview, had one run, would have written the file.
        PrintThrough(false, page, [&](cuiPreview&) { return previewed = true; });
        EXPECT_FALSE(previewed) << page;
        EXPECT_FALSE(std::filesystem::exists(p.PdfPath("none.pdf"))) << page;
    }
}

TEST_F(PrintTest, PrintAllPrintsEverySheetOfTheListInOrderOnItsTimer)
{
    p.PrintTo(p.PdfPath("all.pdf"));
    const std::string pdf = p.PdfPath("all.pdf");
    // The sheet list is every page the tree offers the Lmr variant, in tree order.
    p.printer->Sheets() = LmrTreePages(p.Store());
    ASSERT_GT(p.printer->Sheets().size(), 10U);
    const int pages = Print(true, "");
    // Some sheets do not print, but more than half of the listed sheets are expected to give a
    // page.
    ASSERT_GT(pages, static_cast<int>(p.printer->Sheets().size()) / 2);
    // Print returns while the sheets are still being printed by the timer, with a modal window up.
    EXPECT_TRUE(p.printer->PrintingAll());
    EXPECT_NE(QApplication::activeModalWidget(), nullptr) << "the main window waits for the job";
    RunTimer();
    EXPECT_FALSE(p.printer->PrintingAll());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The job uses up its sheet list as it prints.
    EXPECT_TRUE(p.printer->Sheets().empty());
    ASSERT_TRUE(Pdf::LooksValid(pdf));
    EXPECT_EQ(Pdf::Pages(pdf), pages);

    const std::string text = Pdf::Text(pdf);
    if (text.empty())
        GTEST_SKIP() << "pdftotext not installed";
    const auto common = text.find("Common settings");
    const auto bank = text.find("Memory channels, bank 1");
    ASSERT_NE(common, std::string::npos);
    ASSERT_NE(bank, std::string::npos);
    EXPECT_LT(common, bank) << "tree order";
    EXPECT_EQ(text.find("Choose a page in the tree"), std::string::npos) << "the welcome page does not print";
}

TEST_F(PrintTest, CancelStopsTheRemainingSheetsButEndsTheDocument)
{
    p.PrintTo(p.PdfPath("cancel.pdf"));
    // The bank sits between two copies of the common page, so cancelling after the first sheet
    // must leave both later sheets out.
    p.printer->Sheets() = {CommonPage, PrintBench::BankPage, CommonPage};
    int firstSheetPages = 0;
    PrintThrough(true, "", [&](cuiPreview& preview) {
        // The preview's table holds the pages of every sheet in order; the leading pages of the
        // common page are the first sheet's.
        while (preview.Pages().At(firstSheetPages).sheet == CommonPage)
            ++firstSheetPages;
        return true;
    });
    // One 50 ms tick gives the job time to show its printing dialog.
    p.bench.cells.time.Advance(50);
    QPushButton* cancel = nullptr;
    // The visible top-level window with a button named "cancel" is the printing dialog.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* button = window->findChild<QPushButton*>(QStringLiteral("cancel")); button && window->isVisible())
            cancel = button;
    ASSERT_NE(cancel, nullptr) << "the printing dialog shows while pages print";
    QTest::mouseClick(cancel, Qt::LeftButton);
    RunTimer();
    EXPECT_FALSE(p.printer->PrintingAll());
    const std::string pdf = p.PdfPath("cancel.pdf");
    ASSERT_TRUE(Pdf::LooksValid(pdf));
    // After Cancel the document is still ended and is a valid file, holding only the pages printed
    // before it.
    EXPECT_EQ(Pdf::Pages(pdf), firstSheetPages) << "only the first sheet's pages";
}

TEST_F(PrintTest, APrinterThatCannotBeginIsReported)
{
    // The file lies inside a folder that is never created, so the printer cannot begin.
    p.PrintTo(p.PdfPath("missing-folder/cannot.pdf"));
    Print(false, CommonPage);
    ASSERT_EQ(p.messages.shown.size(), 1U);
    EXPECT_NE(p.messages.shown[0].text.find("could not start"), std::string::npos);
    // The failure is reported in one message, and no modal window is left open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(PrintTest, PreviewPagesZoomsAndCutsThePagesAgain)
{
    p.PrintTo(p.PdfPath("preview.pdf"));
    int pagesAfterSetting = 0;
    const int pages = PrintThrough(false, PrintBench::BankPage, [&](cuiPreview& preview) {
        // Queued on the preview, so it runs inside preview.Run's loop, once the window is up.
        QTimer::singleShot(0, &preview, [&] {
            auto& next = Find<QToolButton>(preview, "nextPage");
            auto& top = Find<QToolButton>(preview, "topPage");
            auto& box = Find<QLineEdit>(preview, "pageBox");
            auto& count = Find<QLabel>(preview, "pageCount");
            auto& status = Find<QLabel>(preview, "pageStatus");
            const int last = preview.Pages().Size() - 1;
            EXPECT_FALSE(top.isEnabled());
            // On the first page Top is disabled and the count reads " / N", with N the number of
            // pages.
            EXPECT_EQ(count.text(), QStringLiteral(" / %1").arg(last + 1));
            // The page drawn on the bitmap: its frame bars and, between them, the sheet.
            const FrameBars bars = Bars(preview.Bitmap());
            EXPECT_GE(bars.top, 1);
            EXPECT_GE(bars.bottom, 1);
            EXPECT_GT(bars.inkBetween, 0.05);

            QTest::mouseClick(&next, Qt::LeftButton);
            EXPECT_EQ(preview.CurrentPage(), 1);
            // Pages are counted from 0 inside the preview but shown from 1: page 1 reads " 2 / N".
            EXPECT_EQ(status.text(), QStringLiteral(" 2 / %1").arg(last + 1));
            // PageDown and Down each go one page on, taking 1 to 3; PageUp and Up take it back to
            // 1.
            QTest::keyClick(&box, Qt::Key_PageDown);
            QTest::keyClick(&box, Qt::Key_Down);
            EXPECT_EQ(preview.CurrentPage(), 3);
            QTest::keyClick(&box, Qt::Key_PageUp);
            QTest::keyClick(&box, Qt::Key_Up);
            EXPECT_EQ(preview.CurrentPage(), 1);

            box.selectAll();
            // The x is refused, so the box holds "7"; typing "99" makes 799, past the end.
            QTest::keyClicks(&box, "x7");
            EXPECT_EQ(box.text(), QStringLiteral("7")) << "letters do not reach the box";
            QTest::keyClicks(&box, "99");
            QTest::keyClick(&box, Qt::Key_Return);
            EXPECT_EQ(preview.CurrentPage(), last) << "a number past the end shows the last page";
            EXPECT_FALSE(next.isEnabled());
            EXPECT_FALSE(Find<QToolButton>(preview, "lastPage").isEnabled());
            QTest::mouseClick(&top, Qt::LeftButton);
            EXPECT_EQ(preview.CurrentPage(), 0);

            auto& zoom = Find<QToolButton>(preview, "zoom");
            QTest::mouseClick(&zoom, Qt::LeftButton);
            // At actual size the view is as large as the bitmap, so Down scrolls the page instead
            // of turning it.
            EXPECT_TRUE(preview.View().ActualSize());
            QScrollBar* bar = Find<QScrollArea>(preview, "").verticalScrollBar();
            EXPECT_EQ(preview.View().size(), preview.Bitmap().size());
            const int scrolled = bar->value();
            QTest::keyClick(&box, Qt::Key_Down);
            EXPECT_EQ(preview.CurrentPage(), 0) << "zoomed, Down scrolls";
            EXPECT_GT(bar->value(), scrolled);
            QTest::mouseClick(&zoom, Qt::LeftButton);
            EXPECT_FALSE(preview.View().ActualSize());

            // Queued before Setting is clicked, so it runs inside the setting dialog's modal loop:
            // it checks that the list starts at index 2, picks index 4 and presses OK.
            QTimer::singleShot(0, &preview, [] {
                auto* setting = dynamic_cast<PreviewSetting*>(QApplication::activeModalWidget());
                ASSERT_NE(setting, nullptr);
                EXPECT_EQ(setting->SizeList().currentIndex(), 2) << "10 points";
                setting->SizeList().setCurrentIndex(4);
                QTest::mouseClick(&Find<QPushButton>(*setting, "ok"), Qt::LeftButton);
            });
            QTest::mouseClick(&Find<QPushButton>(preview, "setting"), Qt::LeftButton);
            // The setting cuts the pages again: the count label follows the new total and the
            // preview goes back to the first page.
            pagesAfterSetting = preview.Pages().Size();
            EXPECT_EQ(count.text(), QStringLiteral(" / %1").arg(pagesAfterSetting));
            EXPECT_EQ(preview.CurrentPage(), 0);
            QTest::mouseClick(&Find<QPushButton>(preview, "print"), Qt::LeftButton);
        });
        // Run's answer becomes the answer to the preview: Print, clicked above, lets the file be
        // written.
        return preview.Run();
    });
    // Index 4 of the size list leaves the bench at a print font of 12 points.
    EXPECT_EQ(p.fontSize, 12);
    EXPECT_GT(pagesAfterSetting, pages) << "a larger font needs more pages";
    EXPECT_EQ(Pdf::Pages(p.PdfPath("preview.pdf")), pagesAfterSetting);
}

TEST_F(PrintTest, PreviewButtonsShowTheImageListsPicturesOrElseTheirNames)
{
    QList<QIcon> images;
    // Eighteen 16-pixel pictures, picture n filled with hue n times 20, so each has its own
    // colour.
    for (int image = 0; image < 18; ++image) {
        QPixmap picture(16, 16);
        picture.fill(QColor::fromHsv(image * 20, 255, 255));
        images.append(QIcon(picture));
    }
    // A picture is known by its centre pixel.
    const auto colour = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage().pixel(8, 8); };
    // Each button's object name, the index of its picture in the list, and its hint.
    const struct {
        const char* name;
        int image;
        const char* hint;
    } buttons[] = {{"topPage", 13, "Top Page"}, {"previousPage", 14, "Previous Page"}, {"nextPage", 15, "Next Page"},
                   {"lastPage", 16, "Last Page"}, {"zoom", 17, "Zoom"}};
    EmptySource source;
    cuiPreview pictured(&p.owner, QStringLiteral("Preview"), &images, source, p.Store());
    // The same preview built without an image list.
    cuiPreview bare(&p.owner, QStringLiteral("Preview"), nullptr, source, p.Store());
    for (const auto& button : buttons) {
        const auto& withList = Find<QToolButton>(pictured, button.name);
        ASSERT_FALSE(withList.icon().isNull()) << button.name;
        EXPECT_EQ(colour(withList.icon()), colour(images[button.image])) << button.name;
        const auto& without = Find<QToolButton>(bare, button.name);
        // Without a list a button has no picture and shows its hint both as its text and as its
        // tooltip.
        EXPECT_TRUE(without.icon().isNull()) << button.name << ": no picture stands in for the program's";
        EXPECT_EQ(without.text(), QLatin1String(button.hint));
        EXPECT_EQ(without.toolTip(), QLatin1String(button.hint));
    }
}

TEST_F(PrintTest, ClosingThePreviewPrintsNothing)
{
    p.PrintTo(p.PdfPath("closed.pdf"));
    PrintThrough(false, CommonPage, [](cuiPreview& preview) {
        // The window is closed from inside its own run, so Run returns without Print being chosen
        // and no file is written.
        QTimer::singleShot(0, &preview, [&preview] { preview.close(); });
        return preview.Run();
    });
    EXPECT_FALSE(std::filesystem::exists(p.PdfPath("closed.pdf")));
}

TEST_F(PrintShrinkTest, AGroupWiderThanThePageIsPrintedSmaller)
{
    PrintBench p(WideSheet);
    p.PrintTo(p.PdfPath("wide.pdf"));
    std::vector<PreviewPage> pages;
    p.printer->SetPreviewRun([&](cuiPreview& preview) {
        for (int page = 0; page < preview.Pages().Size(); ++page)
            pages.push_back(preview.Pages().At(page));
        return true;
    });
    p.printer->Print(false, "GI_Sheet_Wide");
    // One column band and one row band make a single page.
    ASSERT_EQ(pages.size(), 1U) << "one band of columns, one of rows";
    // The tile's right edge stays inside the page's margins.
    EXPECT_LE(pages[0].tile.right, pages[0].margins.right) << "the shrunk tile fits";
    // The tile is still wider than half the space between the margins.
    EXPECT_GT(pages[0].tile.Width(), pages[0].margins.Width() / 2) << "shrunk to the page, not beyond";
    EXPECT_EQ(Pdf::Pages(p.PdfPath("wide.pdf")), 1);
}

TEST_F(PrintWidthsTest, SavedWidthsAreScaledForPaperAndNeverWidenPastTheBuiltColumn)
{
    // Four prints of the same sheet: nothing saved, 40 pixels, 70 pixels, and the largest width a
    // column can take.
    const Printed built = PrintWithSavedWidth(0);
    const Printed narrow = PrintWithSavedWidth(40);
    const Printed widened = PrintWithSavedWidth(70);
    const Printed wide = PrintWithSavedWidth(MaxColumnWidth);
    // At the print font of 10 points and fonts at 100 %, a screen pixel of width is a screen
    // pixel on paper: 30 pixels wider on screen print 30 pixels wider (give or take rounding).
    EXPECT_NEAR(widened.tileWidth - narrow.tileWidth, 30, 1);
    EXPECT_LT(widened.tileWidth, built.tileWidth) << "still narrower than the column as built";
    // Saved widths above the column's built width print as the built width.
    EXPECT_EQ(wide.tileWidth, built.tileWidth) << "a saved width never widens the column past its built width";
    // Reading saved widths to print never writes any back.
    EXPECT_EQ(p.bench.widths.writes, 0) << "printing saves no widths";

    if (built.markerLeft < 0)
        GTEST_SKIP() << "pdftotext not installed: the positions on paper need it";
    // Points per screen pixel: at 96 pixels per inch it is 0.75, so 30 pixels move the marker 22.5
    // points.
    const double pointsPerPixel = 72.0 / ScreenPpi();
    EXPECT_NEAR(widened.markerLeft - narrow.markerLeft, 30 * pointsPerPixel, 1.0)
        << "the next column starts further right on the paper";
    // The widest saved width leaves the marker where the built column puts it.
    EXPECT_NEAR(wide.markerLeft, built.markerLeft, 0.1);
}
