/*
 * Checks the pixel rectangles and points DockFrame derives from a frame rectangle. Two grabber
 * bars sit inset from the frame's top-left and stop short of a close box in the top-right corner.
 * A raised edge is drawn as a light polyline over the top and left and a shadow polyline over the
 * bottom and right, which meet at the bottom-left corner.
 */
#include "sheets/DockFrameGeometry.h"

#include <gtest/gtest.h>

namespace {

TEST(DockFrame, GrabberBarsEndBeforeTheCloseBoxInTheTopRightCorner)
{
    const GrabberFrame grabber = DockFrame::Grabber({10, 20, 209, 119});
    EXPECT_EQ(grabber.bars[0], (FrameRect{12, 23, 196, 25}));
    EXPECT_EQ(grabber.bars[1], (FrameRect{12, 26, 196, 28}));
    EXPECT_EQ(grabber.closeBox, (FrameRect{198, 21, 208, 31}));
    EXPECT_LT(grabber.bars[0].right, grabber.closeBox.left);
    // The close box's bottom (31) minus the frame's top (20) is 11, so the whole close box lies
    // within the grabber strip's height.
    EXPECT_LE(grabber.closeBox.bottom - 20, DockFrame::GrabberHeight);
}

TEST(DockFrame, RaisedEdgeIsLightAboveAndLeftShadowBelowAndRight)
{
    const RaisedEdge edge = DockFrame::Edge({2, 3, 50, 5});
    EXPECT_EQ(edge.light[0], (FramePoint{50, 3}));
    EXPECT_EQ(edge.light[1], (FramePoint{2, 3}));
    EXPECT_EQ(edge.light[2], (FramePoint{2, 5}));
    EXPECT_EQ(edge.shadow[0], edge.light[2]);
    EXPECT_EQ(edge.shadow[1], (FramePoint{50, 5}));
    EXPECT_EQ(edge.shadow[2], (FramePoint{50, 2}));
    // The sheet's top edge is a one-pixel row whose top and bottom both equal the frame's top (7).
    EXPECT_EQ(DockFrame::SheetTopEdge({0, 7, 99, 40}), (FrameRect{0, 7, 99, 7}));
}

} // namespace
