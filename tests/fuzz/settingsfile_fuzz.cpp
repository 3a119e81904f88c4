// The settings file parser on arbitrary bytes: it must never crash, and whatever it accepts
// must come back unchanged through the formatter.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/SettingsFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::optional<SettingsTree> tree = ParseSettings(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!tree)
        return 0;
    std::optional<SettingsTree> again = ParseSettings(FormatSettings(*tree));
    if (!again || !(*again == *tree))
        std::abort();
    return 0;
}
