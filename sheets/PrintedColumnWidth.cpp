#include "sheets/PrintedColumnWidth.h"

#include <algorithm>

namespace {

constexpr int Sixteenths = 16;
constexpr int Percent = 100;
constexpr double PerScreenPoint = 0.1; // the screen font is ten points at 100 %
constexpr double Rounding = 0.5;

} // namespace

double PrintedWidthFactor(int fontPoints, int deviceDpi, int screenPpi, int fontSizePercentage)
{
    // A tiny percentage would give no sixteenths at all: never divide by it.
    const int sixteenths = std::max(fontSizePercentage * Sixteenths / Percent, 1);
    const double dotsPerPixel = static_cast<double>(deviceDpi) / std::max(screenPpi, 1);
    return fontPoints * (dotsPerPixel * Sixteenths / sixteenths) * PerScreenPoint;
}

int PrintedColumnWidth(int savedWidth, int builtWidth, double factor)
{
    return std::min(static_cast<int>(savedWidth * factor + Rounding), builtWidth);
}
