#pragma once
// The radio's display characters and their editable form. A byte is a printable ASCII
// character, a user character (0x10-0x1F), or a character followed by the display's decimal
// point (bit 7 set); other bytes travel as "%XX" escapes, "%" itself as "%%".
#include <cstdint>
#include <string>
#include <span>
#include <string_view>
#include <vector>

// The editable form of `bytes`, stopping at the first byte that has none.
std::string RadioTextToEditable(std::span<const std::uint8_t> bytes);

// The bytes of an editable text; characters that have no byte become spaces.
std::vector<std::uint8_t> RadioTextFromEditable(std::string_view text);

// The text of a field: up to its first NUL, never past the field.
std::string_view FieldText(std::span<const std::uint8_t> field);
