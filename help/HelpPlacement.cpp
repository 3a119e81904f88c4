/*
 * Places a context-help window of a given size near the pointer and keeps it inside the work
 * area's bottom and right edges.
 */
#include "help/HelpPlacement.h"

namespace {

int LeftOf(ScreenPoint pointer, int width) { return pointer.x > width / 2 ? pointer.x - width / 2 : 0; }

} // namespace

ScreenPoint PlaceHelpAtPointer(ScreenPoint pointer, int width, int height, const ScreenRect& workArea)
{
    ScreenPoint at{LeftOf(pointer, width), pointer.y};
    if (at.y + height > workArea.bottom) {
        // For example, pointer (500, 900), size 400 x 300, work area top 0, bottom 1000, right
        // 1200: x = 300 and y = 600, since 900 + 300 passes 1000 and 300 < 900 leaves room above.
        const bool roomAbove = height < pointer.y - workArea.top && pointer.y < workArea.bottom;
        at.y = roomAbove ? pointer.y - height : workArea.bottom - height;
    }
    if (at.x + width > workArea.right)
        at.x = workArea.right - width;
    return at;
}
