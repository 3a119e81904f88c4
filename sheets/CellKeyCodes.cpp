/*
 * Maps typed characters and function-key numbers to the integer codes that cells receive; Enter
 * and Backspace are let through before the code page and printable checks.
 */
#include "sheets/CellKeyCodes.h"

#include "model/cmcCellCapsule.h"
#include "platform/Cp1252Codes.h"

namespace CellKeyCodes {

namespace {

constexpr std::int32_t VirtualKeyF1 = 0x70;
constexpr int KeyShift = 8;

} // namespace

std::optional<std::int32_t> CharacterKey(char32_t character)
{
    if (character == CellKey::Enter || character == CellKey::Backspace)
        return static_cast<std::int32_t>(character);
    const auto byte = Cp1252Byte(character);
    if (!byte || !CellKey::IsPrintable(*byte))
        return std::nullopt;
    return *byte;
}

std::optional<std::int32_t> FunctionKey(int number)
{
    if (number < 1 || number > FunctionKeys)
        return std::nullopt;
    // For example, F3 gives (0x70 + 2) << 8 = 0x7200.
    return (VirtualKeyF1 + number - 1) << KeyShift;
}

} // namespace CellKeyCodes
