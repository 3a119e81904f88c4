/*
 * Converts typed signalling text to 4-bit digit values and back. DTMF codes stay a plain vector of
 * at most 24 digits, shown through DtmfAlphabet. 5-tone codes are packed two digits a byte, high
 * nibble first, with unused positions set to CodeEnd and a long-tone bitmask kept beside them.
 * FiveToneFromText fills in that end digit before PackNibbles, so FiveToneDigitCount and
 * FiveToneText can read back up to the first 15.
 */
#include "model/DigitCodes.h"

#include <algorithm>

#include "model/NumberEditors.h"

namespace {

constexpr char DtmfAlphabet[] = "0123456789ABCD*#";
constexpr char FiveToneAlphabet[] = "0123456789ABCDE*";
constexpr std::uint8_t DtmfStar = 14;
constexpr std::uint8_t DtmfHash = 15;
constexpr std::uint8_t FirstLongToneBit = 0x80;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

std::vector<std::uint8_t> DtmfDigits(std::string_view text)
{
    std::vector<std::uint8_t> digits;
    // Characters that are neither hex digits nor "*" or "#" are skipped and do not count towards
    // the 24. A typed "E" or "F" gives 14 or 15, the same values as "*" and "#".
    for (const char c : text) {
        if (digits.size() == DtmfMaxDigits)
            break;
        if (c == '*')
            digits.push_back(DtmfStar);
        else if (c == '#')
            digits.push_back(DtmfHash);
        else if (HexDigitValue(c) >= 0)
            digits.push_back(static_cast<std::uint8_t>(HexDigitValue(c)));
    }
    return digits;
}

std::string DtmfText(std::span<const std::uint8_t> digits, int count)
{
    std::string text;
    // For example, a count of 30 over 10 digits shows 10, and a negative count shows nothing.
    const int shown = std::clamp(count, 0, std::min(DtmfMaxDigits, static_cast<int>(digits.size())));
    for (int i = 0; i < shown; ++i)
        text += DtmfAlphabet[digits[static_cast<std::size_t>(i)] & 0xF];
    return text;
}

void PackNibbles(std::span<const std::uint8_t> digits, std::span<std::uint8_t> bytes)
{
    // The bytes are cleared first because the digits are ORed in, and positions with no digit must
    // read 0.
    std::fill(bytes.begin(), bytes.end(), std::uint8_t{0});
    const std::size_t fitting = std::min(digits.size(), bytes.size() * 2);
    for (std::size_t n = 0; n < fitting; ++n) {
        // Even positions take the high nibble, so digits {1,2,3} pack to 0x12, 0x30.
        const unsigned shift = n % 2 == 0 ? 4 : 0;
        bytes[n / 2] = static_cast<std::uint8_t>(bytes[n / 2] | (digits[n] & 0xF) << shift);
    }
}

std::uint8_t NibbleAt(std::span<const std::uint8_t> bytes, int n)
{
    const std::uint8_t byte = bytes[static_cast<std::size_t>(n / 2)];
    // Byte n / 2 holds the digit, in its high nibble when n is even.
    return n % 2 == 0 ? byte >> 4 : byte & 0xF;
}

FiveToneCode FiveToneFromText(std::string_view text, std::uint8_t repeatDigit, bool receive)
{
    std::vector<std::uint8_t> digits;
    FiveToneCode code;
    for (const char typed : text) {
        const char c = Upper(typed);
        // Characters are uppercased first, so "f" also ends the code and "a" to "e" are taken as
        // digits.
        if (c == 'F' || digits.size() == FiveToneMaxDigits)
            break;
        if (c == '*' || c == 'G') {
            digits.push_back(repeatDigit);
        } else if (c == '+' && receive) {
            // The long tone stores a 0 placeholder and flags its position: in "12+" it is position
            // 2, so bit 0x80 >> 2 = 0x20 is set. In a transmit code "+" is ignored.
            code.longTones |= static_cast<std::uint8_t>(FirstLongToneBit >> digits.size());
            digits.push_back(0);
        } else if (IsDigit(c) || (c >= 'A' && c <= 'E')) {
            digits.push_back(static_cast<std::uint8_t>(HexDigitValue(c)));
        }
    }
    // There are at most seven digits and eight nibbles, so at least one 15 always ends the code.
    // For example, "123" packs to 0x12, 0x3F, 0xFF, 0xFF.
    digits.resize(FiveToneBytes * 2, CodeEnd);
    PackNibbles(digits, code.bytes);
    return code;
}

bool NamesFiveToneCode(std::string_view text, bool receive)
{
    // One matching character is enough. "F" and "G" count, although "F" alone gives an empty code.
    return std::any_of(text.begin(), text.end(), [receive](char typed) {
        const char c = Upper(typed);
        return IsDigit(c) || (c >= 'A' && c <= 'G') || c == '*' || (c == '+' && receive);
    });
}

int FiveToneDigitCount(const FiveToneCode& code)
{
    int count = 0;
    while (count < FiveToneMaxDigits && NibbleAt(code.bytes, count) != CodeEnd)
        ++count;
    return count;
}

std::string FiveToneText(const FiveToneCode& code, std::uint8_t repeatDigit)
{
    std::string text;
    for (int n = 0; n < FiveToneDigitCount(code); ++n) {
        const std::uint8_t digit = NibbleAt(code.bytes, n);
        // The long-tone flag is tested first, so its 0 placeholder shows as "+". Any digit equal
        // to repeatDigit shows as "*", even when it was typed as a digit.
        if (code.longTones & (FirstLongToneBit >> n))
            text += '+';
        else if (digit == repeatDigit)
            text += '*';
        else
            text += FiveToneAlphabet[digit];
    }
    return text;
}
