/*
 * Builds read file names from the model and serial, and reserves the first free name in a folder.
 */
#include "cli/ReadFileName.h"

#include <cctype>

#include "platform/NewFile.h"

namespace {

std::string FileNamePart(const std::string& text, const char* blank)
{
    if (text.empty())
        return blank;
    std::string part;
    for (const char c : text) {
        const bool plain = std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
        // Bytes of 0x80 and above become '_' even where the locale counts them as letters; a model
        // "A/B 1" gives "A_B_1".
        part += plain && static_cast<unsigned char>(c) < 0x80 ? c : '_';
    }
    return part;
}

} // namespace

std::string ReadFileName(const std::string& model, const std::string& serial, int copy)
{
    std::string name = FileNamePart(model, "radio") + "_" + FileNamePart(serial, "unknown");
    // Copy 1 has no suffix, while copy 3 for model X and serial 7 gives "X_7-3.icf".
    if (copy > 1)
        name += "-" + std::to_string(copy);
    return name + ".icf";
}

std::optional<std::string> ReserveReadFile(const std::string& folder, const std::string& model,
                                           const std::string& serial)
{
    return ReserveNewFile(folder, [&](int copy) { return ReadFileName(model, serial, copy); });
}
