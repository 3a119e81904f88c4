#pragma once
// Where the frame above a docked pane is drawn: a raised edge along the sheet pane's top, or a
// grabber of two raised bars with a close box for the memory channel and help panes. Plain
// rectangles and points, so the placement is tested without a display.
#include <array>

struct FramePoint {
    int x = 0;
    int y = 0;
    bool operator==(const FramePoint&) const = default;
};

struct FrameRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const FrameRect&) const = default;
};

// A raised edge from (x1, y1) to (x2, y2): the light stroke runs through the first three
// points, the shadow stroke through the last three.
struct RaisedEdge {
    std::array<FramePoint, 3> light;
    std::array<FramePoint, 3> shadow;
};

struct GrabberFrame {
    std::array<FrameRect, 2> bars;
    FrameRect closeBox;
};

namespace DockFrame {
// Height of the title strip a grabber needs above a docked pane.
constexpr int GrabberHeight = 12;

RaisedEdge Edge(FrameRect bar);
// The sheet pane: one raised edge along the frame's top row.
FrameRect SheetTopEdge(FrameRect frame);
GrabberFrame Grabber(FrameRect frame);
} // namespace DockFrame
