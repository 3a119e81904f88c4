#pragma once
// Case-insensitive comparison of 8-bit texts, as the registry compares key and value names and
// as the program compares file paths. Only ASCII letters fold: bytes of other characters
// (UTF-8 sequences, code page letters) compare as they are.
#include <string_view>

bool SameTextNoCase(std::string_view a, std::string_view b);
bool LessNoCase(std::string_view a, std::string_view b);

// Ordering for maps keyed by names that compare without case.
struct NoCaseLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return LessNoCase(a, b); }
};
