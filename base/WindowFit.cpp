/*
 * FitInside caps the frame's width and height at the work area's, keeping its top-left corner,
 * then takes its position from MoveInside.
 */
#include "base/WindowFit.h"

#include <algorithm>

ScreenRect FitInside(const ScreenRect& frame, const ScreenRect& workArea)
{
    const ScreenRect shrunk{frame.left, frame.top, frame.left + std::min(frame.Width(), workArea.Width()),
                            frame.top + std::min(frame.Height(), workArea.Height())};
    const ScreenPoint at = MoveInside(shrunk, workArea);
    return {at.x, at.y, at.x + shrunk.Width(), at.y + shrunk.Height()};
}
