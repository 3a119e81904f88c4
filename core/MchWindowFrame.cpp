/*
 * Computes the memory channel window's frame geometry and settings: the button strip's rectangles
 * and the smallest frame they allow, the docking-lock bit, when a drag docks, and conversion
 * between the frame's bounds and sheet spot and a saved position record.
 */
#include "core/MchWindowFrame.h"

#include "model/ModelType.h"

namespace MchWindow {

namespace {
constexpr int FloatCheckExtraMargins = 15;
// The smallest frame: four buttons' widths and 24 margins across, eight strips high.
constexpr int MinimumWidthMargins = 24;
constexpr int MinimumHeightStrips = 8;
constexpr int NormalState = 0;
constexpr int MaximisedState = 2;

ScreenRect Box(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }
} // namespace

std::string SheetName(int modelVariant)
{
    return ModelOf(modelVariant) == ModelType::Pmr ? "GI_Sheet_Mch_Win_CONV_PMR" : "GI_Sheet_Mch_Win_CONV_LMR";
}

ButtonStrip LayoutStrip(int frameWidth, int buttonWidth, int buttonHeight)
{
    const int m = StripMargin;
    const int w = buttonWidth;
    ButtonStrip strip;
    // With a frame 400 wide, buttons 75 by 23 and the margin 5: Close spans 320–395, Next 5–80,
    // Prev 85–160 and the check box 165–315, leaving one margin before Close. The strip is 33
    // high.
    strip.close = Box(frameWidth - m - w, m, w, buttonHeight);
    strip.next = Box(m, m, w, buttonHeight);
    strip.previous = Box(w + 2 * m, m, w, buttonHeight);
    strip.floatCheck = Box(2 * w + 3 * m, m, w + FloatCheckExtraMargins * m, buttonHeight);
    strip.height = buttonHeight + 2 * m;
    return strip;
}

FrameSize MinimumSize(const ButtonStrip& strip, int buttonWidth)
{
    // With buttons 75 wide and the margin 5, the width is 300 + 120 - 1 = 419; with a strip 33
    // high, the height is 264.
    return {4 * buttonWidth + MinimumWidthMargins * StripMargin - 1, MinimumHeightStrips * strip.height};
}

bool DockingLocked(int dockFloatCheck) { return (dockFloatCheck & DockingLockedBit) != 0; }

int WithDockingLocked(int dockFloatCheck, bool locked)
{
    // Changes bit 0 only and keeps the setting's other bits.
    return locked ? dockFloatCheck | DockingLockedBit : dockFloatCheck & ~DockingLockedBit;
}

void DragDocking::Arm(bool overSite)
{
    armed_ = true;
    wasOver_ = overSite;
}

bool DragDocking::Moved(bool overSite, bool locked)
{
    // Before Arm, a move neither docks nor updates wasOver_.
    if (!armed_)
        return false;
    // Only a move from outside onto the site docks. wasOver_ updates even while locked, so a frame
    // already on the site must leave and come back to dock.
    const bool entered = overSite && !wasOver_;
    wasOver_ = overSite;
    return entered && !locked;
}

datWindowPosition PositionRecord(const std::string& key, const ScreenRect& bounds, const SheetSpot& spot,
                                 int windowState, bool open)
{
    datWindowPosition record;
    record.name = key;
    record.left = bounds.left;
    record.top = bounds.top;
    // Width and height are stored, and BoundsOf rebuilds the same rectangle from them.
    record.width = bounds.Width();
    record.height = bounds.Height();
    record.focusColumn = spot.column;
    record.focusRow = spot.row;
    record.leftColumn = spot.leftColumn;
    record.topRow = spot.topRow;
    record.state = windowState;
    record.open = open ? 1 : 0;
    return record;
}

SheetSpot SpotOf(const datWindowPosition& record)
{
    return {record.focusColumn, record.focusRow, record.leftColumn, record.topRow};
}

ScreenRect BoundsOf(const datWindowPosition& record)
{
    return Box(record.left, record.top, record.width, record.height);
}

// A record holding any other state value is not restored to that state.
bool RestorableState(int windowState) { return windowState == NormalState || windowState == MaximisedState; }

} // namespace MchWindow
