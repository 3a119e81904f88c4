/*
 * Converts between Windows-1252 bytes and Unicode with one 32-entry table for 0x80 ... 0x9F; every
 * other byte is the character of the same number. The five undefined bytes map to the character of
 * their own number in both directions, so every byte survives a round trip. Cp1252ToUtf8 encodes
 * each character in at most three UTF-8 bytes, and Utf8ToCp1252 decodes with NextUtf8 and writes
 * "?" for anything it cannot map.
 */
#include "platform/Cp1252Codes.h"

namespace {

constexpr std::uint8_t FirstDiffering = 0x80;
constexpr std::uint8_t FirstLatin1 = 0xA0;

// 0x80..0x9F differ from Latin-1; 0 marks the five undefined codes.
constexpr char16_t High[FirstLatin1 - FirstDiffering] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

} // namespace

char16_t Cp1252Character(std::uint8_t byte)
{
    // A 0 entry marks an undefined code, which falls through to the byte's own number.
    if (byte >= FirstDiffering && byte < FirstLatin1 && High[byte - FirstDiffering] != 0)
        return High[byte - FirstDiffering];
    return byte;
}

std::optional<std::uint8_t> Cp1252Byte(char32_t character)
{
    // Characters 0x80 ... 0x9F are not taken directly; they only match through the table search
    // below.
    if (character < FirstDiffering || (character >= FirstLatin1 && character <= 0xFF))
        return static_cast<std::uint8_t>(character);
    for (int i = 0; i < FirstLatin1 - FirstDiffering; ++i) {
        // This keeps undefined bytes round-tripping, while a C1 control at a defined position
        // finds no byte.
        const bool undefinedKept = High[i] == 0 && character == static_cast<char32_t>(FirstDiffering + i);
        if (High[i] == character || undefinedKept)
            return static_cast<std::uint8_t>(FirstDiffering + i);
    }
    return std::nullopt;
}

std::string Cp1252ToUtf8(std::string_view text)
{
    std::string utf8;
    utf8.reserve(text.size());
    for (const char byte : text) {
        // Converting to uint8_t first keeps bytes above 0x7F from being sign-extended.
        const char16_t c = Cp1252Character(static_cast<std::uint8_t>(byte));
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else if (c < 0x800) {
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            utf8 += static_cast<char>(0xE0 | (c >> 12));
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

namespace {

// The character starting at `at` and the bytes it takes; nothing for a malformed sequence.
std::optional<char32_t> NextUtf8(std::string_view text, std::size_t& at)
{
    // The caller must have `at < text.size()`; `at` moves past the lead even on failure, so the
    // caller's loop always advances.
    const auto lead = static_cast<std::uint8_t>(text[at++]);
    if (lead < 0x80)
        return lead;
    // A continuation byte (0x80 ... 0xBF) as the lead gives -1 and is refused.
    const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    // A sequence cut off by the end of the text is refused before any byte past it is read.
    if (more < 0 || lead > 0xF4 || at + static_cast<std::size_t>(more) > text.size())
        return std::nullopt;
    // The lead keeps 5, 4 or 3 payload bits for 1, 2 or 3 following bytes.
    char32_t c = lead & (0x3F >> more);
    for (int i = 0; i < more; ++i) {
        const auto next = static_cast<std::uint8_t>(text[at]);
        // A bad follow byte is left unconsumed: 0xE2 then "A" gives one "?" and then "A".
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        // For 0xC3 0xA9: 0x03 << 6 | 0x29 = 0xE9.
        c = c << 6 | (next & 0x3F);
        ++at;
    }
    return c;
}

} // namespace

std::string Utf8ToCp1252(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<char32_t> c = NextUtf8(text, at);
        // Each failed decode writes one "?", and so does each character without a byte.
        const std::optional<std::uint8_t> byte = c ? Cp1252Byte(*c) : std::nullopt;
        bytes += static_cast<char>(byte ? *byte : '?');
    }
    return bytes;
}
