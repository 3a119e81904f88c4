#pragma once
// Window placement arithmetic in screen coordinates. The GUI supplies the rectangles (window,
// cell, the work area of the nearest monitor); these functions only compute positions.

struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;  // exclusive
    int bottom = 0; // exclusive
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

struct ScreenPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

// Centres a width x height window over `other`, then holds it inside `workArea`: past the right
// edge it moves left, then before the left edge it moves right; the same for bottom, then top.
ScreenPoint CenterOver(int width, int height, const ScreenRect& other, const ScreenRect& workArea);

// Places a width x height window below the cell, or above it when there is no room below, or
// at the bottom of the work area when there is room neither below nor above; 8 pixels right of
// the cell's left edge, moved left to fit, or left of the cell when it went to the bottom.
ScreenPoint PlaceNextToCell(const ScreenRect& cell, int width, int height, const ScreenRect& workArea);

// Moves a window, without resizing, so that each of its corners lies in one of the given work
// areas: `workAreaOf(x, y)` returns the work area of the monitor nearest to a point.
template <typename WorkAreaOf>
ScreenPoint KeepCornersInside(const ScreenRect& window, WorkAreaOf workAreaOf);

ScreenPoint MoveInside(const ScreenRect& window, const ScreenRect& workArea);

template <typename WorkAreaOf>
ScreenPoint KeepCornersInside(const ScreenRect& window, WorkAreaOf workAreaOf)
{
    ScreenRect moved = window;
    const ScreenPoint corners[] = {{window.left, window.top},
                                   {window.right - 1, window.top},
                                   {window.left, window.bottom - 1},
                                   {window.right - 1, window.bottom - 1}};
    for (const ScreenPoint& corner : corners) {
        ScreenPoint at = MoveInside(moved, workAreaOf(corner.x, corner.y));
        moved = {at.x, at.y, at.x + window.Width(), at.y + window.Height()};
    }
    return {moved.left, moved.top};
}
