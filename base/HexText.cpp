/*
 * Converts between bytes and upper-case hexadecimal text: a lenient parser into a byte buffer, and
 * a strict pair of string conversions.
 */
#include "base/HexText.h"

#include <cstring>

#include "base/HexDigit.h"

cmcBuff HexToBytes(const char* text)
{
    cmcBuff bytes;
    if (!text)
        return bytes;
    // Never more bytes than characters: write into the reserved block, then trim.
    bytes.SetLength(static_cast<int>(std::strlen(text)));
    int count = 0;
    // Holds the pending first digit of a pair, or -1 when none is pending; for example "A-B3"
    // gives 0xAB, then a trailing 0x30 from the lone 3.
    int high = -1;
    for (const char* p = text; *p; ++p) {
        const int digit = HexDigitValue(*p);
        if (digit < 0)
            continue;
        if (high < 0) {
            high = digit;
        } else {
            bytes.Data()[count++] = static_cast<uint8_t>(high << 4 | digit);
            high = -1;
        }
    }
    if (high >= 0)
        bytes.Data()[count++] = static_cast<uint8_t>(high << 4);
    bytes.SetLength(count);
    return bytes;
}

std::string TextToHex(std::string_view text)
{
    static const char Digits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(text.size() * 2);
    for (const char c : text) {
        // Cast to unsigned so that bytes above 0x7F index the 16-entry table correctly.
        const auto byte = static_cast<unsigned char>(c);
        hex += Digits[byte >> 4];
        hex += Digits[byte & 0x0F];
    }
    return hex;
}

std::optional<std::string> HexToText(std::string_view hex)
{
    std::string text;
    text.reserve(hex.size() / 2 + 1);
    // Steps two characters at a time, and substr clips the last piece, so "ABC" gives 0xAB, then
    // 0x0C.
    for (size_t i = 0; i < hex.size(); i += 2) {
        int value = 0;
        for (const char c : hex.substr(i, 2)) {
            const int digit = HexDigitValue(c);
            if (digit < 0)
                return std::nullopt;
            value = value << 4 | digit;
        }
        text += static_cast<char>(value);
    }
    return text;
}
