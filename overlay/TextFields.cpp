/*
 * Finds field k by skipping k separators and cutting at the next one.
 */
#include "overlay/TextFields.h"

std::optional<std::string> TextField(const std::string& line, int k, char separator)
{
    if (k < 0)
        return std::nullopt;
    std::string::size_type begin = 0;
    // Example: for "a\tb\t", k 2 skips both tabs and returns the empty field after them; k 3 finds
    // no third tab and returns nothing.
    for (int field = 0; field < k; ++field) {
        auto tab = line.find(separator, begin);
        if (tab == std::string::npos)
            return std::nullopt;
        begin = tab + 1;
    }
    auto end = line.find(separator, begin);
    return line.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}
