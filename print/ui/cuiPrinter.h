#pragma once
// The print commands: print the sheet that is showing, or every sheet of a list. The user picks
// a printer (a PDF file counts as one), sees every page in the preview and prints from there.
// Sheets are not printed from the screen: each page's sheet is built again from its overlay
// definition at the printer's resolution. Printing all sheets goes on one sheet per 50 ms tick,
// so that the Cancel button of the printing dialog works between sheets.
#include <QIcon>
#include <QList>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/cmcTask.h"
#include "print/ui/PrintSheet.h"
#include "print/ui/cuiPreview.h"

class QPrinter;
class PrintingDialog;
class cmcGTex;

class cuiPrinter final : private PreviewSource {
public:
    // Picks and sets up the printer of a job; false when the user cancels.
    using PrinterChoice = std::function<bool(QPrinter& printer, QWidget* owner)>;
    // Runs the preview of a job; true when the user chose Print.
    using PreviewRun = std::function<bool(cuiPreview& preview)>;

    // `owner` is the main window (parent of the dialogs, blocked while pages print);
    // `makeSheet` builds a sheet by descriptor; `fontSize` is the print font size setting in
    // points, which the preview's Setting dialog changes; `images` the program's image list of
    // the toolbar, whose pictures 13 to 17 the preview's buttons show.
    cuiPrinter(QWidget* owner, cmcGTex& store, SheetFactory makeSheet, int& fontSize,
               const QList<QIcon>* images = nullptr);
    ~cuiPrinter() override;
    cuiPrinter(const cuiPrinter&) = delete;
    cuiPrinter& operator=(const cuiPrinter&) = delete;

    // Prints every sheet of Sheets() with `all`, else the sheet `currentSheet` names.
    void Print(bool all, const std::string& currentSheet);
    // The sheet descriptors of a print-all job, in tree order.
    std::vector<std::string>& Sheets() { return sheets_; }
    // A print-all job is going on.
    bool PrintingAll() const { return printingAll_; }

    // The system's printer dialog and the modal preview by default.
    void SetPrinterChoice(PrinterChoice choose) { choose_ = std::move(choose); }
    void SetPreviewRun(PreviewRun run) { runPreview_ = std::move(run); }

private:
    void RenderPage(QImage& bitmap, const PreviewPage& page) override;
    int PrintFontSize() const override { return fontSize_; }
    void Repaginate(int fontSize, PageTable& pages) override;

    void SetUpJob(QPrinter& printer);
    // Counts the pages of the sheets, then records them.
    void FillPages(const std::vector<std::string>& sheets, PageTable& pages);
    void StartPrinting();
    // Opens the printer's document; a printer that cannot begin is reported.
    bool BeginDocument();
    void PrintNextSheet();
    void EndJob();

    QWidget* owner_;
    cmcGTex& store_;
    int& fontSize_;
    const QList<QIcon>* images_;
    PrinterChoice choose_;
    PreviewRun runPreview_;
    std::vector<std::string> sheets_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    QPointer<PrintingDialog> dialog_; // a child of the main window, which may go first
    PrintJob job_;
    cmcTaskPtr timer_;
    std::size_t sheetCounter_ = 0;
    bool printingAll_ = false;
};
