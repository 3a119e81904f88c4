/*
 * Checks the leading twelve characters, then prints each hexadecimal field as zero-padded decimal.
 */
#include "model/SerialText.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace {

unsigned long HexField(const std::string& serial, std::size_t first, std::size_t length)
{
    return std::strtoul(serial.substr(first, length).c_str(), nullptr, 16);
}

} // namespace

std::optional<std::string> SerialForClipboard(const std::string& serial)
{
    constexpr std::size_t Digits = 12;
    if (serial.size() < Digits)
        return std::nullopt;
    for (std::size_t i = 0; i < Digits; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(serial[i])))
            return std::nullopt;
    char text[32];
    // Example: 00010200000F gives 1, 2 and 15, printed 0001020000015; the widest result, from all
    // F digits, is 16 characters, within the buffer.
    std::snprintf(text, sizeof text, "%04lu%02lu%07lu", HexField(serial, 0, 4), HexField(serial, 4, 2),
                  HexField(serial, 6, 6));
    return std::string(text);
}
