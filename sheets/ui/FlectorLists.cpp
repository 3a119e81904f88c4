/*
 * Opens the cells' popup lists and flag-bits popups at the cell that asked. A list key that has a
 * list form opens as a list-sheet popup; any other key opens the plain list popup. Each popup is
 * made with new and deletes itself, and the caller is told to redraw the sheet when one opened.
 */
#include "sheets/ui/FlectorLists.h"

#include "model/cmcCellCapsule.h"
#include "sheets/PopupListForms.h"
#include "sheets/ui/cuiFlagBits.h"
#include "sheets/ui/indFlector.h"

namespace {

// A capsule can place a popup only when it carries both a grid and a rectangle.
bool CanPlace(const cmcCellCapsule& capsule)
{
    return capsule.grid && capsule.rect;
}

} // namespace

int FlectorLists::OpenList(cmcCellCapsule& capsule, std::uint32_t itemCell, std::int32_t value,
                           const std::string& listKey)
{
    if (!CanPlace(capsule))
        return CellResult::Nothing;
    // The popup deletes itself when it ends.
    if (const std::string_view form = ListFormOf(listKey); !form.empty())
        new indFlector(capsule, itemCell, value, store_, listKey, std::string(form));
    else
        new cuiFlector(capsule, itemCell, value, store_, listKey);
    return CellResult::RedrawSheet;
}

int FlectorLists::OpenFlagBits(cmcCellCapsule& capsule, const std::string& digits, std::uint32_t value)
{
    // An empty digit set has no bits to show, so nothing opens.
    if (!CanPlace(capsule) || digits.empty())
        return CellResult::Nothing;
    new cuiFlagBits(capsule, digits, value);
    return CellResult::RedrawSheet;
}
