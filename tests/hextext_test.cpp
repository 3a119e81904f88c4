/*
 * Checks the hex text helpers. HexToBytes pairs hex digits from any text and skips every other
 * character, and TextToHex writes each byte as two upper-case digits. HexToText reads pairs back,
 * allows one final single digit and refuses anything that is not a digit. The last test sends all
 * 256 byte values through TextToHex and back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/HexText.h"

namespace {

using namespace std::string_literals;

TEST(HexToBytes, PairsDigitsAndSkipsEverythingElse)
{
    const struct {
        const char* name;
        const char* text;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"frame with blanks", "FEFE EE EF E0", {0xFE, 0xFE, 0xEE, 0xEF, 0xE0}},
        {"odd digit count", "ABC", {0xAB, 0xC0}},
        {"empty", "", {}},
        {"single digit", "F", {0xF0}},
        {"non-digit skipped", "g1", {0x10}},
        {"lower case", "a0ff", {0xA0, 0xFF}},
        {"pair split by junk", "1-2:3", {0x12, 0x30}},
        {"no digits at all", "xyz \t", {}},
        {"null text", nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A lone last digit becomes the high half of its byte: "ABC" ends in 0xC0, and "1-2:3"
        // pairs 1 with 2 across the dash.
        const cmcBuff buff = HexToBytes(c.text);
        EXPECT_EQ(std::vector<uint8_t>(buff.Data(), buff.Data() + buff.Length()), c.bytes);
    }
}

TEST(TextToHex, WritesEveryByteAsTwoUpperCaseDigits)
{
    EXPECT_EQ(TextToHex("Ab"), "4162");
    // The s suffix keeps the zero byte in the string; without it the text would end after 0x03.
    EXPECT_EQ(TextToHex("\x03\0A"s), "030041");
    EXPECT_EQ(TextToHex("\xFF\x80\x7F"), "FF807F");
    EXPECT_EQ(TextToHex(""), "");
}

TEST(HexToText, ReadsPairsAndAFinalSingleDigit)
{
    const struct {
        const char* name;
        std::string hex;
        std::optional<std::string> text;
    } cases[] = {
        {"pairs", "4162", "Ab"},
        {"lower case", "6a", "j"},
        {"zero byte kept", "410042", "A\0B"s},
        {"final single digit", "414", "A\x04"s},
        {"empty", "", ""},
        {"not hexadecimal", "41zz", std::nullopt},
        {"blank inside a pair", "4 ", std::nullopt},
        {"sign", "-1", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Unlike HexToBytes, a final single digit fills the low half: "414" ends in 0x04. nullopt
        // means the whole text is refused.
        EXPECT_EQ(HexToText(c.hex), c.text);
    }
}

TEST(HexToText, UndoesTextToHexForEveryByte)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(HexToText(TextToHex(all)), all);
}

} // namespace
