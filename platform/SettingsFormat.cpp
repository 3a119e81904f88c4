/*
 * Turns a SettingsTree into line-based text and back. FormatSettings writes a comment header, then
 * a bracketed line for each key followed by its name=typed-value lines, then the end marker.
 * ParseSettings first checks for the end marker, then splits the text into lines and passes them
 * in order to ParseLine. ParseLine tracks the current key, and the first bad line refuses the
 * whole text. Unescape reverses Escape on every text the formatter writes.
 */
#include "platform/SettingsFormat.h"

#include <charconv>
#include <cstdint>
#include <vector>

#include "base/HexDigit.h"

namespace {

constexpr std::string_view EndLine = "#end";
constexpr std::string_view HexDigits = "0123456789ABCDEF";

bool NeedsEscape(unsigned char c)
{
    // Escaping '%' keeps decoding unambiguous. Escaping '=' makes the first '=' of a line the
    // separator. Escaping '[' and '#' stops a value line from reading as a key line or a comment.
    return c < 0x20 || c == 0x7F || c == '%' || c == '=' || c == '[' || c == ']' || c == '#';
}

void AppendHexByte(std::string& out, unsigned char c)
{
    // The high nibble comes first: a newline (0x0A) becomes "0A", in upper case.
    out += HexDigits[c >> 4];
    out += HexDigits[c & 0x0F];
}

std::string Escape(std::string_view text)
{
    std::string out;
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (NeedsEscape(c)) {
            out += '%';
            AppendHexByte(out, c);
        } else {
            out += ch;
        }
    }
    return out;
}

std::optional<char> HexByte(char high, char low)
{
    int h = HexDigitValue(high);
    int l = HexDigitValue(low);
    if (h < 0 || l < 0)
        return std::nullopt;
    return static_cast<char>(h * 16 + l);
}

// Refuses a byte that should have been escaped, so that every accepted text is one the
// formatter could have written.
std::optional<std::string> Unescape(std::string_view text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            if (NeedsEscape(static_cast<unsigned char>(text[i])))
                return std::nullopt;
            out += text[i];
            continue;
        }
        // A '%' needs two more bytes after it, so "ab%4" is refused.
        if (i + 2 >= text.size())
            return std::nullopt;
        std::optional<char> byte = HexByte(text[i + 1], text[i + 2]);
        if (!byte)
            return std::nullopt;
        out += *byte;
        i += 2;
    }
    return out;
}

std::string FormatValue(const SettingsValue& value)
{
    switch (value.type) {
    case SettingsType::Integer:
        // to_string gives plain decimal with a '-' only for negatives, which is the form
        // ParseInteger accepts.
        return "int:" + std::to_string(value.integer);
    case SettingsType::String:
        return "str:" + Escape(value.bytes);
    case SettingsType::Binary: {
        std::string out = "bin:";
        for (char c : value.bytes)
            AppendHexByte(out, static_cast<unsigned char>(c));
        return out;
    }
    }
    return {};
}

std::optional<int32_t> ParseInteger(std::string_view text)
{
    // from_chars takes no '+' and no spaces, as wanted; it does take a lone '-' as nothing.
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

std::optional<std::string> ParseBinary(std::string_view text)
{
    if (text.size() % 2 != 0)
        return std::nullopt;
    std::string out;
    for (size_t i = 0; i < text.size(); i += 2) {
        std::optional<char> byte = HexByte(text[i], text[i + 1]);
        if (!byte)
            return std::nullopt;
        out += *byte;
    }
    return out;
}

std::optional<SettingsValue> ParseValue(std::string_view typed)
{
    // substr stops at the end of the text, so a text shorter than four bytes gives a tag that
    // matches none of the three and an empty payload.
    std::string_view tag = typed.substr(0, 4);
    std::string_view payload = typed.substr(tag.size());
    if (tag == "int:") {
        if (auto value = ParseInteger(payload))
            return SettingsValue::MakeInteger(*value);
    } else if (tag == "str:") {
        if (auto text = Unescape(payload))
            return SettingsValue::MakeString(std::move(*text));
    } else if (tag == "bin:") {
        if (auto data = ParseBinary(payload))
            return SettingsValue::MakeBinary(std::move(*data));
    }
    return std::nullopt;
}

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A file that went through an editor of another platform may end its lines with CR LF.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        // With no newline left, the rest of the text is the last line and the loop ends: "a\r\nb"
        // gives "a" and "b".
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

// One line into the tree; false when the line is damaged.
bool ParseLine(std::string_view line, std::optional<std::string>& key, SettingsTree& tree)
{
    // Names escape '#', so only comment lines start with it; a "#end" before the last line is
    // treated as just a comment.
    if (line.empty() || line.front() == '#')
        return true;
    if (line.front() == '[') {
        if (line.back() != ']' || line.size() < 2)
            return false;
        // A key line with a bad escape clears the current key and fails the line.
        key = Unescape(line.substr(1, line.size() - 2));
        if (key)
            tree.CreateKey(*key);
        return key.has_value();
    }
    size_t equals = line.find('=');
    // A value line before any key line counts as damage.
    if (!key || equals == std::string_view::npos)
        return false;
    std::optional<std::string> name = Unescape(line.substr(0, equals));
    std::optional<SettingsValue> value = ParseValue(line.substr(equals + 1));
    if (!name || !value)
        return false;
    // A later line with the same name, in any case, replaces the earlier value.
    tree.Set(*key, *name, std::move(*value));
    return true;
}

} // namespace

std::string FormatSettings(const SettingsTree& tree)
{
    // The header starts with '#', so ParseLine skips it when reading.
    std::string out = "# Per-user settings. Typed values: int:, str:, bin:. Escapes: %HH.\n";
    for (const auto& [path, values] : tree.AllKeys()) {
        out += '[' + Escape(path) + "]\n";
        for (const auto& [name, value] : values)
            out += Escape(name) + '=' + FormatValue(value) + '\n';
    }
    out += EndLine;
    out += '\n';
    return out;
}

std::optional<SettingsTree> ParseSettings(std::string_view text)
{
    std::vector<std::string_view> lines = SplitLines(text);
    // Empty lines after the marker, as in "#end\n\n", do not make the text count as cut short.
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    if (lines.empty() || lines.back() != EndLine)
        return std::nullopt;
    lines.pop_back();

    SettingsTree tree;
    std::optional<std::string> key; // no key before the first key line
    for (std::string_view line : lines)
        if (!ParseLine(line, key, tree))
            return std::nullopt;
    return tree;
}
