#pragma once
// Which segments show a radio character: a built-in table for the printable codes, the user's
// own patterns for codes 0x10-0x1F, and the decimal point for bytes with bit 7 set.
#include <array>
#include <cstdint>
#include <span>

// Bytes of the radio's character set.
namespace RadioChar {
constexpr std::uint8_t FirstUser = 0x10;    // user characters 0x10-0x1F
constexpr std::uint8_t LastUser = 0x1F;
constexpr std::uint8_t FirstPrintable = 0x20;
constexpr std::uint8_t LastPrintable = 0x7E;
constexpr std::uint8_t FullStop = 0x2E;
constexpr std::uint8_t PointFlag = 0x80;    // the character followed by the display's point
constexpr std::uint8_t PointAlone = 0xA0;   // a point on an empty position
} // namespace RadioChar

// The user characters' patterns as the image holds them: 16 big-endian words.
constexpr std::size_t UserPatternBytes = 32;
using UserPatterns = std::array<std::uint8_t, UserPatternBytes>;

// The pattern bit the font reserves for the display's decimal point.
constexpr std::uint16_t DecimalPointBit = 0x4000;

std::uint16_t CharacterPattern(std::uint8_t byte, std::span<const std::uint8_t, UserPatternBytes> user);
