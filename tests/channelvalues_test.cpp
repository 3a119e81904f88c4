// The arithmetic behind the channel cells: typed frequencies, the raster, the coverage lines,
// the licence-free band's list and typed tones.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/ChannelFrequency.h"
#include "model/ChannelTones.h"

namespace {

std::optional<std::int32_t> FullBand(const std::string& text)
{
    const auto hz = TypedHz(text, BandLowHz, BandHighHz).value;
    return hz ? SnapToRaster(*hz, FullBandRaster) : std::nullopt;
}

TEST(ChannelFrequency, TypedTextOnTheRaster)
{
    const struct {
        const char* text;
        std::optional<std::int32_t> hz;
    } cases[] = {
        {"245", 245'000'000},
        {"245.006", 245'006'250},      // the first raster point within the typed kHz
        {"245.0063", std::nullopt},    // typed to 100 Hz, and no raster point lies that close
        {"245.00625", 245'006'250},
        {"245.0125", 245'012'500},
        {"245.0075", std::nullopt},    // neither 5 kHz nor 6.25 kHz apart
        {"245.01", 245'010'000},
        {"300", 250'995'000},          // held at the band's top, a 5 kHz point
        {"100", 241'000'000},
        {"2x4y5", 245'000'000},        // only digits and the point count
        {"245.006250999", 245'006'250}, // nine characters at most: "245.00625" is read
        {"", std::nullopt},
        {".", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FullBand(c.text), c.hz) << c.text;
}

TEST(ChannelFrequency, FreeBandRaster)
{
    const struct {
        const char* text;
        std::optional<std::int32_t> hz;
    } cases[] = {
        {"446.00625", 446'006'250},
        {"446.103125", 446'103'125},
        {"446.1", 446'100'000},
        {"446.0001", std::nullopt},
        {"900", std::nullopt},  // held at 799.999999 MHz, typed to the Hz, off the raster
        {"0", 0},
    };
    for (const auto& c : cases) {
        const auto hz = TypedHz(c.text, 0, FreeBandTypedHighHz).value;
        EXPECT_EQ(hz ? SnapToRaster(*hz, FreeBandRaster) : std::nullopt, c.hz) << c.text;
    }
}

TEST(ChannelFrequency, CoverageLines)
{
    const std::vector<std::string> lines = {
        "1:245500000-245599999",  // reserved inside the allowed band
        "0:241000000-250995000",
        "0:1-2",                  // not 21 characters: not read
        "x:100000000-300000000",  // a class that does not decide
    };
    const struct {
        std::int32_t hz;
        bool allowed;
    } cases[] = {
        {241'000'000, true},  {245'499'999, true},  {245'500'000, false}, {245'599'999, false},
        {245'600'000, true},  {250'995'000, true},  {260'000'000, true},  // no line decides
    };
    for (const auto& c : cases)
        EXPECT_EQ(CoverageAllows(lines, c.hz), c.allowed) << c.hz;

    const std::vector<std::string> refusingAll = {"1:241000000-250995000"};
    EXPECT_FALSE(CoverageAllows(refusingAll, 245'000'000));
    const std::vector<std::string> endedEarly = {"0:241000000-250995000", "", "1:241000000-250995000"};
    EXPECT_TRUE(CoverageAllows(std::vector<std::string>{"", "1:241000000-250995000"}, 245'000'000));
    EXPECT_TRUE(CoverageAllows(endedEarly, 245'000'000));
}

TEST(ChannelFrequency, FreeBandListAndText)
{
    EXPECT_EQ(FreeBandFrequency(0), 446'006'250);
    EXPECT_EQ(FreeBandFrequency(7), 446'093'750);
    EXPECT_EQ(FreeBandFrequency(8), 446'103'125);
    EXPECT_EQ(FreeBandFrequency(23), 446'196'875);
    EXPECT_EQ(FreeBandPosition(446'196'875), 23);
    EXPECT_EQ(FreeBandPosition(446'000'000), 0);
    EXPECT_EQ(FrequencyText(245'006'250), "245.006250");
    EXPECT_EQ(FrequencyText(41'000), "0.041000");
}

TEST(ChannelFrequency, TypedTextTellsWhereItWasHeld)
{
    const struct {
        const char* text;
        TypedNumber typed;
    } cases[] = {
        {"245", {245'000'000, TypedFit::Taken}},
        {"250.995", {250'995'000, TypedFit::Taken}},
        {"250.9951", {250'995'000, TypedFit::LoweredToHighest}},
        {"300", {250'995'000, TypedFit::LoweredToHighest}},
        {"240.9999", {241'000'000, TypedFit::RaisedToLowest}},
        {"x.", {std::nullopt, TypedFit::Unreadable}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TypedNumber typed = TypedHz(c.text, BandLowHz, BandHighHz);
        EXPECT_EQ(typed.value, c.typed.value);
        EXPECT_EQ(typed.fit, c.typed.fit);
    }
}

TEST(ChannelFrequency, ShortTextKeepsTheKilohertz)
{
    EXPECT_EQ(ShortFrequencyText(250'995'000), "250.995");
    EXPECT_EQ(ShortFrequencyText(241'000'000), "241.000");
    EXPECT_EQ(ShortFrequencyText(446'006'250), "446.00625");
    EXPECT_EQ(ShortFrequencyText(245'000'001), "245.000001");
}

TEST(ChannelTones, TypedTones)
{
    const std::vector<std::string> ctcss = {"67.0", "69.3", "71.9", "100.0", "103.5", "107.2"};
    const std::vector<std::string> allowed = {"023", "754"};
    const struct {
        const char* text;
        bool freeBand;
        std::optional<std::int32_t> listValue;
        std::uint16_t dtcs = 0;
        bool inverted = false;
    } cases[] = {
        {"023i", false, ToneValue::Dtcs, 023, true},
        {" 023n ", false, ToneValue::Dtcs, 023, false},
        {"754", false, ToneValue::Dtcs, 0754, false},
        {"025", false, ToneValue::Dtcs, 025, false},
        {"025", true, std::nullopt},               // not a code the band allows
        {"023I", true, ToneValue::Dtcs, 023, true},
        {"089", false, std::nullopt},               // not octal, and no tone begins so
        {"023x", false, std::nullopt},
        {"D023N", false, ToneValue::Dtcs, 023, false}, // as the help writes a code
        {"d754i", false, ToneValue::Dtcs, 0754, true},
        {"D025", true, std::nullopt},
        {"D", false, std::nullopt},
        {"7", false, 2},                            // one item begins with it
        {"6", false, std::nullopt},                 // one character, several items
        {"10", false, 3},                           // several items, more than one character
        {"103", false, ToneValue::Dtcs, 0103, false}, // three octal digits are a code first
        {"103.", false, 4},
        {"", false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto tone = ParseTypedTone(c.text, ctcss, c.freeBand ? &allowed : nullptr);
        ASSERT_EQ(tone.has_value(), c.listValue.has_value());
        if (!tone)
            continue;
        EXPECT_EQ(ToneListValue(*tone), *c.listValue);
        if (*c.listValue == ToneValue::Dtcs) {
            EXPECT_EQ(tone->dtcs, c.dtcs);
            EXPECT_EQ(DtcsPolarityChar(*tone), c.inverted ? 'i' : 'N');
        }
    }
}

TEST(ChannelTones, ListValuesAndCodes)
{
    EXPECT_EQ(ToneListValue(ToneOfListValue(ToneValue::Off)), ToneValue::Off);
    EXPECT_EQ(ToneOfListValue(ToneValue::Off).ctcss, 0);
    EXPECT_EQ(ToneListValue(ToneOfListValue(12)), 12);
    EXPECT_EQ(DtcsDigits(0754), "754");
    EXPECT_EQ(DtcsDigits(023), "023");
    EXPECT_EQ(DtcsCode("08"), std::nullopt);
    EXPECT_EQ(CommaItems(" 67.0, 69.3,,71.9 "), (std::vector<std::string>{"67.0", "69.3", "71.9"}));
}

} // namespace
