/*
 * Converts between the radio's display bytes and an editable string in both directions, at most
 * 255 characters each way; FieldText cuts a fixed field at its first NUL.
 */
#include "model/RadioText.h"

#include <algorithm>

#include "cells/SegmentPattern.h"
#include "model/NumberEditors.h"

namespace {

constexpr std::size_t MaxConverted = 255;
constexpr char HexDigits[] = "0123456789ABCDEF";

bool IsPrintable(std::uint8_t byte)
{
    return byte >= RadioChar::FirstPrintable && byte <= RadioChar::LastPrintable;
}

// Bytes that only an escape can carry.
bool NeedsEscape(std::uint8_t byte)
{
    return (byte >= RadioChar::FirstUser && byte <= RadioChar::LastUser) || byte > RadioChar::LastPrintable;
}

// A typed "." is the display's point, so the period character itself, with or without a point,
// travels escaped to come back as it was.
bool IsPeriod(std::uint8_t byte)
{
    return (byte & ~RadioChar::PointFlag) == '.';
}

} // namespace

std::string RadioTextToEditable(std::span<const std::uint8_t> bytes)
{
    std::string text;
    for (const std::uint8_t byte : bytes.first(std::min(bytes.size(), MaxConverted))) {
        // Doubling keeps a literal percent apart from the start of an escape.
        if (byte == '%') {
            text += "%%";
        } else if (IsPrintable(byte) && !IsPeriod(byte)) {
            text += static_cast<char>(byte);
        } else if (const std::uint8_t low = byte & ~RadioChar::PointFlag;
                   byte & RadioChar::PointFlag && !IsPeriod(byte) && (IsPrintable(low) || low == 0)) {
            text += low == 0 ? ' ' : static_cast<char>(low);
            text += '.';
        } else if (NeedsEscape(byte) || IsPeriod(byte)) {
            text += '%';
            text += HexDigits[byte >> 4];
            text += HexDigits[byte & 0xF];
        } else {
            // A byte with no editable form, neither printable nor escapable, ends the text there.
            break;
        }
    }
    return text;
}

std::vector<std::uint8_t> RadioTextFromEditable(std::string_view text)
{
    text = text.substr(0, std::min(text.size(), MaxConverted));
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<std::uint8_t>(text[i]);
        if (c == '%' && i + 1 < text.size() && text[i + 1] == '%') {
            bytes.push_back('%');
            ++i;
        } else if (c == '%' && i + 2 < text.size() && HexDigitValue(text[i + 1]) >= 0 && HexDigitValue(text[i + 2]) >= 0) {
            const auto escaped = static_cast<std::uint8_t>(HexDigitValue(text[i + 1]) << 4 | HexDigitValue(text[i + 2]));
            if (NeedsEscape(escaped) || IsPrintable(escaped)) {
                bytes.push_back(escaped);
                i += 2;
            } else {
                bytes.push_back('%');
            }
        } else if (c == '.') {
            // A "." not after a printable character becomes the display point alone.
            bytes.push_back(RadioChar::PointAlone);
        } else if (IsPrintable(c) && i + 1 < text.size() && text[i + 1] == '.') {
            bytes.push_back(c | RadioChar::PointFlag);
            ++i;
        } else {
            // Bytes above the printable range pass through unchanged; control characters become
            // spaces.
            bytes.push_back(IsPrintable(c) || c > RadioChar::LastPrintable ? c : ' ');
        }
    }
    return bytes;
}

std::string_view FieldText(std::span<const std::uint8_t> field)
{
    // Without a NUL the whole field is the text.
    const auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
    return {reinterpret_cast<const char*>(field.data()), static_cast<std::size_t>(end - field.begin())};
}
