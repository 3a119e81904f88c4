#pragma once
// Plain ASCII texts of the image, shown in the cell's own font rather than in segments.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct CellRequest;

// How a field stores its characters.
enum class AsciiForm {
    SpacePadded,  // characters outside 0x20-0x7E become spaces, the rest of the field spaces
    Zero,         // spaces and characters outside 0x21-0x7E become NUL, the rest of the field NUL
    ZeroLower,    // as Zero, after turning letters to lower case
};

// Stores `typed` into `field` in its form.
void StoreAsciiText(std::span<std::uint8_t> field, std::string_view typed, AsciiForm form);
// The field's text: space-padded fields without their trailing spaces, the others up to the
// first NUL, never past the field.
std::string AsciiFieldText(std::span<const std::uint8_t> field, AsciiForm form);

// The cell routine: typed text is stored, the text shown; Space and Backspace act as Enter, and
// Enter or a character opens the in-place editor (a character starts it). True when written.
bool EditAsciiText(CellRequest& request, std::span<std::uint8_t> field, AsciiForm form);
