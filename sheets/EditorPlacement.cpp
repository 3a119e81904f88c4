#include "sheets/EditorPlacement.h"

namespace {

constexpr int BottomGap = 1;

} // namespace

GridRect EditorBox(const GridRect& cell, int lineHeight, VAlign align)
{
    if (lineHeight >= cell.Height())
        return cell;
    GridRect box = cell;
    switch (align) {
    case VAlign::Top:
        box.top = cell.top;
        break;
    case VAlign::Middle:
        box.top = cell.top + (cell.Height() - lineHeight) / 2;
        break;
    case VAlign::Bottom:
        box.top = cell.bottom - BottomGap - lineHeight + 1;
        break;
    }
    box.bottom = box.top + lineHeight - 1;
    return box;
}
