/*
 * Parses shortcut texts such as "ctrl+shift+f5" into modifier flags and one key name, and writes
 * them back in a fixed portable spelling. The text is trimmed and split on "+"; every part but the
 * last must be a modifier, and KeyName maps the last part. Any unknown part makes the whole text
 * fail. PortableText always puts the modifiers in the order Ctrl, Alt, Shift.
 */
#include "sheets/MenuShortcut.h"

#include <array>
#include <cctype>
#include <utility>
#include <vector>

namespace {

// Key names of shortcut texts and the portable spelling of each.
constexpr std::array<std::pair<std::string_view, std::string_view>, 23> KeyNames{{
    {"enter", "Return"},  {"return", "Return"},    {"del", "Del"},        {"delete", "Del"},
    {"ins", "Ins"},       {"insert", "Ins"},       {"esc", "Esc"},        {"escape", "Esc"},
    {"pgup", "PgUp"},     {"pageup", "PgUp"},      {"pgdn", "PgDown"},    {"pgdown", "PgDown"},
    {"pagedown", "PgDown"}, {"bksp", "Backspace"}, {"backspace", "Backspace"}, {"space", "Space"},
    {"tab", "Tab"},       {"home", "Home"},        {"end", "End"},        {"up", "Up"},
    {"down", "Down"},     {"left", "Left"},        {"right", "Right"},
}};

// Lowercases byte by byte through unsigned char, so bytes above 127 do not reach tolower as
// negative values.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool IsFunctionKey(const std::string& lower)
{
    // Accepts "f" followed by one or two digits with a value of 1 to 24, so "f0", "f25" and "f012"
    // all fail.
    if (lower.size() < 2 || lower.size() > 3 || lower[0] != 'f')
        return false;
    for (std::size_t i = 1; i < lower.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(lower[i])))
            return false;
    const int number = std::stoi(lower.substr(1));
    return number >= 1 && number <= 24;
}

std::optional<std::string> KeyName(std::string_view part)
{
    if (part.size() == 1) {
        const auto c = static_cast<unsigned char>(part[0]);
        // A single-character key must be printable and not a space. It is upper-cased, so "a"
        // becomes "A", while "+" stays "+".
        if (!std::isgraph(c))
            return std::nullopt;
        return std::string(1, static_cast<char>(std::toupper(c)));
    }
    const std::string lower = Lower(part);
    // Several names map to one spelling, so "pgdn", "pgdown" and "pagedown" all give "PgDown".
    for (const auto& [name, portable] : KeyNames)
        if (lower == name)
            return std::string(portable);
    if (IsFunctionKey(lower))
        return "F" + lower.substr(1);
    return std::nullopt;
}

bool ApplyModifier(std::string_view part, ShortcutParts& parts)
{
    const std::string lower = Lower(part);
    // Modifiers compare case-insensitively, and "control" is accepted as well as "ctrl".
    if (lower == "ctrl" || lower == "control")
        parts.ctrl = true;
    else if (lower == "shift")
        parts.shift = true;
    else if (lower == "alt")
        parts.alt = true;
    else
        return false;
    return true;
}

// "+" joins the parts; a "+" at the very end is the plus key itself ("Ctrl++").
std::vector<std::string_view> SplitParts(std::string_view text)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t plus = text.find('+', start);
        // In "Ctrl++", the first "+" ends "Ctrl" and start moves to 5. The "+" found there is the
        // last character, so it becomes the key.
        if (plus == start && plus + 1 == text.size())
            plus = std::string_view::npos; // the last part is "+"
        if (plus == std::string_view::npos) {
            parts.push_back(text.substr(start));
            break;
        }
        parts.push_back(text.substr(start, plus - start));
        start = plus + 1;
    }
    return parts;
}

std::string_view Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    // Only spaces and tabs are stripped. An all-blank text gives an empty view and then no parts.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

std::string ShortcutParts::PortableText() const
{
    std::string text;
    if (ctrl)
        text += "Ctrl+";
    if (alt)
        text += "Alt+";
    if (shift)
        text += "Shift+";
    // For example, "shift+ctrl+a" comes out as "Ctrl+Shift+A".
    return text + key;
}

std::optional<ShortcutParts> ParseShortcutText(std::string_view text)
{
    const std::vector<std::string_view> parts = SplitParts(Trim(text));
    if (parts.empty())
        return std::nullopt;
    ShortcutParts shortcut;
    // Every part before the last must be a modifier. A modifier used as the last part, as in
    // "Ctrl+Shift", fails in KeyName.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i)
        if (!ApplyModifier(Trim(parts[i]), shortcut))
            return std::nullopt;
    const std::string_view last = parts.back().size() == 1 ? parts.back() : Trim(parts.back());
    std::optional<std::string> key = KeyName(last);
    if (!key)
        return std::nullopt;
    // Only the key name is kept; the original spelling of the text is not stored.
    shortcut.key = *key;
    return shortcut;
}
