/*
 * Reads the file in binary mode line by line and keeps the key of each '#' line up to the end
 * marker. A wanted list is then checked against these keys through a hash set.
 */
#include "overlay/OverlayKeys.h"

#include <fstream>
#include <unordered_set>

namespace {

constexpr const char* EndKey = "End_Of_Ovl";

// A key line is '#' followed by at least one character before the line end.
std::optional<std::string> KeyOf(std::string line)
{
    // Binary mode leaves the CR of a CR LF line in place, so it is removed before the key test.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    // A lone '#' carries no key and is skipped.
    if (line.size() < 2 || line[0] != '#')
        return std::nullopt;
    return line.substr(1);
}

} // namespace

std::optional<std::vector<std::string>> ReadOverlayKeys(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::vector<std::string> keys;
    std::string line;
    while (std::getline(file, line)) {
        std::optional<std::string> key = KeyOf(line);
        if (!key)
            continue;
        keys.push_back(*key);
        // Keys after the end marker are not collected; a file without the marker yields its keys
        // to the end.
        if (*key == EndKey)
            break;
    }
    return keys;
}

std::optional<std::string> FirstMissingKey(const std::vector<std::string>& wanted,
                                           const std::vector<std::string>& keys)
{
    // Duplicate keys collapse in the set, and each wanted key costs one lookup.
    const std::unordered_set<std::string> present(keys.begin(), keys.end());
    for (const std::string& key : wanted)
        if (!present.contains(key))
            return key;
    return std::nullopt;
}
