/*
 * Lays out a radio text in the segment font. LayOut fits the font's box into each cell of a grid
 * of perRow by rows cells, taking the smaller of the width and height scales so characters keep
 * their proportions. Place maps a font point of character k into the rectangle.
 * SegmentTextPolygons emits one polygon for each triangle of every segment that CharacterPattern
 * lights for a byte.
 */
#include "cells/SegmentText.h"

#include <algorithm>
#include <cstddef>

namespace {

// A character fills 80 % of its cell, so the pitch is 1.25 times the character.
constexpr double Fill = 0.8;
constexpr double Margins = 0.2;  // both sides together
constexpr double Half = 0.5;

struct Layout {
    double scale = 0;
    int pitch = 0;
    int xMargin = 0;
    int yMargin = 0;
    int rowHeight = 0;
    int perRow = 0;
};

Layout LayOut(const SegmentBox& box, int perRow, int rows, SegmentRect rect)
{
    Layout layout;
    layout.perRow = perRow;
    // perRow and rows are both at least 1 here, which the caller checks before calling.
    const int cellWidth = (rect.right - rect.left) / perRow;
    layout.rowHeight = (rect.bottom - rect.top) / rows;
    // Example: a 160-pixel-wide rectangle with 16 per row gives cells 10 wide; a box 8 wide then
    // gives a width scale of 10 * 0.8 / 8 = 1.0.
    const double byWidth = cellWidth * Fill / box.Width();
    const double byHeight = layout.rowHeight * Fill / box.Height();
    layout.scale = byHeight < byWidth ? byHeight : byWidth;
    // The pitch is the scaled character width plus its margin: scale 1.0 and width 8 give 8 / 0.8
    // = 10.
    layout.pitch = static_cast<int>(layout.scale * box.Width() / Fill);
    // Half of the 20 % margin goes on each side, so a pitch of 10 gives an xMargin of 1.
    layout.xMargin = static_cast<int>(layout.pitch * Margins * Half);
    layout.yMargin = static_cast<int>(layout.rowHeight * Margins * Half);
    return layout;
}

SegmentPoint Place(const Layout& layout, SegmentRect rect, int position, SegmentPoint p)
{
    // position / perRow picks the row, which moves the point down by whole row heights.
    return {static_cast<int>(p.x * layout.scale) + rect.left + layout.xMargin + layout.pitch * position,
            static_cast<int>(p.y * layout.scale) + rect.top + layout.yMargin + position / layout.perRow * layout.rowHeight};
}

} // namespace

std::vector<SegmentPolygon> SegmentTextPolygons(const Segchar& font, const SegmentTextRequest& text, SegmentRect rect)
{
    std::vector<SegmentPolygon> polygons;
    // A field shorter than perRow gets only as many cells as it has positions, so short texts are
    // drawn larger.
    const int perRow = std::min(text.length, text.perRow);
    if (perRow < 1 || text.rows < 1)
        return polygons;
    const Layout layout = LayOut(font.Box(), perRow, text.rows, rect);
    // A field need not end in NUL: its length bounds the text as well.
    const int end = std::min(text.length, static_cast<int>(text.bytes.size()));
    // Drawing stops at the first NUL or after `end` bytes, whichever comes first.
    for (int k = 0; k < end && text.bytes[static_cast<std::size_t>(k)] != 0; ++k) {
        const std::uint16_t pattern = CharacterPattern(text.bytes[static_cast<std::size_t>(k)], text.user);
        for (const Segment& segment : font.Segments()) {
            // Untoggleable segments are drawn as well; only the pattern decides what shows.
            if (!font.Lit(pattern, segment.index))
                continue;
            for (const dataTriangle& triangle : segment.triangles)
                polygons.push_back({Place(layout, rect, k, triangle.points[0]), Place(layout, rect, k, triangle.points[1]),
                                    Place(layout, rect, k, triangle.points[2])});
        }
    }
    return polygons;
}
