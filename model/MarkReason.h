#pragma once
// Why a cell carries a mark: the rule its value breaks. The cell that sets a mark sets its
// reason with it, and the sheet shows the reason as the marked cell's tooltip and in the status
// line when the cell takes the focus. The texts are the lines of "GI_AppInd_MarkReason", one
// per rule, then the words for an empty address range.
#include <cstdint>
#include <string>

#include "model/datVeltAdr.h"

struct cmcCellCapsule;

enum class MarkRule {
    IdIsZero,               // an identifier of 0000
    NotIndividualAddress,   // outside the individual addresses %range%
    OutsideIdentityGroup,   // outside the addresses of its identity group %range%
    OutsideCallList,        // outside the addresses of its call list %range%
    DecodeBoundsCrossed,    // the high decode frequency below the low one
    BandwidthNotEnabled,    // middle or extra narrow while the radio allows neither
    MuteOffWithMsk,         // channel mute off on an MSK channel
    MonitorWithMsk,         // a monitor mode an MSK channel does not use
    SelectiveCallWithMsk,   // a selective call other than individual on an MSK channel
    OptionOnWithMsk,        // call or PTT option on an MSK channel
};

// The capsule mark bit (CapsuleFlag) that the rule sets.
std::uint8_t MarkOf(MarkRule rule);

// The rule's text; `range` fills its %range% field.
std::string MarkReasonText(MarkRule rule, AddressSpan range = {});

// Sets the rule's mark and adds its text to the capsule's reason.
void SetMark(cmcCellCapsule& capsule, MarkRule rule, AddressSpan range = {});
