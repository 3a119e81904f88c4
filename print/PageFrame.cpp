/*
 * Converts the margin settings in millimetres and font sizes in points to device pixels, then lays
 * out the page frame. The title line and top bar go below the top margin, the maker line and
 * bottom bar above the bottom margin, and each bar is followed by a gap of five bar heights before
 * the sheet.
 */
#include "print/PageFrame.h"

#include <cstdlib>

#include "overlay/TextFields.h"

namespace {

constexpr double InchesPerMillimetre = 0.03937007874015748;
constexpr int PointsPerInch = 72;
constexpr double BarPerTextHeight = 0.1;
constexpr int GapBars = 5; // the sheet starts five bar heights past a bar's top

int ToPixels(long millimetres, int dpi)
{
    // Truncates towards zero; for example, 10 mm at 600 dpi gives 236 pixels.
    return static_cast<int>(static_cast<double>(millimetres) * dpi * InchesPerMillimetre);
}

} // namespace

MarginNumbers ParseMarginNumbers(const std::string& line)
{
    MarginNumbers numbers{};
    for (int k = 0; k < static_cast<int>(numbers.size()); ++k)
        if (const auto field = TextField(line, k, ','))
            numbers[static_cast<std::size_t>(k)] = std::atol(field->c_str()); // atol skips leading blanks
    return numbers;
}

PageRect PageMargins(const MarginNumbers& millimetres, int dpi, int pageWidth, int pageHeight)
{
    return {ToPixels(millimetres[0], dpi), ToPixels(millimetres[1], dpi), pageWidth - ToPixels(millimetres[2], dpi),
            pageHeight - ToPixels(millimetres[3], dpi)};
}

int PrintFontHeight(int points, int dpi)
{
    // Integer division truncates, so 10 points at 600 dpi give -83.
    return -(points * dpi / PointsPerInch);
}

PageFrameLayout LayoutPageFrame(const PageRect& margins, int textHeight)
{
    PageFrameLayout frame;
    frame.textHeight = textHeight;
    // The bar is a tenth of the text height plus one, truncated: text 83 pixels high gives a bar
    // of 9.
    const int bar = static_cast<int>(BarPerTextHeight * textHeight + 1);
    frame.barHeight = bar;
    PageRect inner = margins;

    inner.top += textHeight + bar;
    frame.topBar = {inner.left, inner.top, inner.right, inner.top + bar};
    inner.top += GapBars * bar;

    // The maker line starts one pixel higher than the text height above the margin's bottom edge.
    frame.footerTop = inner.bottom - textHeight - 1;
    inner.bottom -= textHeight + bar;
    frame.bottomBar = {inner.left, inner.bottom - bar, inner.right, inner.bottom};
    inner.bottom -= GapBars * bar;

    frame.inner = inner;
    return frame;
}
