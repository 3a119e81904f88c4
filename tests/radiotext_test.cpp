/*
 * Tests the radio text bytes and digit codes. It covers bytes to an editable form with % escapes
 * and points and back, and field text that ends at a NUL or at the field's end. It also covers
 * DTMF digit lists and their packing into nibbles, and five-tone codes of up to seven digits with
 * long tones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "model/DigitCodes.h"
#include "model/RadioText.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(RadioTextTest, EditableFormOfEachKindOfByte)
{
    const struct {
        const char* name;
        Bytes bytes;
        const char* editable;
    } cases[] = {
        {"letters, points and a point alone", {0x41, 0xB2, 0x20, 0xA0}, "A2.  ."},
        {"percent doubled", {'5', '%'}, "5%%"},
        {"user characters escaped", {0x10, 0x1F}, "%10%1F"},
        {"delete and high bytes escaped", {0x7F, 0xFF}, "%7F%FF"},
        {"point on no character", {0x80}, " ."},
        {"stops at a byte without a form", {'A', 0x00, 'B'}, "A"},
        {"period characters escaped", {0x2E, 0xAE}, "%2E%AE"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RadioTextToEditable(c.bytes), c.editable) << c.name;
}

TEST(RadioTextTest, DecodingEditableText)
{
    const struct {
        const char* name;
        const char* editable;
        Bytes bytes;
    } cases[] = {
        {"user character", "%1F", {0x1F}},
        {"escaped printable", "%41", {'A'}},
        {"bad escape stays literal", "%zz", {'%', 'z', 'z'}},
        {"escape of a control byte stays literal", "%05", {'%', '0', '5'}},
        {"double percent", "%%", {'%'}},
        {"point alone", ".", {0xA0}},
        {"character with point", "A.B", {0xC1, 'B'}},
        {"control characters become spaces", "a\tb", {'a', ' ', 'b'}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RadioTextFromEditable(c.editable), c.bytes) << c.name;
}

TEST(RadioTextTest, EveryByteWithAFormSurvivesTheRoundTrip)
{
    // Starts at 0x10, since in the cases above 0x00 ends the text and an escape of 0x05 stays
    // literal.
    for (int value = 0x10; value <= 0xFF; ++value) {
        const Bytes bytes{static_cast<std::uint8_t>(value), 'Z'};
        if (value == 0x80)  // shown like a point alone, which it becomes
            continue;
        EXPECT_EQ(RadioTextFromEditable(RadioTextToEditable(bytes)), bytes) << value;
    }
}

TEST(RadioTextTest, FieldTextStopsAtNulOrFieldEnd)
{
    const Bytes nul{'a', 'b', 0, 'c'};
    const Bytes full{'a', 'b', 'c', 'd'};
    EXPECT_EQ(FieldText(nul), "ab");
    // The span of three has no NUL, so the text ends with the field.
    EXPECT_EQ(FieldText(std::span(full).first(3)), "abc");
}

TEST(DigitCodesTest, DtmfKeepsTwentyFourDigits)
{
    const Bytes digits = DtmfDigits("0123456789abcdef*#-0123456789");
    ASSERT_EQ(digits.size(), 24u);
    EXPECT_EQ(digits[14], 14);  // the letter E
    EXPECT_EQ(digits[16], 14);  // "*"
    EXPECT_EQ(digits[17], 15);  // "#"
    // '-' takes no place: after '#' come 0 to 5 to fill 24. Values 14 and 15 are shown as '*' and
    // '#'.
    EXPECT_EQ(DtmfText(digits, 24), "0123456789ABCD*#*#012345");
    EXPECT_EQ(DtmfText(digits, 200), DtmfText(digits, 24));
    EXPECT_EQ(DtmfText(digits, 3), "012");

    std::uint8_t packed[12];
    // Filled with 0xEE first so the checks show that PackNibbles writes every byte. 1, 2, 3 give
    // 0x12 and 0x30, and the rest become 0x00 up to packed[11].
    std::fill(std::begin(packed), std::end(packed), 0xEE);
    PackNibbles(Bytes{1, 2, 3}, packed);
    EXPECT_EQ(packed[0], 0x12);
    EXPECT_EQ(packed[1], 0x30);
    EXPECT_EQ(packed[11], 0x00);
}

TEST(DigitCodesTest, FiveToneCodes)
{
    // The value passed as the repeat digit, which '*' and 'g' both become; it is shown as '*'.
    constexpr std::uint8_t Repeat = 14;
    const struct {
        const char* name;
        const char* typed;
        bool receive;
        std::array<std::uint8_t, 4> bytes;
        std::uint8_t longTones;
        const char* shown;
    } cases[] = {
        {"long tone in a receive code", "12+4", true, {0x12, 0x04, 0xFF, 0xFF}, 0x20, "12+4"},
        {"plus ignored in a transmit code", "12+4", false, {0x12, 0x4F, 0xFF, 0xFF}, 0x00, "124"},
        {"repeat digit from star and G", "1*g", false, {0x1E, 0xEF, 0xFF, 0xFF}, 0x00, "1**"},
        {"F ends the code", "12F34", false, {0x12, 0xFF, 0xFF, 0xFF}, 0x00, "12"},
        {"seven digits at most, terminator kept", "123456789", false, {0x12, 0x34, 0x56, 0x7F}, 0x00, "1234567"},
        {"long tone of the seventh position", "000000+", true, {0x00, 0x00, 0x00, 0x0F}, 0x02, "000000+"},
        {"empty code", "", false, {0xFF, 0xFF, 0xFF, 0xFF}, 0x00, ""},
    };
    for (const auto& c : cases) {
        // In a receive code, '+' takes a digit place written as 0 and sets longTones 0x20 in the
        // third place or 0x02 in the seventh. Four bytes hold seven digits and an F terminator.
        const FiveToneCode code = FiveToneFromText(c.typed, Repeat, c.receive);
        EXPECT_EQ(code.bytes, c.bytes) << c.name;
        EXPECT_EQ(code.longTones, c.longTones) << c.name;
        EXPECT_EQ(FiveToneText(code, Repeat), c.shown) << c.name;
    }
}

TEST(DigitCodesTest, CodeWithoutTerminatorEndsAfterSevenDigits)
{
    FiveToneCode code;
    code.bytes = {0x12, 0x34, 0x56, 0x78};
    // With no F nibble, only seven of the eight nibbles count as digits.
    EXPECT_EQ(FiveToneDigitCount(code), 7);
    EXPECT_EQ(FiveToneText(code, 14), "1234567");
}

} // namespace
