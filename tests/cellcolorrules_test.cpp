/*
 * Tests of the colour rules the grid paints with. DeriveHighlightColors mixes the window colour
 * and the text colour, channel by channel, into two highlight shades. LineColor, PrintBackground
 * and PrintTextColor choose colours depending on whether a cell is plain (the window colour or
 * white) or coloured.
 */
#include <gtest/gtest.h>

#include "cells/CellColors.h"
#include "sheets/CellColorRules.h"

TEST(CellColorRules, HighlightColoursBlendEachChannelWithRounding)
{
    struct Case {
        const char* name;
        std::uint32_t window, text;
        HighlightColors expected;
    } cases[] = {
        {"white on black", RgbColor(255, 255, 255), RgbColor(0, 0, 0),
         {RgbColor(223, 223, 223), RgbColor(191, 191, 191)}},
        {"channels apart, halves truncated", RgbColor(255, 0, 16), RgbColor(0, 255, 8),
         {RgbColor(223, 32, 15), RgbColor(191, 64, 14)}},
        {"equal colours stay", RgbColor(10, 20, 30), RgbColor(10, 20, 30),
         {RgbColor(10, 20, 30), RgbColor(10, 20, 30)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DeriveHighlightColors(c.window, c.text), c.expected);
    }
}

TEST(CellColorRules, LinesArePaleOnPlainCellsAndWhiteOnColouredOnes)
{
    struct Case {
        const char* name;
        std::uint32_t cell;
        bool printing;
        std::uint32_t line, printBackground, printText;
    } cases[] = {
        {"window colour on screen", ColorWindow, false, RgbColor(128, 128, 128), PrintWhite, PrintBlack},
        {"window colour on paper", ColorWindow, true, PrintBlack, PrintWhite, PrintBlack},
        {"white is plain too", RgbColor(255, 255, 255), false, RgbColor(128, 128, 128), PrintWhite, PrintBlack},
        {"yellow", RgbColor(255, 255, 0), false, PrintWhite, RgbColor(96, 96, 96), PrintWhite},
        {"yellow on paper", RgbColor(255, 255, 0), true, PrintWhite, RgbColor(96, 96, 96), PrintWhite},
        {"another system colour", SystemColor(15), false, PrintWhite, RgbColor(96, 96, 96), PrintWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LineColor(c.cell, c.printing), c.line);
        EXPECT_EQ(PrintBackground(c.cell), c.printBackground);
        EXPECT_EQ(PrintTextColor(c.cell), c.printText);
    }
}
