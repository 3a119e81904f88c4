/*
 * Opens a list sheet in the flector. The caption is set before Open, so the sheet's counts follow
 * the list form before it is built.
 */
#include "sheets/ui/indFlector.h"

#include "sheets/ui/iuiSh_Mch.h"

indFlector::indFlector(const cmcCellCapsule& opening, std::uint32_t itemCell, std::int32_t value, cmcGTex& store,
                       std::string listKey, const std::string& listForm)
    : cuiFlector(opening, std::move(listKey))
{
    auto sheet = std::make_unique<iuiSh_Mch>(this, OwnerCapsule(), itemCell, value, store, ListKey(), Images());
    sheet->SetCaption(listForm);
    Open(std::move(sheet));
}
