/*
 * Runs print jobs and serves as its own preview's PreviewSource. Print picks a printer through
 * choose_, fills job_ from that printer's resolution and paper, records the pages of the chosen
 * sheets and runs the preview. After that, one sheet prints at once, or a print-all job hands each
 * sheet to a timer tick. job_ holds the printer, painter and page-table pointers that PrintSheet
 * reads; they are set just before use and cleared again, with EndJob clearing the printer and
 * painter.
 */
#include "print/ui/cuiPrinter.h"

#include <QApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QThread>
#include <algorithm>

#include "base/EventNumbers.h"
#include "base/Globals.h"
#include "base/MessageBox.h"
#include "base/cmcEvMan.h"
#include "overlay/cmcGTex.h"
#include "platform/ui/Cp1252.h"
#include "print/TileStretch.h"
#include "print/ui/PrintingDialog.h"
#include "print/ui/PrintingScope.h"

namespace {

constexpr int PrintAllPeriod = 50;   // ms between two sheets of a print-all job
constexpr int DialogSettleTime = 10; // ms for the printing dialog to appear
constexpr double MetresPerInch = 0.0254;

// QPrintDialog writes the user's choices into `printer`; only Accepted counts as a choice.
bool SystemPrinterDialog(QPrinter& printer, QWidget* owner)
{
    QPrintDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

cuiPrinter::cuiPrinter(QWidget* owner, cmcGTex& store, SheetFactory makeSheet, int& fontSize,
                       const QList<QIcon>* images)
    : owner_(owner),
      store_(store),
      fontSize_(fontSize),
      images_(images),
      choose_(SystemPrinterDialog),
      runPreview_([](cuiPreview& preview) { return preview.Run(); }),
      timer_(cmcTask::Create())
{
    job_.owner = owner;
    job_.makeSheet = std::move(makeSheet);
    // Ticks stay idle until a print-all job sets a period, and PrintNextSheet ignores any tick
    // that comes outside such a job.
    timer_->SetCallback([this](cmcTask*) { PrintNextSheet(); });
}

cuiPrinter::~cuiPrinter()
{
    // Dropped first, as its callback captures this and reaches members the destructor is about to
    // free.
    timer_.reset();
    if (painter_ && painter_->isActive())
        painter_->end();
    delete dialog_.data();
}

void cuiPrinter::Print(bool all, const std::string& currentSheet)
{
    if (printingAll_)
        return;
    const PrintingScope printing;
    Globals::EvMan().Send(ev::FinishEdit);
    // Held locally until the choice is accepted, so a cancelled dialog leaves printer_ and job_ as
    // they were.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!choose_(*printer, owner_))
        return;
    printer_ = std::move(printer);
    SetUpJob(*printer_);

    cuiPreview preview(owner_, FromCp1252(job_.texts.appTitle), images_, *this, store_);
    const QRect paper = printer_->paperRect(QPrinter::DevicePixel).toRect();
    // The table starts empty here; FillPages begins it again with the counted total.
    preview.Begin(PageBitmapSize(ScreenPpi(), paper.width(), paper.height(), job_.device.dpi), 0);
    FillPages(all ? sheets_ : std::vector<std::string>{currentSheet}, preview.Pages());
    // A job without pages is not previewed and prints nothing.
    if (preview.Pages().Empty() || !runPreview_(preview)) {
        EndJob();
        return;
    }
    StartPrinting();
    if (all) {
        printingAll_ = true;
        // Print returns with the dialog up; each later tick prints one sheet, and the last one
        // ends the job.
        timer_->SetPeriod(PrintAllPeriod);
        return;
    }
    if (BeginDocument())
        PrintSheet(job_, currentSheet, PageOutput::Print);
    EndJob();
}

void cuiPrinter::SetUpJob(QPrinter& printer)
{
    printer.setCopyCount(1);
    printer.setFullPage(true);
    job_.printer = &printer;
    job_.texts = ReadPrintTexts(store_);
    // Integer division: 600 dpi on a 96 ppi screen gives 6 printer dots per screen pixel.
    const int dpi = printer.resolution();
    // A printer coarser than the screen still draws at one dot per pixel, never at none.
    job_.device = {&printer, dpi, static_cast<double>(std::max(dpi / ScreenPpi(), 1))};
    const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
    job_.margins = PageMargins(job_.texts.margins, dpi, paper.width(), paper.height());
    job_.fontPoints = fontSize_;
    job_.painter = nullptr;
    job_.pages = nullptr;
    job_.pagePrinted = false;
    job_.cancel = false;
}

void cuiPrinter::FillPages(const std::vector<std::string>& sheets, PageTable& pages)
{
    int counted = 0;
    // The Count pass gives the total the table is begun with, before the Record pass fills it.
    for (const std::string& sheet : sheets)
        counted += PrintSheet(job_, sheet, PageOutput::Count);
    pages.Begin(counted);
    job_.pages = &pages;
    for (const std::string& sheet : sheets)
        PrintSheet(job_, sheet, PageOutput::Record);
    job_.pages = nullptr;
}

void cuiPrinter::Repaginate(int fontSize, PageTable& pages)
{
    // Written through the reference, so the caller's setting keeps the size chosen in the preview.
    fontSize_ = fontSize;
    job_.fontPoints = fontSize;
    FillPages(pages.Sheets(), pages);
}

void cuiPrinter::RenderPage(QImage& bitmap, const PreviewPage& page)
{
    const int ppi = ScreenPpi();
    // QPainter takes the bitmap's font resolution from these, so text is sized for the screen: 96
    // ppi becomes about 3779 dots per metre.
    bitmap.setDotsPerMeterX(static_cast<int>(ppi / MetresPerInch));
    bitmap.setDotsPerMeterY(static_cast<int>(ppi / MetresPerInch));
    PrintedSheet sheet(owner_, job_.makeSheet, page.sheet, {&bitmap, ppi, 1.0}, fontSize_);
    QPainter painter(&bitmap);
    const int textHeight = std::abs(PrintFontHeight(job_.texts.framePoints, ppi));
    const PageRect inner = PageFrameOn(&painter, sheet, job_.texts, page.margins, textHeight).inner;
    PagedGrid grid = sheet.Grid();
    // The tile is laid out once to fit the grid to the recorded page, then again on the fitted
    // grid for drawing.
    FitTileToRecorded(grid, page, LayOutTile(grid, inner, page.cols, page.rows).extent);
    sheet.DrawTile(painter, grid, LayOutTile(grid, inner, page.cols, page.rows));
}

void cuiPrinter::StartPrinting()
{
    // Modal without a loop of its own: the main window and the tool windows take no input while
    // pages print, yet the dialog's Cancel button works between the sheets of a print-all job.
    dialog_ = new PrintingDialog(owner_, store_, job_.cancel);
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->show();
    QApplication::processEvents();
    QThread::msleep(DialogSettleTime);
    sheetCounter_ = 0;
}

bool cuiPrinter::BeginDocument()
{
    painter_ = std::make_unique<QPainter>();
    if (painter_->begin(printer_.get())) {
        job_.painter = painter_.get();
        return true;
    }
    ShowMessage(store_.Body("GI_Sys_Printer_CannotBegin"), job_.texts.appTitle, mb::IconStop);
    painter_.reset();
    return false;
}

void cuiPrinter::PrintNextSheet()
{
    if (!printingAll_)
        return;
    const PrintingScope printing;
    if (sheetCounter_ == 0 && !BeginDocument()) {
        EndJob();
        return;
    }
    // Once cancelled, the remaining ticks only step to the end of the document.
    if (sheetCounter_ < sheets_.size())
        PrintSheet(job_, sheets_[sheetCounter_], PageOutput::Print);
    // With three sheets the ticks print 0, 1 and 2; the third leaves the counter at 3, ends the
    // job and empties the list for the next one.
    if (++sheetCounter_ >= sheets_.size()) {
        EndJob();
        sheets_.clear();
    }
}

void cuiPrinter::EndJob()
{
    timer_->SetPeriod(-1);
    printingAll_ = false;
    // The painter ends before printer_ is dropped, as it draws on that printer.
    if (painter_ && painter_->isActive())
        painter_->end();
    job_.painter = nullptr;
    painter_.reset();
    job_.printer = nullptr;
    job_.device = {};
    printer_.reset();
    delete dialog_.data();
    if (owner_)
        owner_->activateWindow();
}
