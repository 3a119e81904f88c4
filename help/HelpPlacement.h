#pragma once
// Where context help appears: centred on the mouse pointer horizontally, its top at the pointer,
// held inside the work area of the main window's monitor.
#include "base/Placement.h"

// The place of a width x height help window for the pointer: its left edge half its width left
// of the pointer (0 when the pointer is not that far right), its top at the pointer; moved above
// the pointer when it would pass the work area's bottom and there is room above (else to the
// bottom of the work area), and moved left when it would pass the right edge.
ScreenPoint PlaceHelpAtPointer(ScreenPoint pointer, int width, int height, const ScreenRect& workArea);
