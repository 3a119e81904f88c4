/*
 * Splits cell text into lines and sizes fitted columns and rows, with margins that scale with
 * printer dots per screen pixel.
 */
#include "sheets/CellTextFit.h"

namespace {

constexpr double FitWidthMargin = 8.0;
constexpr double FitHeightMargin = 2.0;
constexpr double Rounding = 0.5;

} // namespace

std::vector<std::string_view> CellTextLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    // A trailing line feed leaves an empty last line, so "a\n" gives "a" and "".
    for (auto lf = text.find('\n'); lf != std::string_view::npos; lf = text.find('\n')) {
        lines.push_back(text.substr(0, lf));
        text.remove_prefix(lf + 1);
    }
    lines.push_back(text);
    return lines;
}

int FittedWidth(int textWidth, double scale)
{
    // The width is rounded: text 50 at scale 6 gives 50 + 48 + 0.5, which truncates to 98.
    return static_cast<int>(textWidth + FitWidthMargin * scale + Rounding);
}

// The height is cut, not rounded, as rows have always been sized.
int FittedHeight(int textHeight, double scale, double addition)
{
    return static_cast<int>(textHeight + FitHeightMargin * scale + addition);
}
