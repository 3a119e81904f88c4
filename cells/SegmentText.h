#pragma once
// A radio text laid out in the segment font: one filled triangle per lit part of a segment, in
// the coordinates of the rectangle it is drawn into. Every text drawn in segments (cells on
// screen and on paper, the editors' previews) is laid out here.
#include <array>
#include <cstdint>
#include <vector>

#include "cells/SegmentFont.h"
#include "cells/SegmentPattern.h"

// What a cell asks to have drawn instead of its text.
struct SegmentTextRequest {
    std::vector<std::uint8_t> bytes;  // up to the first NUL
    int length = 0;                   // positions of the field; no more are drawn
    int perRow = 16;                  // character cells across the rectangle
    int rows = 1;
    UserPatterns user{};
};

// Left and top inclusive, right and bottom one past the last pixel.
struct SegmentRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

using SegmentPolygon = std::array<SegmentPoint, 3>;

std::vector<SegmentPolygon> SegmentTextPolygons(const Segchar& font, const SegmentTextRequest& text, SegmentRect rect);
