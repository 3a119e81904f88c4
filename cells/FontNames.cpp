/*
 * Translates the names used in font attributes into values. There are three fixed name tables, all
 * searched in order by one template Lookup. A match writes the value and returns true; an unknown
 * name leaves the output untouched.
 */
#include "cells/FontNames.h"

namespace {

// Pairs a name with its value. The tables need no end marker because Lookup iterates each array by
// its size N.
template <typename Value>
struct Named {
    const char* name;
    Value value;
};

const Named<std::uint8_t> Charsets[] = {
    {"ANSI_CHARSET", 0},        {"DEFAULT_CHARSET", 1},      {"SYMBOL_CHARSET", 2},
    {"MAC_CHARSET", 77},        {"SHIFTJIS_CHARSET", 128},   {"HANGEUL_CHARSET", 129},
    {"JOHAB_CHARSET", 130},     {"GB2312_CHARSET", 134},     {"CHINESEBIG5_CHARSET", 136},
    {"GREEK_CHARSET", 161},     {"TURKISH_CHARSET", 162},    {"VIETNAMESE_CHARSET", 163},
    {"HEBREW_CHARSET", 177},    {"ARABIC_CHARSET", 178},     {"BALTIC_CHARSET", 186},
    {"RUSSIAN_CHARSET", 204},   {"THAI_CHARSET", 222},       {"EASTEUROPE_CHARSET", 238},
    {"OEM_CHARSET", 255},
};

const Named<std::uint8_t> Styles[] = {
    {"fsBold", cmcFont::Bold},
    {"fsItalic", cmcFont::Italic},
    {"fsUnderline", cmcFont::Underline},
    {"fsStrikeOut", cmcFont::StrikeOut},
};

const Named<cmcFont::Pitch> Pitches[] = {
    {"fpDefault", cmcFont::Pitch::Default},
    {"fpFixed", cmcFont::Pitch::Fixed},
    {"fpVariable", cmcFont::Pitch::Variable},
};

template <typename Value, std::size_t N>
bool Lookup(const Named<Value> (&table)[N], std::string_view name, Value& value)
{
    // The match is exact and case-sensitive, and nothing is trimmed here, so a name with
    // surrounding blanks is not found.
    for (const auto& entry : table)
        if (name == entry.name) {
            value = entry.value;
            return true;
        }
    return false;
}

} // namespace

// Each wrapper binds one table to the shared Lookup, so adding a name only needs a new table
// entry.
bool CharsetOfName(std::string_view name, std::uint8_t& charset) { return Lookup(Charsets, name, charset); }

bool StyleOfName(std::string_view name, std::uint8_t& style) { return Lookup(Styles, name, style); }

bool PitchOfName(std::string_view name, cmcFont::Pitch& pitch) { return Lookup(Pitches, name, pitch); }
