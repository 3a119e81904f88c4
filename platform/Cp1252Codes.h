#pragma once
// The Windows-1252 code page as numbers: the character each byte stands for, and the byte of a
// character. Overlay and radio texts are these bytes; typed keys arrive as characters.
#include <cstdint>
#include <optional>

// The character of a byte; the five undefined bytes stand for their C1 control.
char16_t Cp1252Character(std::uint8_t byte);

// The byte of a character, or nothing when the code page has none.
std::optional<std::uint8_t> Cp1252Byte(char32_t character);
