/*
 * Places the in-place editor from the cell box and the same text top that painting uses, so the
 * two agree.
 */
#include "sheets/EditorPlacement.h"

#include <algorithm>

#include "sheets/TextPlacement.h"

namespace {

constexpr double ScreenScale = 1.0; // the editor is a screen control

} // namespace

GridRect EditorBox(const GridRect& cell, int lineHeight, VAlign align, bool bottomLine)
{
    // A line as tall as the cell or taller takes the whole cell.
    if (lineHeight >= cell.Height())
        return cell;
    GridRect box = cell;
    const int textTop = CellTextTop(align, bottomLine, cell.top, cell.bottom, lineHeight, ScreenScale);
    // The clamp keeps the one-line box inside the cell: for a cell spanning 0 to 19 and a line of
    // 8, the top stays within 0 to 12.
    box.top = std::clamp(textTop, cell.top, cell.bottom - lineHeight + 1);
    box.bottom = box.top + lineHeight - 1;
    return box;
}
