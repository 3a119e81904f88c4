#pragma once
// Small scanners shared by the parts of the cell text parser. Overlay texts are single-byte
// Windows-1252, so every byte is one character.
#include <cstdint>
#include <string_view>

bool IsBlank(char c);
std::string_view SkipBlanks(std::string_view text);
std::string_view TrimBlanks(std::string_view text);
// A decimal number at the front of the text after blanks, with an optional sign, read up to
// the first non-digit; 0 when there is none. Values beyond 32 bits saturate.
std::int32_t ParseDecimal(std::string_view text);
// Position of the first `c` at or after `from` that is not escaped by a backslash (a backslash
// makes the next character ordinary), or npos.
std::size_t FindUnescaped(std::string_view text, char c, std::size_t from = 0);
