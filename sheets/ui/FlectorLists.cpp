#include "sheets/ui/FlectorLists.h"

#include "model/cmcCellCapsule.h"
#include "sheets/PopupListForms.h"
#include "sheets/ui/indFlector.h"

int FlectorLists::OpenList(cmcCellCapsule& capsule, std::uint32_t itemCell, std::int32_t value,
                           const std::string& listKey)
{
    if (!capsule.grid || !capsule.rect)
        return CellResult::Nothing;
    // The popup deletes itself when it ends.
    if (const std::string_view form = ListFormOf(listKey); !form.empty())
        new indFlector(capsule, itemCell, value, store_, listKey, std::string(form));
    else
        new cuiFlector(capsule, itemCell, value, store_, listKey);
    return CellResult::RedrawSheet;
}
