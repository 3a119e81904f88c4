/*
 * Checks the number editors through their shared NumberEditor interface, with each case table run
 * row by row under the row's name. Parse turns typed text into a raw value and a fit that says
 * whether the text was taken, clamped, refused or unreadable. Format renders a raw value as text,
 * and Step moves a raw value by one step up or down. Lowest, Highest, BeginsValue and
 * StepsOpenEditor report the editor's limits and which keys open it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/NumberEditors.h"

namespace {

// One row for Parse. The editor is held by reference, so a row must name one of the
// namespace-level editors and not a temporary.
struct ParseCase {
    const char* name;
    const NumberEditor& editor;
    const char* typed;
    std::optional<std::int32_t> raw;  // nothing: the value stays
};

// The editors are read only through the expectations below. For example, Stepped yields multiples
// of 5, and Tenths takes 250 to 3300 as typed text, which is 2500 to 33000 raw.
const EditNumber Plain(1, 16);
const EditNumber Stepped(0, 100, 0, 5);
const EditNumber Offset(0, 255, 1);
const EditNumber Signed(-115, -100);
const EditDecimal Tenths(1, 1, 250.0, 3300.0);
const EditDecimal Hundredths(2, 2, 0.01, 2.55);
const EditDecimal Fives(1, 1, 0, 60.0, 5);
const EditSeconds Seconds(10, 0, 255, false, 2);
const EditSeconds SecondsOff(1, 0, 255, true);
const EditSeconds Thousandths(1000, 100, 1275);
const EditMinSec HalfMinutes(30, 3570, 30);
const EditMinSec Plain60(0, 3600, 1, true);
const EditPadded Address(4, 0, 4095);
const EditHex Identifier(4, true);
const EditHex DigitsOnly(4, false);
const EditHexDigit NoF(false);
const EditHexDigit WithF(true);

TEST(NumberEditorsTest, TypedTextRoundsTruncatesAndLimits)
{
    // Worked rows: "0000000001234" keeps only its first nine zeros, reads 0 and is lifted to 1.
    // Tenths "1000.05" is 10000.5, rounded to 10001. Fives "12.9" is 129, truncated to 125.
    // Thousandths "0.1004" plus half a thousandth is 100.9, truncated to 100. HalfMinutes "1:15"
    // is 75 s, or 2.5 units, rounded to 3; "1:14" is 2.47, giving 2; "99:00" is 198 units, cut to
    // 119.
    const ParseCase cases[] = {
        {"number rounds half away from zero", Plain, "2.5", 3},
        {"number below the minimum is lifted", Plain, "0", 1},
        {"number above the maximum is cut", Plain, "99", 16},
        {"number ignores other characters", Plain, "1x2", 12},
        {"number empty text keeps the value", Plain, "", std::nullopt},
        {"number without digits keeps the value", Plain, "-", std::nullopt},
        {"number to the nearest step", Stepped, "12.5", 15},
        {"number to the nearest step below half", Stepped, "12", 10},
        {"number subtracts the offset", Offset, "10", 9},
        {"number reads a negative value", Signed, "-107", -107},
        {"number reads only its first nine characters", Plain, "0000000001234", 1},
        {"decimal multiplies by the scale", Tenths, "1000.05", 10001},
        {"decimal limits to the real bounds", Tenths, "10", 2500},
        {"decimal at the upper bound", Tenths, "3300", 33000},
        {"decimal truncates to the step", Fives, "12.9", 125},
        {"decimal rounds before truncating", Hundredths, "0.125", 13},
        {"decimal minimum is the rounded real", Hundredths, "0", 1},
        {"decimal huge number stays in range", Tenths, "999999999", 33000},
        {"seconds to units with the small rounding", Seconds, "1.55", 15},
        {"seconds adds half a thousandth", Thousandths, "0.1004", 100},
        {"seconds limits to the raw range", Thousandths, "5", 1275},
        {"seconds below the raw minimum", Thousandths, "0.01", 100},
        {"seconds off where allowed", SecondsOff, "OFF", 0},
        {"seconds off in lower case", SecondsOff, "of", 0},
        {"seconds off is 0 inside the range without an off form", Seconds, "off", 0},
        {"seconds off refused where 0 is below the range", Thousandths, "off", std::nullopt},
        {"seconds single o is no off", SecondsOff, "o", std::nullopt},
        {"minsec rounds the half unit up", HalfMinutes, "1:15", 3},
        {"minsec below half a unit", HalfMinutes, "1:14", 2},
        {"minsec minutes alone", HalfMinutes, "2", 4},
        {"minsec seconds alone", HalfMinutes, ":45", 2},
        {"minsec lower bound", HalfMinutes, "0:00", 1},
        {"minsec upper bound", HalfMinutes, "99:00", 119},
        {"minsec longer than mmm:ss refused", HalfMinutes, "1000:00", std::nullopt},
        {"minsec one-second units", Plain60, "59:59", 3599},
        {"padded in range", Address, "4095", 4095},
        {"padded above the maximum refused", Address, "5000", std::nullopt},
        {"padded below the minimum refused", Address, "-1", std::nullopt},
        {"padded empty refused", Address, "", std::nullopt},
        {"hex padded on the left", Identifier, "1a", 0x001A},
        {"hex cut to its first digits", Identifier, "12345", 0x1234},
        {"hex drops what is no digit", Identifier, "G1-2", 0x0012},
        {"hex without letters drops letters", DigitsOnly, "1A2B", 0x0012},
        {"hex digit", NoF, "e", 14},
        {"hex digit F refused where not allowed", NoF, "F", std::nullopt},
        {"hex digit F where allowed", WithF, "f", 15},
        {"hex digit only the first character", WithF, "x1", std::nullopt},
    };
    // Only the value half of the TypedNumber is checked here; the fit is covered by the next test.
    for (const ParseCase& c : cases)
        EXPECT_EQ(c.editor.Parse(c.typed).value, c.raw) << c.name;
}

struct FitCase {
    const char* name;
    const NumberEditor& editor;
    const char* typed;
    std::optional<std::int32_t> raw;
    TypedFit fit;
};

TEST(NumberEditorsTest, TypedTextTellsHowItFitsTheRange)
{
    // The fit is judged after rounding. Stepped "104" rounds to 105, which is past 100, so it is
    // lowered. Stepped "102" rounds to exactly 100 and counts as Taken. The padded and hex-digit
    // forms, an off below the range and minsec text longer than mmm:ss give OutOfRange with no
    // value, instead of being clamped.
    const FitCase cases[] = {
        {"number inside", Plain, "5", 5, TypedFit::Taken},
        {"number below the minimum", Plain, "0", 1, TypedFit::RaisedToLowest},
        {"number above the maximum", Plain, "99", 16, TypedFit::LoweredToHighest},
        {"number at the maximum", Plain, "16", 16, TypedFit::Taken},
        {"number of no digits", Plain, "-", std::nullopt, TypedFit::Unreadable},
        {"number below a negative range", Signed, "-200", -115, TypedFit::RaisedToLowest},
        {"number rounded to a step past the top", Stepped, "104", 100, TypedFit::LoweredToHighest},
        {"number rounded to the top step", Stepped, "102", 100, TypedFit::Taken},
        {"decimal below", Tenths, "10", 2500, TypedFit::RaisedToLowest},
        {"decimal far above", Tenths, "999999999", 33000, TypedFit::LoweredToHighest},
        {"decimal zero below a minimum of one raw unit", Hundredths, "0", 1, TypedFit::RaisedToLowest},
        {"seconds above", SecondsOff, "999", 255, TypedFit::LoweredToHighest},
        {"seconds exactly at the top", SecondsOff, "255", 255, TypedFit::Taken},
        {"seconds below", Thousandths, "0.01", 100, TypedFit::RaisedToLowest},
        {"seconds off where allowed", SecondsOff, "off", 0, TypedFit::Taken},
        {"seconds off below the range", Thousandths, "off", std::nullopt, TypedFit::OutOfRange},
        {"seconds of no digits", Seconds, "x", std::nullopt, TypedFit::Unreadable},
        {"minsec above", HalfMinutes, "99:00", 119, TypedFit::LoweredToHighest},
        {"minsec below", HalfMinutes, "0:00", 1, TypedFit::RaisedToLowest},
        {"minsec longer than mmm:ss", HalfMinutes, "1000:00", std::nullopt, TypedFit::OutOfRange},
        {"padded above is refused", Address, "5000", std::nullopt, TypedFit::OutOfRange},
        {"padded below is refused", Address, "-1", std::nullopt, TypedFit::OutOfRange},
        {"padded empty", Address, "", std::nullopt, TypedFit::Unreadable},
        {"hex without digits", Identifier, "xyz", std::nullopt, TypedFit::Unreadable},
        {"hex digit F where not allowed", NoF, "F", std::nullopt, TypedFit::OutOfRange},
        {"hex digit of no digit", WithF, "x1", std::nullopt, TypedFit::Unreadable},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TypedNumber typed = c.editor.Parse(c.typed);
        EXPECT_EQ(typed.value, c.raw);
        EXPECT_EQ(typed.fit, c.fit);
    }
}

// Limits are in raw units. Hundredths' lowest is 0.01 × 100 = 1. HalfMinutes' highest is 3570 / 30
// = 119. NoF stops at 14 because F is excluded.
TEST(NumberEditorsTest, RangesAsTheyAreRefused)
{
    EXPECT_EQ(Address.Lowest(), 0);
    EXPECT_EQ(Address.Highest(), 4095);
    EXPECT_EQ(Identifier.Highest(), 0xFFFF);
    EXPECT_EQ(NoF.Highest(), 14);
    EXPECT_EQ(Hundredths.Lowest(), 1);
    EXPECT_EQ(HalfMinutes.Highest(), 119);
}

struct FormatCase {
    const char* name;
    const NumberEditor& editor;
    std::int32_t raw;
    const char* shown;
};

// These editors show how many trailing zeros Format drops: TenthsUntrimmed drops none, Seconds
// drops up to two, and TrimAll drops all of them and then the point as well.
const EditSeconds TenthsUntrimmed(10, 0, 255);
const EditSeconds TrimAll(1, 0, 255, false, 4);
const EditDecimal ThreeOfNone(0, 3, 0, 15);
const EditDecimal OneOfThree(3, 1, 0, 1);
const EditDecimal NoneOfOne(1, 0, 0, 100);

TEST(NumberEditorsTest, FormatsAsTheRadioShowsThem)
{
    // Hundredths 7 is 0.07, padded to six characters. OneOfThree 255 is 0.255, shown as 0.2, so
    // extra digits are cut, not rounded. Seconds 15 is 1.500 before trimming and 1.5 after.
    // HalfMinutes 3 is 90 s, shown as 1:30. Address pads to four digits.
    const FormatCase cases[] = {
        {"number with offset", Offset, 9, "10"},
        {"negative number", Signed, -107, "-107"},
        {"decimal of tenths", Tenths, 10005, "1000.5"},
        {"decimal of hundredths", Hundredths, 7, "  0.07"},
        {"decimal with more decimals than scale", ThreeOfNone, 5, "  5.000"},
        {"decimal with fewer decimals than scale", OneOfThree, 255, "  0.2"},
        {"decimal without decimals", NoneOfOne, 15, "  1.0"},
        {"seconds untrimmed", TenthsUntrimmed, 15, "  1.500"},
        {"seconds trimmed by two", Seconds, 15, "  1.5"},
        {"seconds trim keeps other digits", Seconds, 12, "  1.2"},
        {"seconds trim stops after the point", TrimAll, 3, "  3"},
        {"seconds in thousandths", Thousandths, 1275, "  1.275"},
        {"minsec half minutes", HalfMinutes, 3, " 1:30"},
        {"minsec one-second units", Plain60, 3599, "59:59"},
        {"padded to four", Address, 7, "0007"},
        {"padded past four", Address, 4095, "4095"},
        {"hex four digits", Identifier, 0xBEEF, "BEEF"},
        {"hex leading zeros", Identifier, 0x00A0, "00A0"},
        {"hex digit letter", WithF, 15, "F"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(c.editor.Format(c.raw), c.shown) << c.name;
}

struct StepCase {
    const char* name;
    const NumberEditor& editor;
    std::int32_t raw;
    int direction;
    std::int32_t next;
};

// ByteForm wraps at both ends, Saturating stops at its ends, and SteppedWrap gives multiples of
// 30, which do not reach its top of 100.
const EditNumber ByteForm(0, 255);
const EditNumber Saturating(1, 8, 0, 1, true);
const EditNumber SteppedWrap(0, 100, 0, 30);

TEST(NumberEditorsTest, StepsWrapOrSaturate)
{
    // SteppedWrap going down from 0 wraps to 100 and is truncated to 90. The decimal editors
    // saturate, while the seconds, minsec and padded forms wrap to the opposite limit, as
    // Thousandths 1275 going up to 100 shows.
    const StepCase cases[] = {
        {"byte form wraps at the top", ByteForm, 255, +1, 0},
        {"byte form wraps at the bottom", ByteForm, 0, -1, 255},
        {"saturating stays at the top", Saturating, 8, +1, 8},
        {"saturating stays at the bottom", Saturating, 1, -1, 1},
        {"wrapped result truncated to the step", SteppedWrap, 0, -1, 90},
        {"decimal saturates at the upper bound", Tenths, 33000, +1, 33000},
        {"decimal saturates at the lower bound", Fives, 0, -1, 0},
        {"decimal adds its step", Fives, 5, +1, 10},
        {"seconds wrap", Thousandths, 1275, +1, 100},
        {"minsec wraps over units", HalfMinutes, 1, -1, 119},
        {"padded wraps", Address, 4095, +1, 0},
    };
    for (const StepCase& c : cases)
        EXPECT_EQ(c.editor.Step(c.raw, c.direction), c.next) << c.name;
}

// A minus opens only a negative range, and o opens only an off form. Letters open only a hex
// editor that allows letters, and F opens only where F is allowed.
TEST(NumberEditorsTest, CharactersThatOpenTheEditor)
{
    EXPECT_TRUE(Signed.BeginsValue('-'));
    EXPECT_FALSE(Plain.BeginsValue('-'));
    EXPECT_TRUE(SecondsOff.BeginsValue('o'));
    EXPECT_TRUE(HalfMinutes.BeginsValue(':'));
    EXPECT_TRUE(Identifier.BeginsValue('c'));
    EXPECT_FALSE(DigitsOnly.BeginsValue('c'));
    EXPECT_FALSE(NoF.BeginsValue('F'));
    EXPECT_TRUE(WithF.BeginsValue('F'));
    EXPECT_TRUE(Identifier.StepsOpenEditor());
    EXPECT_FALSE(Plain.StepsOpenEditor());
}

} // namespace
