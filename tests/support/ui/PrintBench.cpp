/*
 * Sets up a printing world: a sheet bench on the English or a fixture overlay, an initial image
 * whose channels get rising frequencies, a shown owner window, and a printer whose sheets come
 * from CreateSheet over the chosen store. PrintTo sends the next job to a PDF file. The Pdf
 * helpers inspect such files, either by their raw bytes or through the poppler tools run with
 * popen.
 */
#include "support/ui/PrintBench.h"

#include <QPrinter>
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "model/BankQueries.h"
#include "model/CellFamilies.h"
#include "model/ImageBytes.h"
#include "model/InitialImage.h"
#include "model/MemoryMap.h"
#include "sheets/ui/CreateSheet.h"

namespace {

// An overlay that holds nothing but its end marker, used when no fixture is given.
const char* const NoSheets[] = {"#End_Of_Ovl"};

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

PrintBench::PrintBench(const char* const* fixture) : bench(fixture ? fixture : NoSheets), fixture_(fixture != nullptr)
{
    bench.cells.behaviours = ProgramCellBehaviours();
    BuildInitialImage(bench.cells.controller.image, 0);
    std::uint8_t* image = bench.cells.controller.image.Data();
    // One bank that holds every channel slot.
    bench.SetBanks({MemMap::ChannelSlots});
    // The long at the start of each channel record gets FirstFrequency + n × FrequencyStep;
    // channel 2 gets 446031250.
    for (int channel = 0; channel < MemMap::ChannelSlots; ++channel)
        SetLong(image, MemMap::ChannelTable + channel * MemMap::ChannelRecordSize,
                FirstFrequency + static_cast<std::uint32_t>(channel) * FrequencyStep);
    owner.resize(640, 480);
    owner.show();
    cmcGTex& store = Store();
    // The factory keeps a reference to the store inside bench, which is declared before printer
    // and so outlives it.
    printer = std::make_unique<cuiPrinter>(
        &owner, store,
        [&store](QWidget* host, const std::string& descriptor) { return CreateSheet(host, descriptor, store, nullptr); },
        fontSize);
}

void PrintBench::PrintTo(const std::string& path)
{
    // This only sets the choice, and the file is written by a later job; the path is captured by
    // value, so the caller's string need not live that long.
    printer->SetPrinterChoice([path](QPrinter& pdf, QWidget*) {
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(QString::fromStdString(path));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        return true;
    });
}

bool Pdf::LooksValid(const std::string& path)
{
    const std::string content = ReadAll(path);
    // A file counts when it starts with the PDF header and holds an end marker anywhere in it.
    return content.starts_with("%PDF-") && content.find("%%EOF") != std::string::npos;
}

int Pdf::Pages(const std::string& path)
{
    const std::string content = ReadAll(path);
    const std::string page = "/Type /Page";
    int pages = 0;
    // Every "/Type /Page" is counted except those followed by "s", which are the page-tree
    // objects; in "/Type /Pages /Type /Page /Type /Page" the count is 2.
    for (auto at = content.find(page); at != std::string::npos; at = content.find(page, at + 1))
        if (content.compare(at, page.size() + 1, page + "s") != 0)
            ++pages;
    return pages;
}

std::string Pdf::ToolOutput(const std::string& command)
{
    std::string output;
    // Standard error is discarded, so a missing tool only leaves the output empty.
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (!pipe)
        return output;
    std::array<char, 4096> buffer{};
    // Reading goes on until fread returns 0 at the end of the pipe.
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        output.append(buffer.data(), n);
    pclose(pipe);
    return output;
}

std::string Pdf::Text(const std::string& path, int page)
{
    // Page 0 leaves out -f and -l, so every page is covered; page 3 adds " -f 3 -l 3".
    const std::string pages = page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
    // The trailing "-" sends the text to standard output, where ToolOutput collects it.
    return ToolOutput("pdftotext -layout" + pages + " '" + path + "' -");
}

QImage Pdf::Render(const std::string& path, int page, int dpi, const TempFolder& folder)
{
    const std::string prefix = folder / "render";
    const std::string number = std::to_string(page);
    // With -singlefile the image is written to the prefix plus ".png", with no page number in the
    // name, and the next line loads that file; if no file was made, the QImage is null.
    ToolOutput("pdftoppm -png -singlefile -r " + std::to_string(dpi) + " -f " + number + " -l " + number + " '" + path
               + "' '" + prefix + "'");
    return QImage(QString::fromStdString(prefix + ".png"));
}

double Pdf::WordLeft(const std::string& path, const std::string& word)
{
    // Lines of the form <word xMin="72.000000" yMin=... >text</word>.
    const std::string boxes = ToolOutput("pdftotext -bbox -f 1 -l 1 '" + path + "' -");
    // Looks for the word as the entire text of an element, then takes the last xMin before it,
    // which belongs to that element.
    const auto at = boxes.find(">" + word + "</word>");
    if (at == std::string::npos)
        return -1;
    const std::string xMin = "xMin=\"";
    const auto left = boxes.rfind(xMin, at);
    // stod stops at the closing quote; xMin="72.000000" gives 72.
    return left == std::string::npos ? -1 : std::stod(boxes.substr(left + xMin.size()));
}

int Pdf::DarkRows(const QImage& image)
{
    // A pixel counts as dark when its gray level is below 64 on the 0 to 255 scale.
    constexpr int Dark = 64;
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        int dark = 0;
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < Dark ? 1 : 0;
        // A row counts when dark × 10 ≥ width × 9; on a 100-pixel row, 90 dark pixels count and 89
        // do not.
        rows += dark * 10 >= image.width() * 9 ? 1 : 0;
    }
    return rows;
}
