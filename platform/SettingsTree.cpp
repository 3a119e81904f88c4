/*
 * Stores settings as a map from key paths to maps of value names, both ordered by NoCaseLess, so
 * lookup, replacement and deletion ignore ASCII case. The typed getters go through Find and return
 * nothing for a missing entry or a type mismatch. The writers create keys as needed.
 */
#include "platform/SettingsTree.h"

const SettingsValue* SettingsTree::Find(std::string_view keyPath, std::string_view name) const
{
    // The transparent comparator lets a string_view be looked up without building a std::string.
    auto key = keys_.find(keyPath);
    if (key == keys_.end())
        return nullptr;
    auto value = key->second.find(name);
    return value == key->second.end() ? nullptr : &value->second;
}

std::optional<int32_t> SettingsTree::Integer(std::string_view keyPath, std::string_view name) const
{
    const SettingsValue* value = Find(keyPath, name);
    // An entry of another type yields nothing; no conversion is tried.
    if (!value || value->type != SettingsType::Integer)
        return std::nullopt;
    return value->integer;
}

std::optional<std::string> SettingsTree::Typed(std::string_view keyPath, std::string_view name,
                                               SettingsType type) const
{
    const SettingsValue* value = Find(keyPath, name);
    if (!value || value->type != type)
        return std::nullopt;
    return value->bytes;
}

std::optional<std::string> SettingsTree::String(std::string_view keyPath, std::string_view name) const
{
    return Typed(keyPath, name, SettingsType::String);
}

std::optional<std::string> SettingsTree::Binary(std::string_view keyPath, std::string_view name) const
{
    return Typed(keyPath, name, SettingsType::Binary);
}

void SettingsTree::Set(std::string_view keyPath, std::string_view name, SettingsValue value)
{
    // try_emplace leaves an existing key in place, and with it the key's first spelling.
    Values& values = keys_.try_emplace(std::string(keyPath)).first->second;
    auto existing = values.find(name);
    // Assigning through the found entry keeps the old spelling of the name: Set("a", "Port", v)
    // followed by Set("A", "PORT", w) leaves one value, named Port, under key a.
    if (existing != values.end())
        existing->second = std::move(value);
    else
        values.emplace(std::string(name), std::move(value));
}

void SettingsTree::CreateKey(std::string_view keyPath)
{
    keys_.try_emplace(std::string(keyPath));
}

bool SettingsTree::DeleteValue(std::string_view keyPath, std::string_view name)
{
    auto key = keys_.find(keyPath);
    if (key == keys_.end())
        return false;
    auto value = key->second.find(name);
    if (value == key->second.end())
        return false;
    key->second.erase(value);
    return true;
}

bool SettingsTree::DeleteKey(std::string_view keyPath)
{
    // Every key lies below the root (the empty path).
    const std::string below = keyPath.empty() ? std::string() : std::string(keyPath) + '\\';
    bool found = false;
    for (auto key = keys_.begin(); key != keys_.end();) {
        std::string_view path = key->first;
        bool inside = SameTextNoCase(path, keyPath)
                   || (path.size() > below.size() && SameTextNoCase(path.substr(0, below.size()), below));
        if (inside) {
            key = keys_.erase(key);
            found = true;
        } else {
            ++key;
        }
    }
    return found;
}

std::string JoinKeyPath(std::string_view parent, std::string_view child)
{
    if (parent.empty())
        return std::string(child);
    return std::string(parent) + '\\' + std::string(child);
}
