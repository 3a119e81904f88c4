/*
 * Builds the warning shown when unpacked data had lists that could not all be read, and shows it
 * when there is something to say. The text is a headline, then one "- " item per problem in the
 * report, then advice; every piece is worded by the language overlay. UnreadListsMessage returns
 * an empty string for a complete report, and ShowUnreadLists takes that empty string to mean
 * nothing is shown.
 */
#include "core/UnreadLists.h"

#include <cstdio>
#include <sstream>

#include "base/Globals.h"
#include "base/MessageBox.h"
#include "overlay/AppMessage.h"
#include "overlay/cmcGTex.h"

namespace {

// The overlay names the lists a user knows by one line each: the block number, a space, the
// name. Other blocks are named by their number.
std::string ListName(cmcGTex& lang, uint16_t id)
{
    // The overlay body is split into lines, and the first line that starts with the id and a space
    // wins; the space keeps id 7 from matching a line "70 Name".
    std::istringstream names(lang.Body("GI_Mess_LoadWarn_ListNames"));
    std::string line;
    const std::string prefix = std::to_string(id) + " ";
    while (std::getline(names, line)) {
        if (line.starts_with(prefix))
            return line.substr(prefix.size());
    }
    // No line matched, so the overlay's line is used as a printf format with the id as its only
    // argument; the text is cut to 127 characters.
    char text[128];
    std::snprintf(text, sizeof text, lang.Line("GI_Mess_LoadWarn_OtherList").c_str(), id);
    return text;
}

} // namespace

std::string UnreadListsMessage(const UnpackReport& report)
{
    if (report.Complete())
        return {};
    cmcGTex& lang = Globals::Lang();
    std::string text = lang.Body("GI_Mess_LoadWarn_Headline") + "\n";
    const auto item = [&text](const std::string& line) { text += "- " + line + "\n"; };
    if (report.noDirectory)
        item(lang.Line("GI_Mess_LoadWarn_NoDirectory"));
    // There is one item per skipped block id, in the report's order, so a repeated id gives a
    // repeated item.
    for (const uint16_t id : report.skipped)
        item(ListName(lang, id));
    if (report.lostEntries > 0) {
        char line[128];
        // Formatted like the other-list line, with the lost-entry count as the argument and the
        // same 127-character cut.
        std::snprintf(line, sizeof line, lang.Line("GI_Mess_LoadWarn_LostEntries").c_str(), report.lostEntries);
        item(line);
    }
    if (report.badSignature)
        item(lang.Line("GI_Mess_LoadWarn_Signature"));
    // The advice follows directly after the newline of the last item.
    return text + lang.Body("GI_Mess_LoadWarn_Advice");
}

void ShowUnreadLists(const UnpackReport& report)
{
    if (const std::string message = UnreadListsMessage(report); !message.empty())
        ShowAppMessage(message, mb::IconExclamation);
}
