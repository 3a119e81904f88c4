/*
 * Parses segment-font geometry from text lines and answers pattern and hit queries on it.
 * Segchar::Read counts the segment lines before the first "#" line and refuses more than
 * MaxSegments. It parses each line through ReadSegment, ReadPoint and ReadInt, tracks the bounding
 * box, and refuses a font with no width or height. Segment index i maps to pattern bit
 * Count()-1-i, an order that Lit, SetPattern and Pattern share. ToggleAt hit-tests with sums of
 * triangle areas.
 */
#include "cells/SegmentFont.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// Absolute slack, in squared font units, on the area comparison in dataTriangle::Contains.
constexpr double EdgeTolerance = 0.01;
constexpr int BoxStartMin = 999999999;
constexpr int BoxStartMax = -999999999;
constexpr int TrianglePoints = 3;

std::string_view Trim(std::string_view text)
{
    // Carriage returns are stripped too, so lines ending in CRLF read the same; text with only
    // blanks gives the empty view.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool EndsSegments(std::string_view line) { return line.starts_with('#'); }

bool IsNotSegment(std::string_view line) { return line.starts_with("//") || line == "0"; }

std::optional<int> ReadInt(std::string_view text)
{
    text = Trim(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole trimmed text must be the number: "12x" or an empty field is rejected rather than
    // read as 12 or 0.
    if (error != std::errc{} || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// "(x,y)" at the front of `text`, which is advanced past the ")".
std::optional<SegmentPoint> ReadPoint(std::string_view& text)
{
    const auto open = text.find('(');
    // Each search starts at the previous find, so a comma before the "(" is not taken.
    const auto comma = text.find(',', open == std::string_view::npos ? 0 : open);
    const auto close = text.find(')', comma == std::string_view::npos ? 0 : comma);
    if (open == std::string_view::npos || comma == std::string_view::npos || close == std::string_view::npos)
        return std::nullopt;
    const auto x = ReadInt(text.substr(open + 1, comma - open - 1));
    const auto y = ReadInt(text.substr(comma + 1, close - comma - 1));
    // `text` is advanced even when a coordinate then fails to read.
    text.remove_prefix(close + 1);
    if (!x || !y)
        return std::nullopt;
    return SegmentPoint{*x, *y};
}

std::optional<Segment> ReadSegment(std::string_view line, int index)
{
    line = Trim(line);
    const auto bar = line.find('|');
    // The count is the text before the first "|"; a line without any "|" is read whole as the
    // count.
    const auto count = ReadInt(line.substr(0, bar));
    if (!count)
        return std::nullopt;
    Segment segment;
    segment.index = index;
    // A negative count makes the segment untoggleable, and its magnitude is the triangle count;
    // zero counts as toggleable.
    segment.toggleable = *count >= 0;
    std::string_view rest = bar == std::string_view::npos ? std::string_view{} : line.substr(bar);
    for (int k = 0; k < std::abs(*count); ++k) {
        // Each triangle needs its own "|". Fewer groups than the count make the line malformed,
        // and groups beyond the count are ignored.
        if (!rest.starts_with('|'))
            return std::nullopt;
        rest.remove_prefix(1);
        const auto next = rest.find('|');
        std::string_view points = rest.substr(0, next);
        rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next);
        dataTriangle triangle;
        triangle.index = k;
        // Exactly three points are read from the group; anything after the third is ignored.
        for (SegmentPoint& point : triangle.points) {
            const auto read = ReadPoint(points);
            if (!read)
                return std::nullopt;
            point = *read;
        }
        segment.triangles.push_back(triangle);
    }
    return segment;
}

// Half the base UV times the distance of W from the line through U and V; nothing when U = V.
double Area(double ux, double uy, double vx, double vy, double wx, double wy)
{
    // The height is the absolute cross product divided by the base, so the result is half the
    // cross product. Example: U(0,0), V(2,0), W(0,2) gives base 2, height 2 and area 2.
    const double base = std::hypot(ux - vx, uy - vy);
    // A zero-length base returns 0 instead of dividing by zero.
    if (base == 0)
        return 0;
    const double height = std::abs((uy - vy) * (vx - wx) - (ux - vx) * (vy - wy)) / base;
    return base * height / 2;
}

} // namespace

bool dataTriangle::Contains(double x, double y) const
{
    const double ax = points[0].x, ay = points[0].y;
    const double bx = points[1].x, by = points[1].y;
    const double cx = points[2].x, cy = points[2].y;
    const double whole = Area(ax, ay, bx, by, cx, cy);
    const double parts = Area(ax, ay, bx, by, x, y) + Area(ax, ay, x, y, cx, cy) + Area(x, y, bx, by, cx, cy);
    // For a point inside, the three sub-triangles exactly cover the whole; for a point outside,
    // their sum is larger. Example: for (0,0),(2,0),(0,2), with area 2, the point (1,1) on an edge
    // sums to 2, while (2,2) sums to 6 and is outside.
    return whole + EdgeTolerance >= parts;
}

bool Segment::Contains(double x, double y) const
{
    for (const dataTriangle& triangle : triangles)
        if (triangle.Contains(x, y))
            return true;
    return false;
}

SegmentFontRead Segchar::Read(const std::vector<std::string>& lines)
{
    std::size_t body = 0;
    int count = 0;
    // Counting stops at the first "#" line, so the lines of following entries are not read as
    // segments.
    for (; body < lines.size() && !EndsSegments(Trim(lines[body])); ++body)
        if (!IsNotSegment(Trim(lines[body])))
            ++count;
    // More segments would not fit the 16-bit pattern.
    if (count > MaxSegments)
        return {std::nullopt, SegmentFontError::TooManySegments, 0};

    Segchar font;
    // The minimums start high and the maximums low, so the first point sets all four bounds.
    font.box_ = {BoxStartMin, BoxStartMax, BoxStartMin, BoxStartMax};
    for (int i = 0; i < count; ++i) {
        auto segment = ReadSegment(lines[static_cast<std::size_t>(i)], i);
        if (!segment)
            return {std::nullopt, SegmentFontError::Malformed, i};
        for (const dataTriangle& triangle : segment->triangles)
            for (const SegmentPoint& p : triangle.points) {
                font.box_.minX = std::min(font.box_.minX, p.x);
                font.box_.maxX = std::max(font.box_.maxX, p.x);
                font.box_.minY = std::min(font.box_.minY, p.y);
                font.box_.maxY = std::max(font.box_.maxY, p.y);
            }
        font.segments_.push_back(std::move(*segment));
    }
    // An empty font leaves the box inverted and fails here as NoWidth. Refusing flat fonts here
    // means layout never divides by a zero width or height.
    if (font.box_.Width() <= 0)
        return {std::nullopt, SegmentFontError::NoWidth, 0};
    if (font.box_.Height() <= 0)
        return {std::nullopt, SegmentFontError::NoHeight, 0};
    return {std::move(font), SegmentFontError::None, 0};
}

bool Segchar::Lit(std::uint16_t pattern, int i) const
{
    // Segment 0 takes the highest bit used: with 7 segments, segment 0 is bit 6 and segment 6 is
    // bit 0. An index at or above Count() gives a negative bit and is unlit.
    const int bit = Count() - 1 - i;
    return bit >= 0 && (pattern >> bit & 1) != 0;
}

void Segchar::SetPattern(std::uint16_t pattern)
{
    for (Segment& segment : segments_)
        segment.on = Lit(pattern, segment.index);
}

std::uint16_t Segchar::Pattern() const
{
    unsigned pattern = 0;
    for (const Segment& segment : segments_)
        if (segment.on)
            pattern |= 1u << (Count() - 1 - segment.index);
    return static_cast<std::uint16_t>(pattern);
}

bool Segchar::ToggleAt(double x, double y)
{
    // Only the first hit flips, so overlapping segments never toggle together. Untoggleable
    // segments are passed over even when the point is on them.
    for (Segment& segment : segments_)
        if (segment.toggleable && segment.Contains(x, y)) {
            segment.on = !segment.on;
            return true;
        }
    return false;
}
