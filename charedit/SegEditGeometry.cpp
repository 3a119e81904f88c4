/*
 * Maps between font units and editor pixels with a single scale for both axes: the smaller of Span
 * over the box width and Span over the box height.
 */
#include "charedit/SegEditGeometry.h"

#include <algorithm>

SegEditGeometry::SegEditGeometry(const SegmentBox& box)
    : box_(box), scale_(std::min(static_cast<double>(Span) / box.Width(), static_cast<double>(Span) / box.Height()))
{
}

SegmentPoint SegEditGeometry::ToPixel(SegmentPoint font) const
{
    return {static_cast<int>((font.x - box_.minX) * scale_) + Margin,
            static_cast<int>((font.y - box_.minY) * scale_) + Margin};
}

SegmentPoint SegEditGeometry::ToFont(int x, int y) const
{
    // Both conversions truncate, so ToFont applied to the output of ToPixel may not return the
    // original point.
    return {static_cast<int>((x - Margin) / scale_ + box_.minX), static_cast<int>((y - Margin) / scale_ + box_.minY)};
}
