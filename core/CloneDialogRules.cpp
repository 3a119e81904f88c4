/*
 * Checks what the clone dialogs accept: a clone password must have 1 to MaxPassword characters the
 * cable can send, a read/write password must match its confirmation and hold printable ASCII
 * before the same check, and port text or list entries become numbers within FirstPort to
 * LastPort.
 */
#include "core/CloneDialogRules.h"

#include <algorithm>
#include <cctype>

#include "clone/CloneSetupScript.h"
#include "platform/ComPortList.h"

namespace CloneDialogRules {

namespace {
// Shared bound for both port parsers: 300 gives nothing, 7 gives 7.
std::optional<int> InPortRange(long number)
{
    if (number < FirstPort || number > LastPort)
        return std::nullopt;
    return static_cast<int>(number);
}
} // namespace

const char* ClonePasswordProblem(const std::string& password)
{
    if (password.empty() || password.size() > MaxPassword)
        return "GI_AppInd_Opt_ClonePwd_OutofRange";
    if (!CanSendPassword(password))
        return "GI_AppInd_Opt_ClonePwd_Unsendable";
    return nullptr;
}

const char* ReadWritePasswordProblem(const std::string& entry, const std::string& confirmation)
{
    const auto storable = [](char c) { return c >= 0x20 && c <= 0x7E; };
    // Both empty means no password and is accepted.
    if (entry.empty() && confirmation.empty())
        return nullptr;
    if (entry != confirmation || entry.find_first_not_of(' ') == std::string::npos ||
        !std::all_of(entry.begin(), entry.end(), storable))
        return "GI_AppInd_Opt_ClonePwd_OutofRange";
    return ClonePasswordProblem(entry);
}

std::optional<int> PortFromText(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    const auto last = text.find_last_not_of(' ');
    long number = 0;
    for (auto at = first; at <= last; ++at) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        // A fifth digit is refused, so "12345" fails while "0007" gives 7; an inner space fails
        // the digit test.
        if (!std::isdigit(c) || at - first >= static_cast<std::size_t>(MaxPortDigits))
            return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return InPortRange(number);
}

std::optional<int> PortFromListEntry(const std::string& entry) { return InPortRange(ComPortNumber(entry)); }

} // namespace CloneDialogRules
