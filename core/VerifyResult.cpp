/*
 * Turns the end of the Verify chain into the result reported after a write: a mismatch names the
 * differing addresses, an Ok ending reports success, and any other ending is refused as
 * unverified.
 */
#include "core/VerifyResult.h"

#include <cstdio>

namespace {

// Addresses named in the message; the rest are counted.
constexpr size_t NamedAddresses = 4;

std::string AddressList(const std::vector<VerifyDifference>& differences)
{
    std::string list;
    // Only the first four differences are named, each as at least four upper-case hex digits
    // joined by ", ", and the rest are counted: six differences give "0010, 0011, 0020, 0021
    // (+2)".
    for (size_t i = 0; i < differences.size() && i < NamedAddresses; ++i) {
        char address[8];
        std::snprintf(address, sizeof address, "%04X", static_cast<unsigned>(differences[i].address));
        list += (list.empty() ? "" : ", ") + std::string(address);
    }
    if (differences.size() > NamedAddresses)
        list += " (+" + std::to_string(differences.size() - NamedAddresses) + ")";
    return list;
}

} // namespace

OpResult VerifyResult(const FlowResult& verified, const CloneCommands& commands)
{
    if (verified.outcome == FlowOutcome::VerifyMismatch)
        return OpResult::Filled("GI_Mess_SafeWrite_Differs", AddressList(commands.Differences()));
    if (verified.Ok())
        return OpResult::Succeeded("GI_Mess_SafeWrite_Verified");
    return OpResult::Refused("GI_Mess_SafeWrite_Unverified");
}
