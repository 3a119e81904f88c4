/*
 * Computes pixel positions for text, segment text and marks from a cell rectangle, its alignment
 * and the print scale. Scaled insets are rounded by adding 0.5 and truncating.
 */
#include "sheets/TextPlacement.h"

#include <algorithm>

namespace {

constexpr double TextInset = 4.0; // pixels between a side edge and left- or right-aligned text
constexpr int LineWidth = 1;      // a cell's top or bottom line, on screen and on paper

int Truncate(double value) { return static_cast<int>(value); }

} // namespace

int TextTop(VAlign align, int top, int bottom, int height, double scale)
{
    switch (align) {
    case VAlign::Middle:
        // Middle centres on the inclusive height: top 10, bottom 29 and height 12 give 10 + (20 −
        // 12) / 2 = 14.
        return top + (bottom + 1 - top - height) / 2;
    case VAlign::Bottom:
        // Bottom keeps a gap of one scale unit above the bottom edge: bottom 29, height 12 and
        // scale 1 give 16.5, truncated to 16.
        return Truncate(bottom - height - scale + 0.5);
    case VAlign::Top:
        break;
    }
    // Top keeps the same gap below the top edge: top 10 at scale 1 gives 11.
    return Truncate(top + scale + 0.5);
}

int CellTextTop(VAlign align, bool bottomLine, int top, int bottom, int height, double scale)
{
    return TextTop(align, top, bottom, height, scale) - (bottomLine ? LineWidth : 0);
}

// Below scale 1 the truncated width would be 0, so the pen is held at one pixel; scale 2.7 gives
// 2.
int SegmentPenWidth(double scale) { return scale < 1.0 ? 1 : Truncate(scale); }

GridRect SegmentTextBox(const GridRect& cell, bool topLine, bool bottomLine, double scale)
{
    const int pen = SegmentPenWidth(scale);
    // The left side takes the rounded scaled inset, 4 at scale 1. Each other side gives up the pen
    // width, plus one more pixel where a line is drawn.
    return {cell.left + Truncate(TextInset * scale + 0.5), cell.top + (topLine ? LineWidth : 0) + pen,
            cell.right - pen, cell.bottom - (bottomLine ? LineWidth : 0) - pen};
}

int LineLeft(HAlign align, int left, int right, int width, double scale)
{
    int x = 0;
    switch (align) {
    case HAlign::Centre:
        // Centre works on the inclusive width: left 0, right 99 and width 40 give 30.
        x = left + (right + 1 - left - width) / 2;
        break;
    case HAlign::Right:
        // At scale 1, right 99 and width 40 give 99 + 1 − 40 − 4 + 0.5 = 56.5, truncated to 56.
        x = Truncate(right + 1 - width - TextInset * scale + 0.5);
        break;
    case HAlign::Left:
        x = Truncate(left + TextInset * scale + 0.5);
        break;
    }
    // The clamp keeps an over-wide line inside the rectangle: width 120 centred in 0..99 would
    // start at −10 and starts at 0 instead.
    return std::max(x, left);
}

int MarkLeft(int position, HAlign align, int left, int right, int markSize, int textEnd)
{
    auto place = static_cast<MarkPlace>(position);
    // Position 0 puts the mark at the left edge for right-aligned text and after the text for any
    // other alignment.
    if (place == MarkPlace::Default)
        place = align == HAlign::Right ? MarkPlace::LeftEdge : MarkPlace::AfterText;
    // This spot leaves one pixel clear of the right edge and never goes left of `left`; RightEdge
    // and any unknown position use it.
    const int atRight = std::max(right - markSize - 1, left);
    switch (place) {
    case MarkPlace::LeftEdge:
        // The mark is indented by an eighth of its size, so a 16-pixel mark sits 2 pixels in.
        return left + markSize / 8;
    case MarkPlace::AfterText:
        // The mark follows the text only while it still fits: with right 99 and mark size 10, a
        // textEnd of 70 gives 70, and a textEnd of 90 gives 88.
        return textEnd < right - markSize - 1 ? textEnd : atRight;
    default:
        return atRight;
    }
}
