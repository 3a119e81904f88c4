#pragma once
// The per-user settings in memory: keys named by backslash-separated paths (relative to the
// program's root), each holding named values of three types, as the registry does. Key paths
// and value names compare without case; the spelling first used is kept.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/TextNoCase.h"

enum class SettingsType { Integer, String, Binary };

struct SettingsValue {
    SettingsType type = SettingsType::Integer;
    int32_t integer = 0;
    std::string bytes; // the text of a string, the content of a binary value

    static SettingsValue MakeInteger(int32_t value) { return {SettingsType::Integer, value, {}}; }
    static SettingsValue MakeString(std::string text) { return {SettingsType::String, 0, std::move(text)}; }
    static SettingsValue MakeBinary(std::string data) { return {SettingsType::Binary, 0, std::move(data)}; }
    bool operator==(const SettingsValue&) const = default;
};

class SettingsTree {
public:
    using Values = std::map<std::string, SettingsValue, NoCaseLess>;
    using Keys = std::map<std::string, Values, NoCaseLess>;

    // The value, or nothing when the key or value is missing.
    const SettingsValue* Find(std::string_view keyPath, std::string_view name) const;
    // The value when it exists and has the asked type.
    std::optional<int32_t> Integer(std::string_view keyPath, std::string_view name) const;
    std::optional<std::string> String(std::string_view keyPath, std::string_view name) const;
    std::optional<std::string> Binary(std::string_view keyPath, std::string_view name) const;

    // Creates the key when needed; an existing value keeps the spelling of its name.
    void Set(std::string_view keyPath, std::string_view name, SettingsValue value);
    void CreateKey(std::string_view keyPath);
    // False when there was no such value.
    bool DeleteValue(std::string_view keyPath, std::string_view name);
    // Removes the key with every key below it; false when there was no such key.
    bool DeleteKey(std::string_view keyPath);

    const Keys& AllKeys() const { return keys_; }
    bool operator==(const SettingsTree&) const = default;

private:
    std::optional<std::string> Typed(std::string_view keyPath, std::string_view name, SettingsType type) const;

    Keys keys_;
};

// "parent\child", or the child alone below the root (an empty path).
std::string JoinKeyPath(std::string_view parent, std::string_view child);
