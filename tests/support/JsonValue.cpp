/*
 * Parses JSON by recursive descent over a borrowed string, keeping one read position. Value looks
 * at the next character and hands off to Object, Array, String or Number, and the first three call
 * Value again for their contents. A failure anywhere returns nothing, and Document turns that into
 * nothing for the whole text. Document also requires that only white space follows the value.
 */
#include "support/JsonValue.h"

#include <cstdlib>
#include <cstring>

namespace {

class JsonReader {
public:
    // The reader holds a reference to the text, so the text must outlive the reader. ParseJson
    // keeps its reader to one expression.
    explicit JsonReader(const std::string& text) : text_(text) {}

    std::optional<JsonValue> Document()
    {
        std::optional<JsonValue> value = Value();
        SkipSpace();
        // Rejects trailing content, so "1 2" and "{}x" fail.
        if (!value || at_ != text_.size())
            return std::nullopt;
        return value;
    }

private:
    void SkipSpace()
    {
        // strchr also matches the string's terminator, so the '\0' check stops NUL bytes from
        // counting as white space.
        while (at_ < text_.size() && std::strchr(" \t\r\n", text_[at_]) && text_[at_] != '\0')
            ++at_;
    }

    bool Take(char c)
    {
        SkipSpace();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    bool TakeWord(const char* word)
    {
        const size_t length = std::strlen(word);
        // Matches the exact letters only, so "nullx" passes here. The caller then fails on the 'x'
        // that is left over.
        if (text_.compare(at_, length, word) != 0)
            return false;
        at_ += length;
        return true;
    }

    std::optional<JsonValue> Value()
    {
        SkipSpace();
        if (at_ >= text_.size())
            return std::nullopt;
        // Starts as Kind::Null, which is exactly what the "null" branch returns.
        JsonValue value;
        const char c = text_[at_];
        if (c == '{')
            return Object();
        if (c == '[')
            return Array();
        if (c == '"') {
            std::optional<std::string> text = String();
            if (!text)
                return std::nullopt;
            value.kind = JsonValue::Kind::String;
            value.text = *text;
            return value;
        }
        if (TakeWord("null"))
            return value;
        for (const bool literal : {true, false}) {
            if (TakeWord(literal ? "true" : "false")) {
                value.kind = JsonValue::Kind::Bool;
                value.boolean = literal;
                return value;
            }
        }
        // Anything that is not a literal goes to Number, which also rejects stray characters such
        // as '}' after a trailing comma.
        return Number();
    }

    std::optional<JsonValue> Object()
    {
        JsonValue value;
        value.kind = JsonValue::Kind::Object;
        // Skips the '{' that Value has already seen.
        ++at_;
        if (Take('}'))
            return value;
        do {
            // Fields are kept in text order, and a repeated name adds a second field. Find returns
            // the first one.
            SkipSpace();
            std::optional<std::string> name = String();
            // After a trailing comma, String sees '}' and fails, so "{\"a\":1,}" is rejected.
            if (!name || !Take(':'))
                return std::nullopt;
            std::optional<JsonValue> member = Value();
            if (!member)
                return std::nullopt;
            value.members.emplace_back(*name, *member);
        } while (Take(','));
        if (!Take('}'))
            return std::nullopt;
        return value;
    }

    std::optional<JsonValue> Array()
    {
        JsonValue value;
        value.kind = JsonValue::Kind::Array;
        ++at_;
        if (Take(']'))
            return value;
        do {
            std::optional<JsonValue> item = Value();
            if (!item)
                return std::nullopt;
            value.items.push_back(*item);
        } while (Take(','));
        if (!Take(']'))
            return std::nullopt;
        return value;
    }

    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
    std::optional<JsonValue> Number()
    {
        const size_t start = at_;
        const auto digits = [this] {
            const size_t from = at_;
            while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9')
                ++at_;
            return at_ - from;
        };
        if (at_ < text_.size() && text_[at_] == '-')
            ++at_;
        const size_t integer = at_;
        // A leading zero must stand alone: "0" and "-0.5" pass, "01" fails. The check on
        // text_[integer] runs only once at least one digit was read.
        if (digits() == 0 || (text_[integer] == '0' && at_ - integer > 1))
            return std::nullopt;
        if (at_ < text_.size() && text_[at_] == '.') {
            ++at_;
            if (digits() == 0)
                return std::nullopt;
        }
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-'))
                ++at_;
            if (digits() == 0)
                return std::nullopt;
        }
        JsonValue value;
        value.kind = JsonValue::Kind::Number;
        // The accepted span is already valid JSON number syntax, so strtod reads all of it.
        value.number = std::strtod(text_.substr(start, at_ - start).c_str(), nullptr);
        return value;
    }

    std::optional<unsigned> Hex4()
    {
        if (at_ + 4 > text_.size())
            return std::nullopt;
        char* end = nullptr;
        const std::string digits = text_.substr(at_, 4);
        const unsigned long code = std::strtoul(digits.c_str(), &end, 16);
        // All four places must be hex digits. The sign and space check refuses characters that
        // strtoul would skip or accept.
        if (end != digits.c_str() + 4 || digits.find_first_of("+- ") != std::string::npos)
            return std::nullopt;
        at_ += 4;
        return static_cast<unsigned>(code);
    }

    static void AppendUtf8(std::string& out, unsigned code)
    {
        // Example: 0xE9 becomes the two bytes 0xC3 0xA9.
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    std::optional<unsigned> Escaped()
    {
        // String has checked that a character follows the backslash.
        const char c = text_[at_++];
        const char* simple = std::strchr("\"\\/bfnrt", c);
        if (simple && c != '\0')
            return static_cast<unsigned>("\"\\/\b\f\n\r\t"[simple - "\"\\/bfnrt"]);
        if (c != 'u')
            return std::nullopt;
        const std::optional<unsigned> code = Hex4();
        if (!code || (*code >= 0xDC00 && *code <= 0xDFFF))
            return std::nullopt; // a low surrogate without its high one
        if (*code < 0xD800 || *code > 0xDBFF)
            return code;
        if (!TakeWord("\\u"))
            return std::nullopt;
        const std::optional<unsigned> low = Hex4();
        if (!low || *low < 0xDC00 || *low > 0xDFFF)
            return std::nullopt;
        return 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
    }

    std::optional<std::string> String()
    {
        if (at_ >= text_.size() || text_[at_] != '"')
            return std::nullopt;
        ++at_;
        std::string out;
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '"')
                return out;
            // Raw control characters must be escaped. Bytes of 0x80 and above are copied through
            // unchanged.
            if (static_cast<unsigned char>(c) < 0x20)
                return std::nullopt;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= text_.size())
                return std::nullopt;
            const std::optional<unsigned> code = Escaped();
            if (!code)
                return std::nullopt;
            AppendUtf8(out, *code);
        }
        // The text ended before the closing quote.
        return std::nullopt;
    }

    const std::string& text_;
    size_t at_ = 0;
};

} // namespace

const JsonValue* JsonValue::Find(const std::string& name) const
{
    // A linear search that returns the first field with this name.
    for (const auto& [key, value] : members) {
        if (key == name)
            return &value;
    }
    return nullptr;
}

std::optional<JsonValue> ParseJson(const std::string& text)
{
    return JsonReader(text).Document();
}
