#pragma once
// Tones of channels and tone pairs as the tone cells see them: the list value that picks an item
// of the tone list, the DTCS code as three octal digits, and typed tone text. Pure: the items of
// the CTCSS and DTCS lists come from the caller.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/RecordFields.h"

namespace ToneValue {
constexpr std::int32_t Off = 52;   // no tone
constexpr std::int32_t Dtcs = 53;  // a DTCS code
} // namespace ToneValue

// The CTCSS index when a CTCSS tone is on, else Off or Dtcs.
std::int32_t ToneListValue(const datTone& tone);
// Off switches the tone off (index 0); any other value below Off selects that CTCSS index.
datTone ToneOfListValue(std::int32_t value);

// The comma-separated items of an overlay line, each trimmed of spaces.
std::vector<std::string> CommaItems(const std::string& line);

// "023" for the code 0 * 64 + 2 * 8 + 3; nothing for text that is not three octal digits.
std::optional<std::uint16_t> DtcsCode(std::string_view digits);
std::string DtcsDigits(std::uint16_t code);
// "N" normal, "i" inverted.
char DtcsPolarityChar(const datTone& tone);
datTone DtcsTone(std::uint16_t code, bool inverted);

// Typed text, trimmed and upper-cased: three octal digits with an optional "N" or "I" select a
// DTCS code (when `allowedDtcs` is given, only one of its items); other text picks the first
// CTCSS item it begins when it begins exactly one, or several and is longer than one character.
std::optional<datTone> ParseTypedTone(std::string_view text, std::span<const std::string> ctcssItems,
                                      const std::vector<std::string>* allowedDtcs);
