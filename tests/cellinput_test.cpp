// What a sheet makes of the user's input without a display: typed characters and function keys
// as cell key codes, the cells a redraw scope selects, the repeat key's waits and bound, and
// where the in-place editor lies over its cell.
#include <gtest/gtest.h>

#include "cells/CellIds.h"
#include "model/cmcCellCapsule.h"
#include "platform/Cp1252Codes.h"
#include "sheets/ActionRepeat.h"
#include "sheets/CellKeyCodes.h"
#include "sheets/EditorPlacement.h"
#include "sheets/RedrawScopeMatch.h"

namespace {

// Printable ASCII, carriage return and backspace keep their own codes, while escape, tab, other
// controls and delete give no key. Characters beyond ASCII take their Windows-1252 byte, so U+20AC
// gives 0x80 and U+0178 gives 0x9F. U+0080, which that code page has no byte for, gives no key,
// and so do characters outside the code page.
TEST(CellInput, CharactersBecomeWindows1252Codes)
{
    using CellKeyCodes::CharacterKey;
    const struct {
        char32_t character;
        std::optional<std::int32_t> key;
    } cases[] = {
        {U'7', 0x37},      {U' ', 32},        {U'~', 126},        {U'\r', 13},      {U'\b', 8},
        {U'\x1b', {}},     {U'\t', {}},       {U'\x03', {}},      {U'\x7f', {}},    {U'\u20ac', 0x80},
        {U'\u0178', 0x9F}, {U'\u00e9', 0xE9}, {U'\u00ff', 0xFF},  {U'\u0080', {}},  {U'\u0142', {}},
        {U'\U0001F600', {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CharacterKey(c.character), c.key) << static_cast<std::uint32_t>(c.character);

    // All 256 bytes are checked, those below 0x80 included, so the two conversions must agree over
    // the whole code page.
    for (int byte = 0; byte < 256; ++byte)
        EXPECT_EQ(Cp1252Byte(Cp1252Character(static_cast<std::uint8_t>(byte))), byte) << "round trip " << byte;
}

// Key numbers 1 to 12 go into the high byte starting at 0x70: F1 is 0x7000, and F12 is 0x70 + 11 =
// 0x7B there, giving 0x7B00. Key numbers 0 and 13 fall outside the range and give no key.
TEST(CellInput, FunctionKeysAreShiftedKeyNumbers)
{
    EXPECT_EQ(CellKeyCodes::FunctionKey(1), 0x7000);
    EXPECT_EQ(CellKeyCodes::FunctionKey(12), 0x7B00);
    EXPECT_EQ(CellKeyCodes::FunctionKey(0), std::nullopt);
    EXPECT_EQ(CellKeyCodes::FunctionKey(13), std::nullopt);
}

// Scopes are bits that can be ORed together, as the combined cases show. A zero scope selects
// nothing, not even the acting cell itself.
TEST(CellInput, RedrawScopeSelectsByCategoryNumberAndArgument)
{
    // Each binding is category, cell number and argument; nextRow and farRow change the argument
    // by 1 and by 4.
    const CellBinding acting{CT_Mch, CL_Mch_FreqR, 5};
    const CellBinding itself = acting;
    const CellBinding sameRow{CT_Mch, CL_Mch_Text, 5};
    const CellBinding nextRow{CT_Mch, CL_Mch_Text, 6};
    const CellBinding farRow{CT_Mch, CL_Mch_FreqR, 9};
    const CellBinding otherKind{CT_Null, CL_Mch_Bank, 5};
    // A candidate with cell number CellNone counts as unbound: All passes it over, though
    // SameCategory still selects it.
    const CellBinding unbound{CT_Mch, CellNone, 5};
    const struct {
        const char* name;
        int scope;
        CellBinding acting, candidate;
        bool selects;
    } cases[] = {
        {"itself", RedrawScope::Itself, acting, itself, true},
        {"itself is number and argument", RedrawScope::Itself, acting, farRow, false},
        {"same category", RedrawScope::SameCategory, acting, farRow, true},
        {"same category, other", RedrawScope::SameCategory, acting, otherKind, false},
        {"same cell number", RedrawScope::SameCell, acting, farRow, true},
        {"same index", RedrawScope::SameIndex, acting, sameRow, true},
        {"same index of another category", RedrawScope::SameIndex, acting, otherKind, true},
        {"neighbour", RedrawScope::Neighbours, acting, nextRow, true},
        {"not a neighbour", RedrawScope::Neighbours, acting, farRow, false},
        {"all", RedrawScope::All, acting, otherKind, true},
        {"at or after", RedrawScope::IndexAtOrAfter, acting, farRow, true},
        {"at or before", RedrawScope::IndexAtOrBefore, acting, farRow, false},
        {"unbound cell: all selects nothing", RedrawScope::All, acting, unbound, false},
        {"unbound cell: same category still", RedrawScope::All | RedrawScope::SameCategory, acting, unbound, true},
        {"acting category none: index selects nothing", RedrawScope::SameIndex | RedrawScope::IndexAtOrAfter,
         CellBinding{CategoryNone, CL_Mch_Bank, 5}, sameRow, false},
        {"acting category none: all still selects", RedrawScope::All,
         CellBinding{CategoryNone, CL_Mch_Bank, 5}, sameRow, true},
        {"no scope", 0, acting, itself, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScopeSelects(c.scope, c.acting, c.candidate), c.selects) << c.name;
}

// The wait drops by 6 ms for each repeat already done, from 30 after none to 0 from the fifth on,
// and it stays at 0 after that.
TEST(CellInput, RepeatsWaitLessEachTimeAndEndWithoutAMove)
{
    const int waits[] = {30, 24, 18, 12, 6, 0, 0};
    for (int done = 0; done < 7; ++done)
        EXPECT_EQ(ActionRepeat::DelayMs(done), waits[done]);
    // Each false case removes one condition from the true one: no repeat key, the target off the
    // sheet, or MaxRepeats already done.
    EXPECT_TRUE(ActionRepeat::Continues('5', true, 0));
    EXPECT_FALSE(ActionRepeat::Continues(0, true, 0)) << "no repeat key";
    EXPECT_FALSE(ActionRepeat::Continues('5', false, 0)) << "the jump target is not on the sheet";
    EXPECT_FALSE(ActionRepeat::Continues('5', true, ActionRepeat::MaxRepeats)) << "capped";
}

// The editor lies over the line the painter draws the old text on, so none of it shows.
TEST(CellInput, EditorCoversTheCellOrTheLineOfItsText)
{
    // The edges are inclusive, so rows 20 to 59 make the 40 pixels.
    const GridRect cell{10, 20, 109, 59}; // 40 high
    // With a 16-pixel line, Top starts one row below the cell top (21 to 36). Middle puts 12 of
    // the 24 spare rows above the line (32 to 47), and Bottom ends at 57. A bottom line lifts each
    // box by one row.
    const struct {
        const char* name;
        int lineHeight;
        VAlign align;
        bool bottomLine;
        GridRect expected;
    } cases[] = {
        {"a line as high as the cell: the whole cell", 40, VAlign::Middle, false, cell},
        {"a line higher than the cell: the whole cell", 50, VAlign::Bottom, true, cell},
        {"top: one pixel below the top", 16, VAlign::Top, false, {10, 21, 109, 36}},
        {"top above a bottom line", 16, VAlign::Top, true, {10, 20, 109, 35}},
        {"middle", 16, VAlign::Middle, false, {10, 32, 109, 47}},
        {"middle above a bottom line", 16, VAlign::Middle, true, {10, 31, 109, 46}},
        {"bottom: one pixel above the edge", 16, VAlign::Bottom, false, {10, 42, 109, 57}},
        {"bottom above a bottom line", 16, VAlign::Bottom, true, {10, 41, 109, 56}},
        {"nearly as high as the cell stays inside it", 39, VAlign::Top, false, {10, 21, 109, 59}},
    };
    // Lines as high as the cell or higher give the whole cell. A 39-pixel Top line starting at row
    // 21 ends exactly on row 59, the cell's last row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EditorBox(cell, c.lineHeight, c.align, c.bottomLine), c.expected);
    }
}

} // namespace
