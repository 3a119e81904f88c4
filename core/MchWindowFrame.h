#pragma once
// The plain rules of the memory channel window's frame: its sheet for the model variant, the
// button strip at the bottom (Close at the right; Next, Prev and the float check box from the
// left), the smallest size the strip allows, the bit of "DockFloatCheck" that keeps a floating
// frame from docking, when a dragged frame docks, and its position record.
#include <string>

#include "base/Placement.h"
#include "core/indEnviron.h"

namespace MchWindow {

constexpr int StripMargin = 5;
// Bit 0 of "DockFloatCheck": a floating frame stays floating when dragged over the dock.
constexpr int DockingLockedBit = 1;

// "GI_Sheet_Mch_Win_CONV_PMR" under the Pmr variant, "GI_Sheet_Mch_Win_CONV_LMR" under the others.
std::string SheetName(int modelVariant);

// Rectangles inside the strip, whose top is 0 and whose width is the frame's.
struct ButtonStrip {
    ScreenRect close;
    ScreenRect next;
    ScreenRect previous;
    ScreenRect floatCheck;
    int height = 0;
};
// All buttons are `buttonWidth` x `buttonHeight`; the check box is 15 margins wider.
ButtonStrip LayoutStrip(int frameWidth, int buttonWidth, int buttonHeight);

struct FrameSize {
    int width = 0;
    int height = 0;
};
FrameSize MinimumSize(const ButtonStrip& strip, int buttonWidth);

bool DockingLocked(int dockFloatCheck);
int WithDockingLocked(int dockFloatCheck, bool locked);

// A floating frame docks when the user drags it onto the dock site from outside it. The
// program's own placing of the frame is no drag: moves count only once it is armed again.
class DragDocking {
public:
    void Disarm() { armed_ = false; }
    // Moves from now on are the user's; `overSite` says where the frame is.
    void Arm(bool overSite);
    // The frame moved; true when it is to dock now.
    bool Moved(bool overSite, bool locked);

private:
    bool armed_ = false;
    bool wasOver_ = true;
};

// Where the sheet was left: the focused column and row, the left column and the top row.
struct SheetSpot {
    int column = -1;
    int row = -1;
    int leftColumn = -1;
    int topRow = -1;
};
datWindowPosition PositionRecord(const std::string& key, const ScreenRect& bounds, const SheetSpot& spot,
                                 int windowState, bool open);
// The sheet's spot from a record; nothing known (-1) in a record read from the settings.
SheetSpot SpotOf(const datWindowPosition& record);
ScreenRect BoundsOf(const datWindowPosition& record);
// Only the normal (0) and maximised (2) states are taken from a record.
bool RestorableState(int windowState);

} // namespace MchWindow
