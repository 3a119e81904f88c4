/*
 * Turns mark rules into capsule flags and reason texts. The texts are lines of the overlay's
 * reason key, with %range% filled by a four-digit address span. SetMark ORs the flag into the
 * capsule and appends the text, so several rules on one cell add up.
 */
#include "model/MarkReason.h"

#include <cstdio>

#include "base/FieldText.h"
#include "base/Globals.h"
#include "model/cmcCellCapsule.h"
#include "overlay/cmcGTex.h"

namespace {

constexpr const char* ReasonKey = "GI_AppInd_MarkReason";
// The line after the last rule holds the words for no addresses.
constexpr int NoAddressesLine = static_cast<int>(MarkRule::OptionOnWithMsk) + 1;

// "0000 to 0099" in the words of the overlay, or the words for no address at all.
std::string RangeText(AddressSpan range)
{
    cmcGTex& texts = Globals::Lang();
    // A span whose last address is below its first counts as no addresses at all.
    if (range.last < range.first)
        return texts.Line(ReasonKey, NoAddressesLine);
    char first[8];
    char last[8];
    std::snprintf(first, sizeof first, "%04d", range.first);
    std::snprintf(last, sizeof last, "%04d", range.last);
    // For example, first 5 and last 99 give "0005-0099".
    return std::string(first) + "-" + last;
}

} // namespace

std::uint8_t MarkOf(MarkRule rule)
{
    switch (rule) {
    case MarkRule::NotIndividualAddress:
    case MarkRule::OutsideIdentityGroup:
    case MarkRule::OutsideCallList:
    case MarkRule::SelectiveCallWithMsk:
    // The address rules and the MSK selective-call and option rules mark the cell out of range;
    // every other rule marks a mismatch.
    case MarkRule::OptionOnWithMsk: return CapsuleFlag::OutOfRange;
    default: return CapsuleFlag::Mismatch;
    }
}

std::string MarkReasonText(MarkRule rule, AddressSpan range)
{
    return FillField(Globals::Lang().Line(ReasonKey, static_cast<int>(rule)), "%range%", RangeText(range));
}

void SetMark(cmcCellCapsule& capsule, MarkRule rule, AddressSpan range)
{
    capsule.flags |= MarkOf(rule);
    // Reasons already on the capsule are kept, and one space separates them from the new one.
    if (!capsule.markReason.empty())
        capsule.markReason += ' ';
    capsule.markReason += MarkReasonText(rule, range);
}
