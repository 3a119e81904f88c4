#pragma once
// A strict JSON reader (RFC 8259) for checking what the tools print: every value kind, string
// escapes including \u with surrogate pairs, nothing but white space around the value.
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text; // a string, in UTF-8
    std::vector<JsonValue> items;
    std::vector<std::pair<std::string, JsonValue>> members;

    // The member of an object named `name`; nullptr when there is none.
    const JsonValue* Find(const std::string& name) const;
};

// The value of `text`; nothing when it is no valid JSON.
std::optional<JsonValue> ParseJson(const std::string& text);
