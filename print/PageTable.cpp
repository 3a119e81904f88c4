/*
 * Scales printer coordinates to screen pixels and keeps the preview's page records, which Begin
 * clears before each recording pass.
 */
#include "print/PageTable.h"

#include <algorithm>

int ToScreen(int printerPixels, int screenPpi, int printerDpi)
{
    // A 64-bit product avoids overflow, and a printer resolution of zero or less gives 0. For
    // example, 4800 printer pixels at 600 dpi on a 96 ppi screen give 768.
    return printerDpi > 0 ? static_cast<int>(static_cast<long long>(printerPixels) * screenPpi / printerDpi) : 0;
}

PageRect ToScreen(const PageRect& rect, int screenPpi, int printerDpi)
{
    return {ToScreen(rect.left, screenPpi, printerDpi), ToScreen(rect.top, screenPpi, printerDpi),
            ToScreen(rect.right, screenPpi, printerDpi), ToScreen(rect.bottom, screenPpi, printerDpi)};
}

void PageTable::Begin(int counted)
{
    counted_ = counted;
    pages_.clear();
    // A negative count reserves nothing.
    pages_.reserve(static_cast<std::size_t>(std::max(counted, 0)));
}

std::vector<std::string> PageTable::Sheets() const
{
    std::vector<std::string> sheets;
    for (const PreviewPage& page : pages_)
        if (std::find(sheets.begin(), sheets.end(), page.sheet) == sheets.end())
            sheets.push_back(page.sheet);
    return sheets;
}
