/*
 * Checks the helpers that turn the program's cell colours and fonts into Qt's QColor and QFont:
 * plain RGB values, system colours read from a QPalette, font fields, point sizes, and fonts named
 * by language lines. One QApplication is made for the whole suite before any test runs and deleted
 * after the last one, since palettes and fonts need it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <limits>

#include "base/Globals.h"
#include "cells/ui/CellQtLook.h"
#include "overlay/cmcGTex.h"
#include "support/TestOverlay.h"

namespace {

class CellQtLook : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Static, since QApplication holds on to argc and argv for as long as it lives, and locals
        // would go out of scope when this function returns.
        static int argc = 1;
        static char name[] = "cellqtlook_test";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
    }
    // Runs once after the suite's last test, so the application outlives every palette and font
    // the tests build.
    static void TearDownTestSuite() { delete app_; }

    static QApplication* app_;
};

QApplication* CellQtLook::app_ = nullptr;

} // namespace

TEST_F(CellQtLook, RgbValuesAreBlueGreenRed)
{
    EXPECT_EQ(CellColorToQColor(RgbColor(255, 128, 1), QPalette()), QColor(255, 128, 1));
    // A packed value keeps red in the lowest byte: 0x00123456 gives red 0x56, green 0x34 and blue
    // 0x12.
    EXPECT_EQ(CellColorToQColor(0x00123456, QPalette()), QColor(0x56, 0x34, 0x12));
}

TEST_F(CellQtLook, SystemColoursComeFromThePalette)
{
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Base, QColor(1, 0, 0));
    palette.setColor(QPalette::Active, QPalette::Text, QColor(2, 0, 0));
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(3, 0, 0));
    palette.setColor(QPalette::Active, QPalette::HighlightedText, QColor(4, 0, 0));
    palette.setColor(QPalette::Active, QPalette::Button, QColor(5, 0, 0));
    // clGrayText is the only case read from the Disabled group; the others come from Active.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(6, 0, 0));
    palette.setColor(QPalette::Active, QPalette::ButtonText, QColor(7, 0, 0));
    struct Case {
        const char* name;
        QColor expected;
    } const cases[] = {
        {"clWindow", QColor(1, 0, 0)},        {"clWindowText", QColor(2, 0, 0)},
        {"clHighlight", QColor(3, 0, 0)},     {"clHightlightText", QColor(4, 0, 0)},
        {"clBtnFace", QColor(5, 0, 0)},       {"clGrayText", QColor(6, 0, 0)},
        {"clBtnText", QColor(7, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::uint32_t value = 0;
        // ASSERT ends the test at the first name ColorOfName does not know, before value is used.
        ASSERT_TRUE(ColorOfName(c.name, value));
        EXPECT_EQ(CellColorToQColor(value, palette), c.expected);
    }
    // A system colour past the named ones falls back to the window background.
    EXPECT_EQ(CellColorToQColor(SystemColor(99), palette), QColor(1, 0, 0));
}

TEST_F(CellQtLook, FontFieldsMapToQFont)
{
    cmcFont font;
    font.face = "Caf\xE9 Sans";
    // A negative height is a pixel size, so -16 maps to 16 pixels; further down, a positive 20
    // maps to 20 as well.
    font.height = -16;
    font.styles = cmcFont::Bold | cmcFont::Italic | cmcFont::Underline | cmcFont::StrikeOut;
    font.pitch = cmcFont::Pitch::Fixed;
    const QFont mapped = CellFontToQFont(font);
    EXPECT_EQ(mapped.family(), QString::fromUtf8("Caf\u00E9 Sans"));
    EXPECT_EQ(mapped.pixelSize(), 16);
    EXPECT_TRUE(mapped.bold());
    EXPECT_TRUE(mapped.italic());
    EXPECT_TRUE(mapped.underline());
    EXPECT_TRUE(mapped.strikeOut());
    EXPECT_TRUE(mapped.fixedPitch());

    cmcFont plain;
    // A zero height leaves the family, size and weight at QFont's defaults.
    plain.height = 0;
    const QFont defaults = CellFontToQFont(plain);
    EXPECT_EQ(defaults.family(), QFont().family());
    EXPECT_EQ(defaults.pointSizeF(), QFont().pointSizeF());
    EXPECT_FALSE(defaults.bold());

    cmcFont cellHeight;
    cellHeight.height = 20;
    EXPECT_EQ(CellFontToQFont(cellHeight).pixelSize(), 20);
    cellHeight.height = std::numeric_limits<std::int32_t>::min();
    // The most negative height cannot be negated in 32 bits; the test expects it to come out as
    // 1000 pixels.
    EXPECT_EQ(CellFontToQFont(cellHeight).pixelSize(), 1000);
}

TEST_F(CellQtLook, PointSizeBecomesPixelsAtTheOverlayResolution)
{
    cmcFont font;
    font.SetSize(9);
    // 9 points become 12 pixels, a ratio of 4 to 3.
    EXPECT_EQ(CellFontToQFont(font).pixelSize(), 12);
}

TEST_F(CellQtLook, MainWindowFontComesFromTheOverlay)
{
    ScopedLanguage english;
    const QFont font = CellTextFont(Globals::Lang().Line("GI_Form_Main_BasicCell", 0));
    EXPECT_EQ(font.pixelSize(), 12); // 9 points
    EXPECT_FALSE(font.bold());
    // Text without a font in it gives the default QFont.
    EXPECT_EQ(CellTextFont("no font here"), QFont());
}
