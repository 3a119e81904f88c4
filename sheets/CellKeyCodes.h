#pragma once
// The key codes a sheet sends to its cells: typed characters as their Windows-1252 code (Enter
// and Backspace among them), and the function keys and arrows as key numbers shifted left by 8.
#include <cstdint>
#include <optional>

namespace CellKeyCodes {

constexpr int FunctionKeys = 12;

// The code of a typed character: Enter 13, Backspace 8, or a printable Windows-1252 character
// 32 to 255; nothing for control characters and characters the code page lacks.
std::optional<std::int32_t> CharacterKey(char32_t character);

// F1 ... F12 as 0x7000 ... 0x7B00; nothing for other numbers.
std::optional<std::int32_t> FunctionKey(int number);

} // namespace CellKeyCodes
