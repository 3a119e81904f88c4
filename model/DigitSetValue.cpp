/*
 * Turns a digit set into text and back. Position 0 is digit shape_.first and sits in the highest
 * of Count() bits. DigitChar maps a position to its character and BitOf maps a character back to
 * its bit. Format, OpenEditor, Parse and RunDigitSet all go through these two, so they agree on
 * which character belongs to which bit.
 */
#include "model/DigitSetValue.h"

#include <cctype>

#include "model/CellEvents.h"
#include "model/CellRequest.h"
#include "model/FlagBitsRequest.h"

namespace {
constexpr char Unset = '_';
constexpr int Decimal = 10;
} // namespace

char DigitSetValue::DigitChar(int position) const
{
    // For example, with first 1, last 10 and TenthAsZero, position 9 is digit 10 and shows as "0".
    // With Letters the same digit shows as "A", and digit 11 as "B".
    const int digit = shape_.first + position;
    if (digit < Decimal)
        return static_cast<char>('0' + digit);
    if (digit == Decimal && shape_.style == DigitSetStyle::TenthAsZero)
        return '0';
    return static_cast<char>('A' + digit - Decimal);
}

std::int32_t DigitSetValue::BitOf(char c) const
{
    // Uppercasing lets "a" match "A". With 10 digits starting at 1, "1" is position 0 and gives
    // bit 1 << 9.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (int position = 0; position < Count(); ++position)
        if (DigitChar(position) == upper)
            return 1 << (Count() - 1 - position);
    return 0;
}

std::string DigitSetValue::Format(CellRequest&, std::int32_t value)
{
    std::string text;
    for (int position = 0; position < Count(); ++position)
        text += value & (1 << (Count() - 1 - position)) ? DigitChar(position) : Unset;
    return text;
}

std::int32_t DigitSetValue::Step(CellRequest&, std::int32_t value, int direction)
{
    // All is the mask of every digit, 15 for four digits. Bits above the mask are ignored by both
    // branches.
    const std::int32_t all = (1 << Count()) - 1;
    if (direction > 0)
        return (value & all) == 0 ? all : 0;
    // Any direction that is not positive inverts, 0 included.
    return ~value & all;
}

int DigitSetValue::OpenEditor(CellRequest& request, std::int32_t value)
{
    std::string digits;
    for (int position = 0; position < Count(); ++position)
        digits += DigitChar(position);
    return OpenFlagBitsPopup(request, digits, value);
}

// The digits named become the set; an entry that names none (a digit beyond the set, a slip of
// the finger) would otherwise clear every digit, so it leaves the set as it was.
bool DigitSetValue::Parse(CellRequest&, const std::string& text, std::int32_t& value)
{
    std::int32_t named = 0;
    // Characters that name no digit add nothing and repeated ones set the same bit, so "13x" names
    // just digits 1 and 3.
    for (const char c : text)
        named |= BitOf(c);
    if (named == 0)
        return false;
    value = named;
    return true;
}

bool DigitSetValue::BeginsValue(std::int32_t key) const
{
    // Any hex digit starts an entry, even one outside this set.
    return std::isxdigit(key) != 0;
}

void RunDigitSet(CellRequest& request, DigitSetValue& value)
{
    const std::int32_t key = request.key;
    // Only a plain printable keypress other than Space can toggle. Typed text, popup answers,
    // Space and keys that name no digit go to the value protocol.
    const std::int32_t bit = request.Interactive() && request.capsule.inputKind == CellInput::None &&
                                     CellKey::IsPrintable(key) && key != CellKey::Space
                                 ? value.BitOf(static_cast<char>(key))
                                 : 0;
    if (bit == 0) {
        RunValueProtocol(request, value);
        return;
    }
    // XOR flips only the named bit. The text is then formatted from a fresh Read, so the cell
    // shows what was stored.
    const std::int32_t toggled = value.Read(request) ^ bit;
    value.Write(request, toggled);
    NotifyChannelViews(request, ChannelChange::Value);
    request.capsule.text = value.Format(request, value.Read(request));
}
