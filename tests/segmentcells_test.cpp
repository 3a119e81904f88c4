/*
 * Drives the text and user character cell behaviours through a cell bench: painting a cell fills a
 * segment canvas, keys either open an editor or return a sheet result, and popup input written
 * back lands in the image. RecordingEditors stands in for the character editors, but only after
 * Connect installs it and reinstalls the behaviours. Without it, radio texts fall back to the
 * in-place editor and the user character reports a status text. The ASCII tests check the stored
 * forms separately and through a cell built on EditAsciiText.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "cells/CellIds.h"
#include "model/CellRequest.h"
#include "model/AsciiText.h"
#include "model/MemoryMap.h"
#include "model/TextCells.h"
#include "model/UserCharacterCells.h"
#include "support/CellTestBench.h"

namespace {

// Records what the cells asked the editors to open.
class RecordingEditors final : public CharacterEditors {
public:
    // Copies every argument and counts the calls, so a test can tell a fresh open from fields left
    // over from an earlier case.
    void OpenSegmentText(cmcCellCapsule&, const std::vector<std::uint8_t>& text, bool selectAll, int length,
                         const UserPatterns& user) override
    {
        ++texts;
        this->text = text;
        this->selectAll = selectAll;
        this->length = length;
        this->user = user;
    }
    void OpenUserCharacter(cmcCellCapsule&, std::uint16_t pattern) override
    {
        ++characters;
        this->pattern = pattern;
    }

    int texts = 0;
    std::vector<std::uint8_t> text;
    bool selectAll = false;
    int length = 0;
    UserPatterns user{};
    int characters = 0;
    std::uint16_t pattern = 0;
};

class SegmentCellsTest : public ::testing::Test {
protected:
    SegmentCellsTest()
    {
        AddTextCells(bench.behaviours);
        AddUserCharacterCells(bench.behaviours);
        // Each user character takes two bytes, so character 3 sits at offsets 6 and 7; the painted
        // canvases must carry these patterns.
        Image()[MemMap::UserChars + 6] = 0x12;  // user character 3
        Image()[MemMap::UserChars + 7] = 0x34;
    }

    std::uint8_t* Image() { return bench.controller.image.Data(); }

    void Connect()
    {
        bench.services.editors = &editors;
        bench.Reinstall();
    }

    // The capsule points at this local copy of the cell and at the local canvas, which is then
    // returned by value once Act has drawn into it.
    CellCanvas Paint(cmcCellObj cell)
    {
        cmcCellCapsule capsule;
        capsule.cell = &cell;
        CellCanvas canvas;
        capsule.canvas = &canvas;
        bench.Act(capsule);
        return canvas;
    }

    std::int32_t Press(cmcCellObj cell, std::int32_t key)
    {
        cmcCellCapsule capsule = bench.Action(cell, key);
        return bench.Act(capsule);
    }

    std::int32_t Deliver(cmcCellObj cell, const std::string& input)
    {
        cmcCellCapsule capsule = bench.Action(cell);
        capsule.inputKind = CellInput::Popup;
        capsule.input = input;
        return bench.Act(capsule);
    }

    CellTestBench bench;
    RecordingEditors editors;
    cmcCellObj busy = CellTestBench::Cell(CT_Null, CL_Dig_ProgMes_Busy);
    cmcCellObj userChar = CellTestBench::Cell(CT_CEdit, CL_CEdit, 5);
};

TEST_F(SegmentCellsTest, RadioTextsAreDrawnInSegmentsWithinTheirField)
{
    // Twelve bytes are written, but the field is only eight long, so "CALL" lies outside it and
    // must not be drawn.
    std::memcpy(Image() + MemMap::DigitalMessages, "BUSY\x13   CALL", 12);
    const CellCanvas canvas = Paint(busy);
    ASSERT_TRUE(canvas.segments);
    EXPECT_EQ(canvas.segments->bytes, (std::vector<std::uint8_t>{'B', 'U', 'S', 'Y', 0x13, ' ', ' ', ' '}));
    EXPECT_EQ(canvas.segments->length, 8);
    EXPECT_EQ(canvas.segments->perRow, 16);
    EXPECT_EQ(canvas.segments->rows, 1);
    EXPECT_EQ(canvas.segments->user[6], 0x12);
    EXPECT_EQ(canvas.segments->user[7], 0x34);
}

TEST_F(SegmentCellsTest, RadioTextKeysOpenTheSegmentTextWindow)
{
    Connect();
    std::memcpy(Image() + MemMap::DigitalMessages, "AB.C    ", 8);
    Image()[MemMap::DigitalMessages + 2] = 0xC4;  // D with its point
    const struct {
        const char* name;
        std::int32_t key;
        std::vector<std::uint8_t> text;
        bool selectAll;
    } cases[] = {
        {"Enter: the text without its trailing spaces", CellKey::Enter, {'A', 'B', 0xC4, 'C'}, true},
        {"Backspace acts as Enter", CellKey::Backspace, {'A', 'B', 0xC4, 'C'}, true},
        {"a character alone", 'x', {'x'}, false},
        {"a full stop is a point on its own", '.', {0xA0}, false},
    };
    // Comparing against the count taken before each press proves that this key opened the window,
    // rather than an earlier one.
    for (const auto& c : cases) {
        const int before = editors.texts;
        EXPECT_EQ(Press(busy, c.key), CellResult::RedrawSheet) << c.name;
        EXPECT_EQ(editors.texts, before + 1) << c.name;
        EXPECT_EQ(editors.text, c.text) << c.name;
        EXPECT_EQ(editors.selectAll, c.selectAll) << c.name;
        EXPECT_EQ(editors.length, 8) << c.name;
        EXPECT_EQ(editors.user[7], 0x34) << c.name;
    }
    // The window's text comes back as a popup result and fills the field.
    Deliver(busy, "HI%1F.");
    EXPECT_EQ(std::string(Image() + MemMap::DigitalMessages, Image() + MemMap::DigitalMessages + 8),
              std::string("HI\x1F\xA0    "));
}

TEST_F(SegmentCellsTest, RadioTextsAreEditedInPlaceWithoutTheWindow)
{
    // Without Connect there is no segment text window, so Enter asks for the in-place editor and
    // the recorder is never called.
    EXPECT_EQ(Press(busy, CellKey::Enter), CellResult::OpenEditor);
    EXPECT_EQ(editors.texts, 0);
}

TEST_F(SegmentCellsTest, UserCharacterShowsItsPatternAndStoresTheEditorsResult)
{
    Connect();
    // Character 5 is at offsets 10 and 11; its two bytes come through as user[0] and user[1] of a
    // one-segment canvas.
    Image()[MemMap::UserChars + 10] = 0x3B;
    Image()[MemMap::UserChars + 11] = 0x18;
    const CellCanvas canvas = Paint(userChar);
    ASSERT_TRUE(canvas.segments);
    EXPECT_EQ(canvas.segments->bytes, std::vector<std::uint8_t>{0x10});
    EXPECT_EQ(canvas.segments->length, 1);
    EXPECT_EQ(canvas.segments->perRow, 1);
    EXPECT_EQ(canvas.segments->user[0], 0x3B);
    EXPECT_EQ(canvas.segments->user[1], 0x18);

    EXPECT_EQ(Press(userChar, CellKey::Enter), CellResult::RedrawSheet);
    EXPECT_EQ(editors.characters, 1);
    // The pattern is passed high byte first: 0x3B and 0x18 give 0x3B18.
    EXPECT_EQ(editors.pattern, 0x3B18);
    // A plain character key neither opens the editor nor changes anything for a user character.
    EXPECT_EQ(Press(userChar, 'a'), CellResult::Nothing);
    EXPECT_EQ(editors.characters, 1);

    // The cases run in order, so each rejected input leaves the value from the case before it. For
    // example, "16408" is 0x4018 and stores 0x40 then 0x18, while "65536", "12x" and "" keep 0xFF
    // 0xFF.
    const struct {
        const char* input;
        std::uint8_t high, low;
    } results[] = {
        {"16408", 0x40, 0x18},
        {"65535", 0xFF, 0xFF},
        {"65536", 0xFF, 0xFF},  // not a pattern: kept
        {"12x", 0xFF, 0xFF},
        {"", 0xFF, 0xFF},
        {"0", 0x00, 0x00},
    };
    for (const auto& r : results) {
        Deliver(userChar, r.input);
        EXPECT_EQ(Image()[MemMap::UserChars + 10], r.high) << r.input;
        EXPECT_EQ(Image()[MemMap::UserChars + 11], r.low) << r.input;
    }
    // Storing the pattern must not spill into character 6 or touch character 3.
    EXPECT_EQ(Image()[MemMap::UserChars + 12], 0x00);
    EXPECT_EQ(Image()[MemMap::UserChars + 7], 0x34);
}

TEST_F(SegmentCellsTest, UserCharacterWithoutTheEditorSaysSo)
{
    EXPECT_EQ(Press(userChar, CellKey::Enter), CellResult::RedrawSheet);
    ASSERT_EQ(bench.StatusTexts().size(), 1u);
    EXPECT_EQ(bench.StatusTexts()[0], "The character editor is not available in this version.");
}

TEST(AsciiTextTest, StoredForms)
{
    const struct {
        const char* name;
        AsciiForm form;
        const char* typed;
        std::vector<std::uint8_t> stored;
        const char* text;
    } cases[] = {
        {"padded with spaces", AsciiForm::SpacePadded, "Ab 1", {'A', 'b', ' ', '1', ' ', ' '}, "Ab 1"},
        {"controls become spaces", AsciiForm::SpacePadded, "a\tb\x7F", {'a', ' ', 'b', ' ', ' ', ' '}, "a b"},
        {"cut to the field", AsciiForm::SpacePadded, "ABCDEFGH", {'A', 'B', 'C', 'D', 'E', 'F'}, "ABCDEF"},
        {"padded with NUL", AsciiForm::Zero, "Ab", {'A', 'b', 0, 0, 0, 0}, "Ab"},
        {"spaces become NUL", AsciiForm::Zero, "a b\xE9", {'a', 0, 'b', 0, 0, 0}, "a"},
        {"lower case", AsciiForm::ZeroLower, "PaSS", {'p', 'a', 's', 's', 0, 0}, "pass"},
    };
    for (const auto& c : cases) {
        // Filling with 0xEE exposes any byte that the store leaves unwritten.
        std::vector<std::uint8_t> field(6, 0xEE);
        StoreAsciiText(field, c.typed, c.form);
        EXPECT_EQ(field, c.stored) << c.name;
        // Reading back drops trailing spaces in the space-padded form and stops at the first NUL
        // in the zero forms, which is why "a b" reads as "a".
        EXPECT_EQ(AsciiFieldText(field, c.form), c.text) << c.name;
    }
}

// A sixteen-character comment at the start of the messages stands in for a located ASCII field.
void CommentCell(CellRequest& request)
{
    EditAsciiText(request, std::span(request.image + MemMap::DigitalMessages, 16), AsciiForm::SpacePadded);
}

TEST(AsciiTextTest, KeysOpenTheInPlaceEditor)
{
    CellTestBench bench;
    bench.behaviours.Add(CL_Dig_ProgMes_Busy, CommentCell);
    cmcCellObj cell = CellTestBench::Cell(CT_Null, CL_Dig_ProgMes_Busy);
    cmcCellCapsule typed = bench.Action(cell);
    typed.inputKind = CellInput::Typed;
    typed.input = "Site 4  ";
    // Typed input is stored into the field, and the capsule's text reads it back without its
    // trailing spaces.
    bench.Act(typed);
    EXPECT_EQ(typed.text, "Site 4");
    const struct {
        std::int32_t key;
        std::int32_t result;
        const char* text;
        std::int32_t caret;
        std::int32_t selected;
    } keys[] = {
        {CellKey::Enter, CellResult::OpenEditor, "Site 4", 0, 6},
        {CellKey::Space, CellResult::OpenEditor, "Site 4", 0, 6},
        {CellKey::Backspace, CellResult::OpenEditor, "Site 4", 0, 6},
        {'q', CellResult::OpenEditor, "q", 1, 0},
        {CellKey::Left, CellResult::Nothing, "Site 4", 0, 0},
    };
    // Enter, Space and Backspace open the editor with the whole text selected. A printable key
    // replaces the text with just that key and puts the caret after it, and Left is ignored.
    for (const auto& k : keys) {
        cmcCellCapsule capsule = bench.Action(cell, k.key);
        EXPECT_EQ(bench.Act(capsule), k.result) << k.key;
        EXPECT_EQ(capsule.text, k.text) << k.key;
        EXPECT_EQ(capsule.caretStart, k.caret) << k.key;
        EXPECT_EQ(capsule.caretLength, k.selected) << k.key;
    }
}

} // namespace
