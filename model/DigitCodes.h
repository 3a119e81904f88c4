#pragma once
// Signalling codes as strings of 4-bit digits: DTMF codes with a digit count, and 5-tone codes
// ended by the digit 15 with their long-tone flags.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

constexpr int DtmfMaxDigits = 24;
constexpr int FiveToneMaxDigits = 7;
constexpr int FiveToneBytes = 4;
constexpr std::uint8_t CodeEnd = 15;  // ends a 5-tone code and fills the unused positions

// Digit values of typed DTMF text: at most 24 of "0-9 A-F * #".
std::vector<std::uint8_t> DtmfDigits(std::string_view text);
// The first `count` digits (at most 24) in "0123456789ABCD*#".
std::string DtmfText(std::span<const std::uint8_t> digits, int count);

// Digit n into nibble n of `bytes` (high nibble first); every other nibble becomes 0.
void PackNibbles(std::span<const std::uint8_t> digits, std::span<std::uint8_t> bytes);
// Nibble n of `bytes`.
std::uint8_t NibbleAt(std::span<const std::uint8_t> bytes, int n);

struct FiveToneCode {
    std::array<std::uint8_t, FiveToneBytes> bytes{};
    std::uint8_t longTones = 0;  // bit 7 for the first position, halving per position
};

// Typed text of a receive code ("+" marks a long tone) or a transmit code; "*" and "G" give
// the repeat digit, "F" ends the code, digits past the seventh are dropped.
FiveToneCode FiveToneFromText(std::string_view text, std::uint8_t repeatDigit, bool receive);
// Whether typed text holds any character of a receive or transmit code ("F" included).
bool NamesFiveToneCode(std::string_view text, bool receive);
// Digits before the first 15, never more than seven.
int FiveToneDigitCount(const FiveToneCode& code);
std::string FiveToneText(const FiveToneCode& code, std::uint8_t repeatDigit);
