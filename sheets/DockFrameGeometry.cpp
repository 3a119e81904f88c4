#include "sheets/DockFrameGeometry.h"

namespace DockFrame {

namespace {
// The grabber bars end this far left of the frame's right side, leaving room for the close box.
constexpr int BarRightGap = 13;
constexpr int CloseBoxSize = 10;
} // namespace

RaisedEdge Edge(FrameRect bar)
{
    const FramePoint topLeft{bar.left, bar.top};
    const FramePoint bottomLeft{bar.left, bar.bottom};
    RaisedEdge edge;
    edge.light = {FramePoint{bar.right, bar.top}, topLeft, bottomLeft};
    edge.shadow = {bottomLeft, FramePoint{bar.right, bar.bottom}, FramePoint{bar.right, bar.top - 1}};
    return edge;
}

FrameRect SheetTopEdge(FrameRect frame) { return {frame.left, frame.top, frame.right, frame.top}; }

GrabberFrame Grabber(FrameRect frame)
{
    const int barRight = frame.right - BarRightGap;
    GrabberFrame grabber;
    grabber.bars = {FrameRect{frame.left + 2, frame.top + 3, barRight, frame.top + 5},
                    FrameRect{frame.left + 2, frame.top + 6, barRight, frame.top + 8}};
    grabber.closeBox = {frame.right - CloseBoxSize - 1, frame.top + 1, frame.right - 1, frame.top + CloseBoxSize + 1};
    return grabber;
}

} // namespace DockFrame
