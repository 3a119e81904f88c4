#pragma once
// Conversions between bytes and upper-case hexadecimal text, as used on the clone link.
#include <optional>
#include <string>
#include <string_view>

#include "base/cmcBuff.h"

// Pairs the hexadecimal digits of the text into bytes, skipping every other character; an odd
// last digit becomes the high nibble of one more byte. A null text gives no bytes.
cmcBuff HexToBytes(const char* text);
// Every byte, zero bytes included, as two upper-case digits.
std::string TextToHex(std::string_view text);
// The reverse of TextToHex: every two characters give one byte, a final single character one
// more. Nothing when a piece is not hexadecimal.
std::optional<std::string> HexToText(std::string_view hex);
