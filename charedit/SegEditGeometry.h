#pragma once
// Where the user-character editor draws the font: scaled so that it spans 180 pixels at most
// either way, 10 pixels in from the drawing's corner, and where a click lands in font units.
#include "cells/SegmentFont.h"

class SegEditGeometry {
public:
    static constexpr int Span = 180;
    static constexpr int Margin = 10;

    explicit SegEditGeometry(const SegmentBox& box);

    double Scale() const { return scale_; }
    SegmentPoint ToPixel(SegmentPoint font) const;
    SegmentPoint ToFont(int x, int y) const;

private:
    SegmentBox box_;
    double scale_;
};
