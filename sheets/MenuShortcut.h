#pragma once
// Shortcut texts of menu items, the argument text of their cell: a key name after modifiers
// joined with "+", for instance "Enter", "Ctrl+C" or "Shift+Del".
#include <optional>
#include <string>
#include <string_view>

struct ShortcutParts {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    std::string key; // a single character upper case, or a key name in its usual spelling

    // The text in the toolkit's portable form: modifiers first, then the key.
    std::string PortableText() const;
};

// Nothing when the text names no key or carries an unknown modifier. Names are read without
// regard to case; "Enter" is the main Enter key.
std::optional<ShortcutParts> ParseShortcutText(std::string_view text);
