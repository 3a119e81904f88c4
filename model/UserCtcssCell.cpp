/*
 * Gives the user CTCSS cell a decimal editor over the word at MemMap::UserCtcss. The value object
 * supplies the read, the write and a step that changes nothing, and RunValueProtocol drives them
 * for each request. The editor's bounds come from the overlay, held within 60.0 ... 300.0 Hz.
 */
#include "model/UserCtcssCell.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "base/Globals.h"
#include "cells/CellIds.h"
#include "model/CellBehaviours.h"
#include "model/CellRequest.h"
#include "model/ImageBytes.h"
#include "model/MemoryMap.h"
#include "model/NumberEditorValue.h"
#include "overlay/cmcGTex.h"

namespace {

constexpr const char* BoundsKey = "GI_Value_User_Ctcss";  // line 0 lowest, line 1 highest, tenths of Hz
constexpr int LowestTenths = 600;
constexpr int HighestTenths = 3000;
constexpr int Scale = 1;     // tenths
constexpr int Decimals = 1;
constexpr double TenthsPerHz = 10.0;

// A bound of the overlay held inside what the radio can make; an unreadable line is the limit.
int Bound(int line, int limit)
{
    const std::string text = Globals::Lang().Line(BoundsKey, line);
    int value = limit;
    // from_chars leaves value unchanged on failure, so an unreadable line yields the limit. A line
    // "670" gives 67.0 Hz, and "9999" is clamped to 3000, which is 300.0 Hz.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::clamp(value, LowestTenths, HighestTenths);
}

class UserCtcssValue final : public NumberEditorValue {
public:
    UserCtcssValue()
        : editor_(Scale, Decimals, Bound(0, LowestTenths) / TenthsPerHz, Bound(1, HighestTenths) / TenthsPerHz)
    {
    }

    std::int32_t Read(CellRequest& request) override { return GetWord(request.image, MemMap::UserCtcss); }
    void Write(CellRequest& request, std::int32_t value) override
    {
        // The value is stored in tenths of Hz, so 88.5 Hz is written as 885.
        SetWord(request.image, MemMap::UserCtcss, static_cast<std::uint16_t>(value));
    }
    // A tone is typed, never stepped.
    std::int32_t Step(CellRequest&, std::int32_t value, int) override { return value; }

private:
    const NumberEditor& Editor(const CellRequest&) const override { return editor_; }
    const NumberEditor& KeyEditor() const override { return editor_; }

    EditDecimal editor_;
};

void UserCtcssBehaviour(CellRequest& request)
{
    // The value object is built per request, so the overlay bounds are read again on each call.
    UserCtcssValue value;
    RunValueProtocol(request, value);
}

} // namespace

void AddUserCtcssCell(CellBehaviours& behaviours)
{
    behaviours.Add(CL_Exp_UserCtcss, UserCtcssBehaviour);
}
