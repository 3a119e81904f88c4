#pragma once
// The frame a window opens with, held inside the work area of its monitor: a window larger than
// the screen (a page preview, a help window sized for a bigger monitor) is shrunk to it first.
#include "base/Placement.h"

// The frame no wider and no higher than the work area, then moved inside it (MoveInside).
ScreenRect FitInside(const ScreenRect& frame, const ScreenRect& workArea);
