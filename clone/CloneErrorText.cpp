/*
 * Turns a clone result code and its context into a localized message. Success and Cancelled give
 * an empty text. A port that failed for a known reason and a silence after the password each get a
 * message of their own. Every other code gets its headline, a blank line and a set of check lines
 * chosen by code.
 */
#include "clone/CloneErrorText.h"

#include <initializer_list>

#include "base/FieldText.h"
#include "base/Globals.h"
#include "clone/dst_CDrv_Result.h"
#include "overlay/cmcGTex.h"

namespace {

// Codes that only the maintenance operations set.
constexpr int MaintenanceIdentity = 12;
// Both maintenance codes are matched here by number in the switch below.
constexpr int MaintenanceInterrupted = 13;
// The permission reason for a device whose group could not be found.
constexpr int PermissionWithoutGroup = 7;

// Joins the chosen lines of "GI_Mess_CloneErr_Check" with newlines, with none after the last; an
// empty list gives an empty text.
std::string CheckLines(std::initializer_list<int> lines)
{
    std::string text;
    for (const int n : lines) {
        if (!text.empty())
            text += "\n";
        text += Globals::Lang().Line("GI_Mess_CloneErr_Check", n);
    }
    return text;
}

int ReasonLine(const PortOpenFailure& open)
{
    if (open.reason == SerialOpenError::PermissionDenied && open.group.empty())
        return PermissionWithoutGroup;
    return static_cast<int>(open.reason);
}

std::string PortFailureText(const CloneFailureContext& context)
{
    const PortOpenFailure& open = context.open;
    cmcGTex& lang = Globals::Lang();
    // Headline with port number and device path ("-" when the path is unknown), then a blank line
    // and the reason with the group filled in.
    std::string text = FillField(lang.Body("GI_Mess_PortErr_Head"), "%port%", std::to_string(context.port));
    text = FillField(text, "%path%", open.path.empty() ? "-" : open.path);
    text += "\n\n" + FillField(lang.Line("GI_Mess_PortErr_Reason", ReasonLine(open)), "%group%", open.group);
    // A known holder of the port is added on the reason line as its name and process id.
    if (open.holder) {
        const std::string holder = FillField(lang.Line("GI_Mess_PortErr_Holder"), "%name%", open.holder->name);
        text += " " + FillField(holder, "%pid%", std::to_string(open.holder->pid));
    }
    return text;
}

std::string HeadOf(int code, const CloneFailureContext& context)
{
    if (code == clonecode::PortNotOpened)
        return FillField(Globals::Lang().Line("GI_Mess_CloneErr_Head", code), "%d", std::to_string(context.port));
    // Being partly written changes only the headline of NoResponse; the check lines stay the
    // default ones.
    if (code == clonecode::NoResponse && context.partlyWritten)
        return Globals::Lang().Body("GI_Mess_CloneErr_PartlyWritten");
    return Globals::Lang().Line("GI_Mess_CloneErr_Head", code);
}

} // namespace

std::string CloneErrorText(int code, const CloneFailureContext& context)
{
    using namespace clonecode;
    // A stop the user asked for needs no message of the link.
    if (code == Success || code == Cancelled)
        return {};
    // With reason None the failure falls through to the generic headline, which carries the port
    // number.
    if (code == PortNotOpened && context.open.reason != SerialOpenError::None)
        return PortFailureText(context);
    // This is tested before the partly-written case, so a silence after the password always gets
    // the password message.
    if (code == NoResponse && context.passwordSent)
        return Globals::Lang().Body("GI_Mess_CloneErr_Password");
    const std::string head = HeadOf(code, context) + "\n\n";
    switch (code) {
    case WriteRejected:
        return head + CheckLines({0, 2, 3});
    case WrongRadio:
    case MaintenanceIdentity:
        return head + CheckLines({0, 1, 2, 3, 4, 5});
    case MaintenanceInterrupted:
        return head + CheckLines({6, 7});
    case UnsupportedRevision:
        return head + CheckLines({0, 4, 5});
    case ImageNewer:
        // ImageNewer gets only its headline and the trailing blank line.
        return head;
    default:
        return head + CheckLines({0, 1, 2, 3});
    }
}
