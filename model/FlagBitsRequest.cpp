/*
 * Passes the value to the flag-bits popup service as unsigned bits. Without that service it tells
 * the user and returns Nothing.
 */
#include "model/FlagBitsRequest.h"

#include "model/CellRequest.h"
#include "model/CellServices.h"

int OpenFlagBitsPopup(CellRequest& request, const std::string& digits, std::int32_t value)
{
    FlagBitsPopup* popup = Cells::Services().flagBits;
    if (!popup) {
        Cells::ReportUnconnected(Unconnected::PopupLists);
        return CellResult::Nothing;
    }
    return popup->OpenFlagBits(request.capsule, digits, static_cast<std::uint32_t>(value));
}
