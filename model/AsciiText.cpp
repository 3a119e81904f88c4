/*
 * Stores typed text into fixed-size ASCII fields of the image and reads it back for display.
 * StoreAsciiText first fills the whole field with the form's padding, then writes at most the
 * field's length of characters, so longer text is cut. EditAsciiText stores typed or popup input
 * and always refreshes the shown text. It then handles a key that may open the in-place editor.
 */
#include "model/AsciiText.h"

#include <algorithm>
#include <cctype>

#include "model/CellRequest.h"
#include "model/CellValue.h"
#include "model/RadioText.h"

namespace {

constexpr char FirstPrintable = 0x20;
constexpr char LastPrintable = 0x7E;

bool Printable(char c) { return c >= FirstPrintable && c <= LastPrintable; }

std::uint8_t Stored(char c, AsciiForm form)
{
    if (form == AsciiForm::SpacePadded)
        return static_cast<std::uint8_t>(Printable(c) ? c : ' ');
    if (form == AsciiForm::ZeroLower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Zero forms keep only 0x21-0x7E, so a space inside the text becomes NUL and ends the text
    // that AsciiFieldText reads back.
    return static_cast<std::uint8_t>(Printable(c) && c != ' ' ? c : 0);
}

void TakeAsciiKey(CellRequest& request)
{
    // A key is taken only when no input arrived in this same request.
    if (!request.Interactive() || request.capsule.inputKind != CellInput::None)
        return;
    const std::int32_t key = request.key;
    if (key == CellKey::Enter || key == CellKey::Space || key == CellKey::Backspace) {
        request.result = OpenInPlaceEditor(request);
    } else if (CellKey::IsPrintable(key)) {
        // A printable key starts the editor with that character as its text and the caret after
        // it.
        request.capsule.text = std::string(1, static_cast<char>(key));
        request.capsule.caretStart = 1;
        request.capsule.caretLength = 0;
        request.result = CellResult::OpenEditor;
    }
}

} // namespace

void StoreAsciiText(std::span<std::uint8_t> field, std::string_view typed, AsciiForm form)
{
    const std::uint8_t padding = form == AsciiForm::SpacePadded ? ' ' : 0;
    std::fill(field.begin(), field.end(), padding);
    const std::size_t count = std::min(field.size(), typed.size());
    for (std::size_t i = 0; i < count; ++i)
        field[i] = Stored(typed[i], form);
}

std::string AsciiFieldText(std::span<const std::uint8_t> field, AsciiForm form)
{
    std::string text(FieldText(field));
    if (form == AsciiForm::SpacePadded)
        text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

bool EditAsciiText(CellRequest& request, std::span<std::uint8_t> field, AsciiForm form)
{
    const std::int32_t kind = request.capsule.inputKind;
    const bool changed = kind == CellInput::Typed || kind == CellInput::Popup;
    if (changed)
        StoreAsciiText(field, request.capsule.input, form);
    request.capsule.text = AsciiFieldText(field, form);
    TakeAsciiKey(request);
    return changed;
}
