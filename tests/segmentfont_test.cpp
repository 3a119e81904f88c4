/*
 * Tests the segment font: reading its text lines into segments made of triangles, refusing fonts
 * that cannot be drawn, turning character bytes into 16-bit patterns, lighting segments from a
 * pattern, hit-testing and toggling segments, and placing the lit triangles of a text inside a
 * rectangle. Fonts are built either from literal lines through Segchar::Read or from the program's
 * shared font, which SegmentFonts caches. Tests of the shared font call SegmentFonts::Forget
 * before and after, so each one reads afresh under its own ScopedLanguage. Pattern bits map to
 * segments in reverse order: bit count−1 lights segment 0.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "cells/SegmentFont.h"
#include "cells/SegmentPattern.h"
#include "cells/SegmentText.h"
#include "cells/SharedSegmentFont.h"
#include "support/MessageCapture.h"
#include "support/TestOverlay.h"

namespace {

using Lines = std::vector<std::string>;

// Reads a font from literal lines and expects it to be accepted; callers pass only lines that form
// a valid font.
Segchar Font(const Lines& lines)
{
    SegmentFontRead read = Segchar::Read(lines);
    EXPECT_EQ(read.error, SegmentFontError::None);
    return *read.font;
}

// Two triangles sharing the diagonal from (10,0) to (0,10) of a 10 x 10 square.
const Lines TwoHalves = {"1 |(0,0)(10,0)(0,10)", "1 |(10,10)(0,10)(10,0)"};

// The shared font comes from the language data that ScopedLanguage provides. Calling Forget at
// both ends drops the cached font, so this test neither sees nor leaves behind a copy read by
// another test.
TEST(SegmentFontTest, TheProgramsFontHasFifteenSegmentsWithThePointFirst)
{
    ScopedLanguage language;
    SegmentFonts::Forget();
    const Segchar* font = SegmentFonts::Shared();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->Count(), 15);
    EXPECT_EQ(font->Box().minX, 0);
    EXPECT_EQ(font->Box().maxX, 70);
    EXPECT_EQ(font->Box().minY, 0);
    EXPECT_EQ(font->Box().maxY, 100);
    // Pattern bit 14 is segment 0, the point, which sits right of the character.
    EXPECT_TRUE(font->Lit(DecimalPointBit, 0));
    EXPECT_GE(font->Segments()[0].triangles[0].points[0].x, 60);
    SegmentFonts::Forget();
}

// The first field of a segment line is its triangle count, negative for a segment the editor may
// not toggle; spaces around numbers and text after the counted triangles are ignored. Reading
// stops at the first line that is not a segment, so the comment, the lone 0 and the next key add
// nothing. The box covers only counted triangles: the uncounted (9,9) triangle is left out, so the
// maximum of 8 comes from (8,7) and (7,8).
TEST(SegmentFontTest, ReadingLines)
{
    const Segchar font = Font({" -1 | (1, 2) (3,4)(5 ,6) trailing | (0,0)(9,9)(0,9)", "2|(0,0)(1,0)(0,1)|(7,7)(8,7)(7,8)",
                               "// comments and a lone 0 follow the segments", "0", "#NextKey"});
    ASSERT_EQ(font.Count(), 2);
    const Segment& first = font.Segments()[0];
    EXPECT_FALSE(first.toggleable);
    ASSERT_EQ(first.triangles.size(), 1u);  // the count says one; the second "|" is ignored
    EXPECT_EQ(first.triangles[0].points[2].x, 5);
    EXPECT_EQ(first.triangles[0].points[2].y, 6);
    EXPECT_TRUE(font.Segments()[1].toggleable);
    EXPECT_EQ(font.Segments()[1].triangles[1].index, 1);
    EXPECT_EQ(font.Box().minX, 0);
    EXPECT_EQ(font.Box().maxX, 8);
    EXPECT_EQ(font.Box().minY, 0);
    EXPECT_EQ(font.Box().maxY, 8);
}

// Each refusal yields no font and reports an error with the 0-based line where it was found.
// Sixteen segments is the most a 16-bit pattern can address, so seventeen is refused and sixteen
// is read. A box with zero width or zero height is refused even when the lines parse, and comment
// lines are accepted only after the segments.
TEST(SegmentFontTest, FontsThatCannotBeDrawnAreRefused)
{
    Lines seventeen(17, "1 |(0,0)(4,0)(0,4)");
    const struct {
        const char* name;
        Lines lines;
        SegmentFontError error;
        int line;
    } cases[] = {
        {"more segments than pattern bits", seventeen, SegmentFontError::TooManySegments, 0},
        {"no segments", {"#Next"}, SegmentFontError::NoWidth, 0},
        {"a vertical line", {"1 |(3,0)(3,5)(3,9)"}, SegmentFontError::NoWidth, 0},
        {"a horizontal line", {"1 |(0,2)(5,2)(9,2)"}, SegmentFontError::NoHeight, 0},
        {"count not a number", {"1 |(0,0)(1,0)(0,1)", "x |(0,0)(1,0)(0,1)"}, SegmentFontError::Malformed, 1},
        {"coordinate not a number", {"1 |(0,a)(1,0)(0,1)"}, SegmentFontError::Malformed, 0},
        {"missing bracket", {"1 |(0,0)(1,0)(0,1"}, SegmentFontError::Malformed, 0},
        {"fewer triangles than counted", {"2 |(0,0)(1,0)(0,1)"}, SegmentFontError::Malformed, 0},
        {"a comment among the segments", {"// first", "1 |(0,0)(1,0)(0,1)", "1 |(0,0)(1,0)(0,1)"},
         SegmentFontError::Malformed, 0},
    };
    for (const auto& c : cases) {
        const SegmentFontRead read = Segchar::Read(c.lines);
        EXPECT_FALSE(read.font) << c.name;
        EXPECT_EQ(read.error, c.error) << c.name;
        EXPECT_EQ(read.line, c.line) << c.name;
    }
    Lines sixteen(16, "1 |(0,0)(4,0)(0,4)");
    EXPECT_TRUE(Segchar::Read(sixteen).font);
}

// The overlay holds the font data, the caption and the refusal texts. The vertical-line font fails
// with NoWidth, so "no width" is shown under the program title, and a second Shared call returns
// null again without a second message.
TEST(SegmentFontTest, ARefusedFontIsToldAndDrawsNothing)
{
    static const char* const lines[] = {"#GI_Sys_AppTitle", "Title", "#GI_PCG_Seg_Data", "1 |(3,0)(3,5)(3,9)",
                                        "#GI_AppMess_SegFont_Refused", "bad line %d", "too many", "no width",
                                        "no height", "#End_Of_Ovl"};
    ScopedLanguage language(lines);
    MessageCapture messages;
    SegmentFonts::Forget();
    EXPECT_EQ(SegmentFonts::Shared(), nullptr);
    EXPECT_EQ(SegmentFonts::Shared(), nullptr);  // told once
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "no width");
    EXPECT_EQ(messages.shown[0].caption, "Title");
    SegmentFonts::Forget();
}

TEST(SegmentFontTest, PatternsOfCharacters)
{
    // User patterns hold two bytes per user character, high byte first: bytes 6 and 7 give user
    // character 3 the pattern 0x1234.
    UserPatterns user{};
    user[6] = 0x12;  // user character 3
    user[7] = 0x34;
    user[30] = 0xAB;  // user character 15
    user[31] = 0xCD;
    const struct {
        std::uint8_t byte;
        std::uint16_t pattern;
    } cases[] = {
        {0x20, 0x0000}, {0x2F, 0x0024}, {0x30, 0x3F24}, {0x41, 0x3B18}, {0x70, 0x3318}, {0x7F, 0x0405},
        {0x2E, 0x4000},  // a full stop is a point on an empty position
        {0xA0, 0x4000}, {0xC1, 0x7B18}, {0xAE, 0x4001},
        {0x00, 0x0000}, {0x0F, 0x0000},  // below the user characters: blank
        {0x13, 0x1234}, {0x1F, 0xABCD}, {0x93, 0x5234},
    };
    // Bytes 0x10 to 0x1F take user characters 0 to 15, so 0x13 reads user[6..7]. A set high bit
    // adds the point bit 0x4000: 0x93 gives 0x1234 | 0x4000 = 0x5234, and 0xC1 gives 0x3B18 |
    // 0x4000 = 0x7B18.
    for (const auto& c : cases)
        EXPECT_EQ(CharacterPattern(c.byte, user), c.pattern) << std::hex << int(c.byte);
}

// Bit count−1−index lights segment index: with 15 segments, 0x4000 (bit 14) lights segment 0 and
// 0x0001 lights segment 14.
TEST(SegmentFontTest, PatternBitsCountFromTheFirstSegment)
{
    Segchar font = Font(Lines(15, "1 |(0,0)(4,0)(0,4)"));
    font.SetPattern(0x4000);
    for (const Segment& s : font.Segments())
        EXPECT_EQ(s.on, s.index == 0) << s.index;
    font.SetPattern(0x0001);
    for (const Segment& s : font.Segments())
        EXPECT_EQ(s.on, s.index == 14) << s.index;

    // Bits at or above the count have no segment and are dropped.
    Segchar three = Font(Lines(3, "1 |(0,0)(4,0)(0,4)"));
    // With three segments only bits 2, 1 and 0 count. 0xFFF5 has bits 2 and 0 set and bit 1 clear,
    // so it lights segments 0 and 2, and Pattern reads back just 0x0005.
    three.SetPattern(0xFFF5);
    EXPECT_TRUE(three.Segments()[0].on);
    EXPECT_FALSE(three.Segments()[1].on);
    EXPECT_TRUE(three.Segments()[2].on);
    EXPECT_EQ(three.Pattern(), 0x0005);
}

// Containment includes vertices and edges; (5.1, 5.1) lies just beyond the hypotenuse x + y = 10.
TEST(SegmentFontTest, PointInTriangle)
{
    dataTriangle t;
    t.points[0] = {0, 0};
    t.points[1] = {10, 0};
    t.points[2] = {0, 10};
    const struct {
        double x, y;
        bool inside;
    } cases[] = {
        {0, 0, true},    {10, 0, true},   {0, 10, true},      // vertices
        {5, 0, true},    {0, 5, true},    {5, 5, true},       // edges, the hypotenuse too
        {2, 2, true},    {5.1, 5.1, false}, {-0.1, 3, false}, {3, -0.1, false}, {10, 10, false}, {11, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(t.Contains(c.x, c.y), c.inside) << c.x << "," << c.y;
    // A triangle folded to a line holds only its line.
    dataTriangle flat;
    flat.points[0] = {0, 0};
    flat.points[1] = {0, 0};
    flat.points[2] = {10, 0};
    EXPECT_TRUE(flat.Contains(5, 0));
    EXPECT_FALSE(flat.Contains(5, 1));
}

// ToggleAt flips the first toggleable segment, in font order, that contains the point, and reports
// whether it flipped any. (5,5) lies in both triangles, but only segment 0 changes. (9,9) then
// lights segment 1, giving 0x0003, since segment 1 is bit 0 and segment 0 is bit 1. (1,1) turns
// segment 0 off again, leaving 0x0001.
TEST(SegmentFontTest, ToggleFlipsTheFirstToggleableSegmentOnly)
{
    Segchar font = Font(TwoHalves);
    EXPECT_TRUE(font.ToggleAt(5, 5));  // on the common edge
    EXPECT_TRUE(font.Segments()[0].on);
    EXPECT_FALSE(font.Segments()[1].on);
    EXPECT_TRUE(font.ToggleAt(9, 9));
    EXPECT_EQ(font.Pattern(), 0x0003);
    EXPECT_TRUE(font.ToggleAt(1, 1));
    EXPECT_EQ(font.Pattern(), 0x0001);
    EXPECT_FALSE(font.ToggleAt(20, 20));

    // A segment the editor may not toggle is passed over.
    Segchar fixed = Font({"-1 |(0,0)(10,0)(0,10)", "1 |(10,10)(0,10)(10,0)"});
    EXPECT_TRUE(fixed.ToggleAt(5, 5));
    EXPECT_FALSE(fixed.Segments()[0].on);
    EXPECT_TRUE(fixed.Segments()[1].on);
    // (1,1) lies only in the fixed segment, so nothing is flipped.
    EXPECT_FALSE(fixed.ToggleAt(1, 1));
}

// Builds a text request whose user characters 0 and 1 have patterns 0x0002 and 0x0003. With the
// two-segment TwoHalves font, bit 1 is the first half, so character 0 (byte 0x10) lights one
// triangle and character 1 (byte 0x11) lights two.
SegmentTextRequest Text(std::vector<std::uint8_t> bytes, int length, int perRow = 16)
{
    SegmentTextRequest text;
    text.bytes = std::move(bytes);
    text.length = length;
    text.perRow = perRow;
    text.user[0] = 0x00;
    text.user[1] = 0x02;  // user character 0: the first half
    text.user[2] = 0x00;
    text.user[3] = 0x03;  // user character 1: both halves
    return text;
}

TEST(SegmentFontTest, PolygonsArePlacedPerCharacter)
{
    const Segchar font = Font(TwoHalves);
    // 4 positions over 100 x 50: cells 25 wide, scale 2 (by width), pitch 25, margins 2 and 5.
    const std::vector<SegmentPolygon> polygons = SegmentTextPolygons(font, Text({0x11, 0x10}, 4), {0, 0, 100, 50});
    // Only lit triangles become polygons, in character order and then triangle order. 0x11 gives
    // both halves of the first cell; 0x10 gives only the first half of the second cell, 25 units
    // further right.
    ASSERT_EQ(polygons.size(), 3u);
    const SegmentPolygon expected[] = {
        {SegmentPoint{2, 5}, SegmentPoint{22, 5}, SegmentPoint{2, 25}},
        {SegmentPoint{22, 25}, SegmentPoint{2, 25}, SegmentPoint{22, 5}},
        {SegmentPoint{27, 5}, SegmentPoint{47, 5}, SegmentPoint{27, 25}},
    };
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t p = 0; p < 3; ++p) {
            EXPECT_EQ(polygons[i][p].x, expected[i][p].x) << i << " " << p;
            EXPECT_EQ(polygons[i][p].y, expected[i][p].y) << i << " " << p;
        }
    // Offset by the rectangle; a low rectangle scales by its height instead.
    const std::vector<SegmentPolygon> low = SegmentTextPolygons(font, Text({0x10}, 1), {100, 200, 200, 210});
    ASSERT_EQ(low.size(), 1u);
    EXPECT_EQ(low[0][1].x, 100 + 1 + 8);  // scale 0.8, pitch 10, margins 1
    EXPECT_EQ(low[0][2].y, 200 + 1 + 8);
}

// Counts the triangles of single characters in the shared font. 0x05 is below the user characters
// and so blank, and '.' lights only the point.
TEST(SegmentFontTest, TrianglesOfKnownCharactersInTheProgramsFont)
{
    ScopedLanguage language;
    SegmentFonts::Forget();
    const Segchar& font = *SegmentFonts::Shared();
    const struct {
        std::uint8_t byte;
        std::size_t triangles;
    } cases[] = {
        {' ', 0}, {'1', 8}, {'-', 8}, {'.', 2}, {'/', 4}, {'8', 32}, {0xC1, 30}, {'*', 24}, {0x05, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SegmentTextPolygons(font, Text({c.byte}, 1), {0, 0, 100, 100}).size(), c.triangles)
            << std::hex << int(c.byte);
    SegmentFonts::Forget();
}

// The text ends at its length, at the first zero byte, or at the end of the bytes, whichever comes
// first; a zero length or zero rows give no polygons.
TEST(SegmentFontTest, TheTextEndsAtItsFieldOrItsFirstNul)
{
    const Segchar font = Font(TwoHalves);
    const SegmentRect rect{0, 0, 160, 20};
    // Each user character 1 fills two triangles.
    const std::vector<std::uint8_t> long_(12, 0x11);
    EXPECT_EQ(SegmentTextPolygons(font, Text(long_, 8), rect).size(), 16u);  // not the next field's bytes
    // The 0x00 at index 2 ends the text, so the fourth 0x11 is not drawn: two characters, four
    // triangles.
    EXPECT_EQ(SegmentTextPolygons(font, Text({0x11, 0x11, 0x00, 0x11}, 8), rect).size(), 4u);
    EXPECT_EQ(SegmentTextPolygons(font, Text({0x11, 0x11}, 8), rect).size(), 4u);
    EXPECT_TRUE(SegmentTextPolygons(font, Text({0x11}, 0), rect).empty());
    SegmentTextRequest noRows = Text({0x11}, 1);
    noRows.rows = 0;
    EXPECT_TRUE(SegmentTextPolygons(font, noRows, rect).empty());
}

} // namespace
