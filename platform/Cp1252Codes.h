#pragma once
// The Windows-1252 code page as numbers: the character each byte stands for, and the byte of a
// character. Overlay and radio texts are these bytes; typed keys arrive as characters.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The character of a byte; the five undefined bytes stand for their C1 control.
char16_t Cp1252Character(std::uint8_t byte);

// The byte of a character, or nothing when the code page has none.
std::optional<std::uint8_t> Cp1252Byte(char32_t character);

// The text in UTF-8, for terminals and files that read it so.
std::string Cp1252ToUtf8(std::string_view text);
// UTF-8 text (a file name of the file system) in the code page, for overlay texts that name it;
// a character the code page lacks, or a byte that is no UTF-8, becomes "?".
std::string Utf8ToCp1252(std::string_view text);
