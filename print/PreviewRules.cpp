/*
 * Computes the preview window's sizes, page numbers and font items from plain integers.
 */
#include "print/PreviewRules.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int WindowBorder = 50;
constexpr char Backspace = '\b';

} // namespace

PreviewSize PageBitmapSize(int screenPpi, int pageWidth, int pageHeight, int printerDpi)
{
    if (printerDpi <= 0)
        return {};
    // For example, a 4960 by 7016 page at 600 dpi on a 96 ppi screen gives a bitmap of 793 by
    // 1122.
    return {static_cast<int>(static_cast<long long>(screenPpi) * pageWidth / printerDpi),
            static_cast<int>(static_cast<long long>(screenPpi) * pageHeight / printerDpi)};
}

PreviewSize PreviewWindowSize(PreviewSize bitmap, int barsHeight, PreviewSize workArea)
{
    return {std::min(bitmap.width + WindowBorder, workArea.width),
            std::min(bitmap.height + barsHeight + WindowBorder, workArea.height)};
}

PreviewSize PreviewWindowOffset(PreviewSize window, PreviewSize workArea)
{
    return {std::max(0, (workArea.width - window.width) / 2), std::max(0, (workArea.height - window.height) / 2)};
}

int ClampPage(int page, int lastPage)
{
    // A negative lastPage counts as zero, so the result is never negative.
    return std::clamp(page, 0, std::max(lastPage, 0));
}

int TypedPage(const std::string& text, int lastPage)
{
    const long number = std::atol(text.c_str());
    // Text that does not start with a positive number goes to the first page.
    if (number < 1)
        return 0;
    // A number past the end gives the last page; "5" with lastPage 9 gives index 4.
    return ClampPage(number > lastPage ? lastPage : static_cast<int>(number - 1), lastPage);
}

bool PageBoxTakes(char c)
{
    return c == Backspace || (c >= '!' && c <= '(') || c == '.' || (c >= '0' && c <= '9');
}

int PrintFontOfItem(int item)
{
    // An item out of range is clamped first, so item 7 gives 12 points.
    return std::clamp(item, 0, PrintFontItems - 1) + SmallestPrintFont;
}

int ItemOfPrintFont(int points)
{
    return std::clamp(points, SmallestPrintFont, LargestPrintFont) - SmallestPrintFont;
}
