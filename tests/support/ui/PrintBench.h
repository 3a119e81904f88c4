#pragma once
// A world for printing the program's own pages: the sheet bench with the English overlay as the
// sheets' store (or a fixture overlay of sheets and print texts), every cell family, the
// initial image of the Lmr variant with one full bank of channels, and a printer whose jobs go
// to PDF files in a temporary folder.
#include <QImage>
#include <QWidget>
#include <memory>
#include <string>

#include "print/ui/cuiPrinter.h"
#include "support/MessageCapture.h"
#include "support/TempFolder.h"
#include "support/ui/SheetBench.h"

class PrintBench {
public:
    // The full bank's first channel and the step between channels, in hertz.
    static constexpr std::uint32_t FirstFrequency = 446006250;
    static constexpr std::uint32_t FrequencyStep = 12500;
    // The bank page of the full bank.
    static constexpr const char* BankPage = "[St_ChBank]GI_Sheet_Mch_Lmr,Bank 0";

    // `fixture`, when given, is the overlay of the sheets and texts instead of the English one;
    // it must end with "#End_Of_Ovl" and outlive the bench.
    explicit PrintBench(const char* const* fixture = nullptr);

    cmcGTex& Store() { return fixture_ ? bench.store : bench.cells.language.store(); }
    // The next job goes to this PDF file.
    void PrintTo(const std::string& path);
    std::string PdfPath(const std::string& fileName) const { return folder / fileName; }

    MessageCapture messages;
    SheetBench bench;
    TempFolder folder;
    QWidget owner;
    int fontSize = 10;
    std::unique_ptr<cuiPrinter> printer;

private:
    bool fixture_;
};

// What a PDF file holds, read by the file itself and, where installed, by the poppler tools.
namespace Pdf {
bool LooksValid(const std::string& path);
// Pages counted by their page objects.
int Pages(const std::string& path);
// The output of a command; empty when the tool is missing.
std::string ToolOutput(const std::string& command);
// The text of page `page` (1-based; 0: all pages), through pdftotext.
std::string Text(const std::string& path, int page = 0);
// Page `page` rendered at `dpi` through pdftoppm into the folder; null when the tool is missing.
QImage Render(const std::string& path, int page, int dpi, const TempFolder& folder);
// The left edge in points of the first word `word` on page 1, through pdftotext; negative
// when the tool is missing or the word is not there.
double WordLeft(const std::string& path, const std::string& word);
// Rows of the image that are dark across at least nine tenths of its width.
int DarkRows(const QImage& image);
} // namespace Pdf
