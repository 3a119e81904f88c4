#include "clone/CloneErrorText.h"

#include <initializer_list>

#include "base/Globals.h"
#include "clone/dst_CDrv_Result.h"
#include "overlay/cmcGTex.h"

namespace {

// Codes that only the maintenance operations set.
constexpr int MaintenanceIdentity = 12;
constexpr int MaintenanceInterrupted = 13;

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

// The overlay's text is not trusted as a printf format: only its first "%d" is replaced.
std::string WithPort(std::string headline, int port)
{
    const size_t at = headline.find("%d");
    if (at != std::string::npos)
        headline.replace(at, 2, std::to_string(port));
    return headline;
}

} // namespace

std::string CloneErrorText(int code, int port)
{
    using namespace clonecode;
    if (code == Success)
        return {};
    std::string head = Globals::Lang().Line("GI_Mess_CloneErr_Head", code);
    if (code == PortNotOpened)
        head = WithPort(head, port);
    head += "\n\n";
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
        return head;
    default:
        return head + CheckLines({0, 1, 2, 3});
    }
}
