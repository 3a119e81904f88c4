/*
 * Registers the two address range cells of the MSK sheet. Both read the image through datVeltAdr.
 * The individual range shows address 0 and its last address, each with a note that it cannot be
 * edited. The group range shows its fixed end the same way, while its first row edits the number
 * of individual addresses through the value protocol.
 */
#include "model/AddressCells.h"

#include <string>

#include "base/Globals.h"
#include "cells/CellIds.h"
#include "cells/cmcCellObj.h"
#include "model/CellBehaviours.h"
#include "model/CellRequest.h"
#include "model/CellValue.h"
#include "model/NumberEditorValue.h"
#include "model/datVeltAdr.h"
#include "overlay/cmcGTex.h"

namespace {

constexpr const char* NoRangeText = "----";
constexpr const char* ErrorText = "error";
constexpr const char* NoEditNote = "GI_AdrRange_NoEdit";
const EditPadded AddressDigits(4, 0, datVeltAdr::HighestAddress);

std::string NoEdit(int address)
{
    return AddressDigits.Format(address) + " " + Globals::Lang().Line(NoEditNote);
}

void IndividualRange(CellRequest& request)
{
    const datVeltAdr addresses(request.image);
    // With no individual addresses, every row shows dashes. Row 0 is address 0, row 1 is the last
    // individual address, and any other row shows the error text.
    if (addresses.Individuals() == 0)
        request.capsule.text = NoRangeText;
    else if (request.index == 0 || request.index == 1)
        request.capsule.text = NoEdit(request.index == 0 ? 0 : addresses.Individual().last);
    else
        request.capsule.text = ErrorText;
}

// Row 0 is the first group address, which is the number of individual addresses.
class GroupStart final : public NumberEditorValue {
public:
    std::int32_t Read(CellRequest& request) override { return datVeltAdr(request.image).Individuals(); }
    void Write(CellRequest& request, std::int32_t value) override { datVeltAdr(request.image).SetIndividuals(value); }
    // Every range and every address mark follows the number.
    int ChangeScope() const override { return RedrawScope::All; }

private:
    const NumberEditor& Editor(const CellRequest&) const override { return AddressDigits; }
    const NumberEditor& KeyEditor() const override { return AddressDigits; }
};

void GroupRange(CellRequest& request)
{
    // Only row 0 is editable. Every other row shows the highest address as a fixed end.
    if (request.index != 0) {
        request.capsule.text = NoEdit(datVeltAdr::HighestAddress);
        return;
    }
    GroupStart value;
    RunValueProtocol(request, value);
}

} // namespace

void AddAddressCells(CellBehaviours& behaviours)
{
    behaviours.Add(CL_Msk_AdrRange_Individual, IndividualRange);
    behaviours.Add(CL_Msk_AdrRange_Group, GroupRange);
}
