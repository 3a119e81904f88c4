#pragma once
// The text that names a page: an optional style in square brackets, the sheet name and an
// optional comma followed by an argument, for instance "[St_ChBank]GI_Sheet_Bank,Bank 3".
#include <optional>
#include <string>
#include <string_view>

struct SheetDescriptor {
    std::string style;       // between "[" and "]"; empty without brackets
    std::string name;        // the overlay key of the sheet
    std::string argument;    // after the first ","; the sheet's caption
    std::optional<int> bank; // a bank page's bank, read from its argument once here
};

SheetDescriptor ParseSheetDescriptor(std::string_view text);

// The sheet class a descriptor asks for.
enum class SheetKind { Plain, Common, ChannelBank, List };

SheetKind SheetKindOf(const SheetDescriptor& descriptor);
