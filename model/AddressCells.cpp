#include "model/AddressCells.h"

#include <string>

#include "cells/CellIds.h"
#include "cells/cmcCellObj.h"
#include "model/CellBehaviours.h"
#include "model/CellRequest.h"
#include "model/CellValue.h"
#include "model/NumberEditors.h"
#include "model/datVeltAdr.h"

namespace {

constexpr const char* NoRangeText = "----";
constexpr const char* ErrorText = "error";
constexpr const char* NoEditSuffix = " (No Edit)";
const EditPadded AddressDigits(4, 0, datVeltAdr::HighestAddress);

std::string NoEdit(int address)
{
    return AddressDigits.Format(address) + NoEditSuffix;
}

void IndividualRange(CellRequest& request)
{
    const datVeltAdr addresses(request.image);
    if (addresses.Individuals() == 0)
        request.capsule.text = NoRangeText;
    else if (request.index == 0 || request.index == 1)
        request.capsule.text = NoEdit(request.index == 0 ? 0 : addresses.Individual().last);
    else
        request.capsule.text = ErrorText;
}

// Row 0 is the first group address, which is the number of individual addresses.
class GroupStart final : public EditableValue {
public:
    std::int32_t Read(CellRequest& request) override { return datVeltAdr(request.image).Individuals(); }
    void Write(CellRequest& request, std::int32_t value) override { datVeltAdr(request.image).SetIndividuals(value); }
    std::string Format(CellRequest&, std::int32_t value) override { return AddressDigits.Format(value); }
    std::int32_t Step(CellRequest&, std::int32_t value, int direction) override
    {
        return AddressDigits.Step(value, direction);
    }
    int OpenEditor(CellRequest& request, std::int32_t) override { return OpenInPlaceEditor(request); }
    bool Parse(CellRequest&, const std::string& text, std::int32_t& value) override
    {
        const auto parsed = AddressDigits.Parse(text);
        if (parsed)
            value = *parsed;
        return parsed.has_value();
    }
    bool BeginsValue(std::int32_t key) const override { return AddressDigits.BeginsValue(static_cast<char>(key)); }
    // Every range and every address mark follows the number.
    int ChangeScope() const override { return RedrawScope::All; }
};

void GroupRange(CellRequest& request)
{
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
