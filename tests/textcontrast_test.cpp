#include <gtest/gtest.h>

#include "cells/CellColors.h"
#include "model/CellValue.h"
#include "sheets/CellColorRules.h"
#include "cells/TextContrast.h"

namespace {

constexpr std::uint32_t Black = RgbColor(0, 0, 0);
constexpr std::uint32_t White = RgbColor(255, 255, 255);
constexpr std::uint32_t Silver = RgbColor(192, 192, 192);
constexpr std::uint32_t Navy = RgbColor(0, 0, 128);
constexpr std::uint32_t Yellow = RgbColor(255, 255, 0);

// What the system colours the sheets use are in a light and in a dark desktop palette (Qt's
// own light one and a common dark one).
struct SystemPalette {
    const char* name;
    std::uint32_t window, windowText, btnFace, btnText, grayText;
};
constexpr SystemPalette Palettes[] = {
    {"light", White, Black, RgbColor(239, 239, 239), Black, RgbColor(190, 190, 190)},
    {"dark", RgbColor(42, 42, 42), RgbColor(255, 255, 255), RgbColor(53, 53, 53), RgbColor(255, 255, 255),
     RgbColor(127, 127, 127)},
};

// The colours a sheet puts on its cells and titles in a palette: backgrounds from the overlays
// (the window, button faces, the focused row's tint, the navy title bars and a yellow cell) and
// texts from the overlays and the cells' own states (greyed, restricted, locked, no value).
std::vector<std::uint32_t> Backgrounds(const SystemPalette& p)
{
    return {p.window, p.btnFace, DeriveHighlightColors(p.window, p.windowText).rowTint, Navy, Yellow};
}
std::vector<std::uint32_t> Texts(const SystemPalette& p)
{
    return {p.windowText, p.btnText, p.grayText, White, ColorRestricted, ColorLocked, ColorNotAvailable};
}

} // namespace

TEST(TextContrast, RatiosAsTheGuidelinesMeasureThem)
{
    struct Case {
        const char* name;
        std::uint32_t a, b;
        double ratio;
    } cases[] = {
        {"black on white", Black, White, 21.0},
        {"the same colour", Silver, Silver, 1.0},
        {"either way round", White, Black, 21.0},
        {"the grey that just reaches 4.5", RgbColor(118, 118, 118), White, 4.54},
        {"silver on white", Silver, White, 1.82},
        {"white on navy", White, Navy, 16.01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01);
    }
}

TEST(TextContrast, ReadableTextKeepsItsColourAndFaintTextMovesTheLeastWayThatReaches)
{
    struct Case {
        const char* name;
        std::uint32_t text, background, expected;
    } cases[] = {
        {"black on white stays", Black, White, Black},
        {"yellow on navy stays", Yellow, Navy, Yellow},
        {"silver on white darkens to the grey that just reaches", Silver, White, RgbColor(118, 118, 118)},
        {"olive on dark grey lightens, keeping its hue", ColorLocked, RgbColor(42, 42, 42), RgbColor(149, 149, 41)},
        {"on mid grey only the dark side reaches", RgbColor(140, 140, 140), RgbColor(128, 128, 128), RgbColor(23, 23, 23)},
        // On this grey both black and white reach it: each text goes to the side nearer to it.
        {"a light grey goes light", RgbColor(200, 200, 200), RgbColor(118, 118, 118), RgbColor(254, 254, 254)},
        {"a dark grey goes dark", RgbColor(40, 40, 40), RgbColor(118, 118, 118), RgbColor(4, 4, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint32_t readable = ReadableTextColor(c.text, c.background);
        EXPECT_GE(ContrastRatio(readable, c.background), MinimumTextContrast);
        EXPECT_EQ(readable, c.expected);
    }
}

TEST(TextContrast, EveryTextOfASheetIsReadableOnEveryBackgroundInBothPalettes)
{
    for (const SystemPalette& palette : Palettes) {
        SCOPED_TRACE(palette.name);
        int unreadableAsGiven = 0;
        for (const std::uint32_t background : Backgrounds(palette))
            for (const std::uint32_t text : Texts(palette)) {
                SCOPED_TRACE(testing::Message() << std::hex << "text " << text << " on " << background);
                unreadableAsGiven += ContrastRatio(text, background) < MinimumTextContrast;
                EXPECT_GE(ContrastRatio(ReadableTextColor(text, background), background), MinimumTextContrast);
            }
        // Without the rule the greyed and placeholder texts would stay faint in either palette.
        EXPECT_GT(unreadableAsGiven, 0);
    }
}
