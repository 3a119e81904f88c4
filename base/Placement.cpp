/*
 * Computes window positions by clamping rectangles into a work area; centring builds on the clamp.
 */
#include "base/Placement.h"

ScreenPoint MoveInside(const ScreenRect& window, const ScreenRect& workArea)
{
    ScreenPoint at{window.left, window.top};
    // Right and bottom edges are checked first, so a window larger than the work area ends flush
    // with its left or top edge.
    if (at.x + window.Width() > workArea.right)
        at.x = workArea.right - window.Width();
    if (at.x < workArea.left)
        at.x = workArea.left;
    if (at.y + window.Height() > workArea.bottom)
        at.y = workArea.bottom - window.Height();
    if (at.y < workArea.top)
        at.y = workArea.top;
    return at;
}

ScreenPoint CenterOver(int width, int height, const ScreenRect& other, const ScreenRect& workArea)
{
    // Integer division truncates toward zero, also for a window larger than `other`.
    ScreenRect centred{other.left + (other.Width() - width) / 2, other.top + (other.Height() - height) / 2, 0, 0};
    centred.right = centred.left + width;
    centred.bottom = centred.top + height;
    return MoveInside(centred, workArea);
}

ScreenPoint PlaceNextToCell(const ScreenRect& cell, int width, int height, const ScreenRect& workArea)
{
    // Example: for a cell spanning 500 to 520 down, height 300, and a work area 0 to 700, 820
    // passes 700 and 300 is under 500, so y becomes 200.
    ScreenPoint at{cell.left + 8, cell.bottom};
    bool noRoomAboveOrBelow = false;
    if (workArea.bottom < cell.bottom + height) {
        if (height >= cell.top - workArea.top) {
            at.y = workArea.bottom - height;
            noRoomAboveOrBelow = true;
        } else {
            at.y = cell.top - height;
        }
    }
    if (workArea.right < at.x + width) {
        at.x = workArea.right - width;
        // Only after the bottom fallback, and only when the window fits between the work area's
        // left edge and the cell.
        if (noRoomAboveOrBelow && width < cell.left - workArea.left)
            at.x = cell.left - width;
    }
    return at;
}
