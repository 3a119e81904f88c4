/*
 * Defines two cell values and drives them through the cell test bench, checking the image byte,
 * the shown text, the caret, status lines, redraw scopes and font colours. OnOff is a two-choice
 * list over bit 7 of the byte at Offset. Level is a digit 0 to 9 held in the low nibble of the
 * following byte. The fixture registers OnOffCell and LevelCell as the behaviours of two cell ids.
 * Act runs a key through bench.Action and bench.Act. The file-scope mode is read by OnOff::Mode,
 * so each test can make the cell restricted or locked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cells/CellIds.h"
#include "model/CellRequest.h"
#include "model/ListValue.h"
#include "support/CellTestBench.h"
#include "support/MessageCapture.h"
#include "support/RecordingLists.h"

namespace {

// A two-choice list over bit 7 of one image byte, editable as the test says.
constexpr std::int32_t Offset = 0x0280;
// Shared by every OnOff instance through Mode. The fixture constructor sets it back to Editable,
// so a test that changes it cannot affect the next test.
Editability mode = Editability::Editable;

class OnOff final : public ListValue {
public:
    // Per SpaceAndBackspaceStepAndKeepTheOtherBits, this field covers only bit 7. Stepping 0x35
    // gives 0xB5: only 0x80 is added and the other bits stay as they were.
    OnOff() : ListValue("GI_Sheet_Sel_Misc_OnOff", {Offset, 7, 1}) {}
    Editability Mode(CellRequest&) override { return mode; }
    // Widens the redraw after a change. ChangeWidensTheScope expects the redraw callback to
    // receive Itself | All.
    int ChangeScope() const override { return RedrawScope::All; }
};

void OnOffCell(CellRequest& request)
{
    OnOff value;
    // A fresh value object is built for each request and handed to the shared protocol with the
    // request.
    RunValueProtocol(request, value);
}

// A level 0 ... 9 in the low nibble of the next byte, typed in the in-place editor.
class Level final : public ImageFieldValue {
public:
    // Mask 0x0F keeps the high nibble. With the byte at 0xA3, typing "8" gives 0xA8.
    Level() : ImageFieldValue({Offset + 1, 0, 0x0F}) {}
    std::string Format(CellRequest&, std::int32_t value) override { return "Level " + std::to_string(value); }
    // Adding 10 before the modulo keeps the result in 0 to 9 when direction is negative. Value 0
    // with direction -1 gives (0 - 1 + 10) % 10 = 9, and value 9 with +1 gives 0.
    std::int32_t Step(CellRequest&, std::int32_t value, int direction) override { return (value + direction + 10) % 10; }
    int OpenEditor(CellRequest& request, std::int32_t) override { return OpenInPlaceEditor(request); }
    bool Parse(CellRequest&, const std::string& text, std::int32_t& value) override
    {
        // Accepts exactly one digit. In InPlaceEditing, "12" fails the size check, so the byte
        // stays at 0xA3.
        if (text.size() != 1 || !BeginsValue(text[0]))
            return false;
        // Converts the ASCII digit to its number, so '8' becomes 8.
        value = text[0] - '0';
        return true;
    }
    // Decides which typed keys start an edit. In InPlaceEditing, '7' opens the editor with text
    // "7" and the caret after it, while 'x' is ignored.
    bool BeginsValue(std::int32_t key) const override { return key >= '0' && key <= '9'; }
};

void LevelCell(CellRequest& request)
{
    Level value;
    RunValueProtocol(request, value);
}

class CellValueTest : public ::testing::Test {
protected:
    CellValueTest()
    {
        mode = Editability::Editable;
        // Binds each cell id to its handler. Both tests and Act reach the values only through
        // these ids.
        bench.behaviours.Add(CL_SetM_BeepOn, OnOffCell);
        bench.behaviours.Add(CL_SetM_Backlight, LevelCell);
    }

    // A reference into the bench image, so a test can both seed and read the OnOff byte.
    std::uint8_t& Byte() { return bench.controller.image.Data()[Offset]; }

    // Runs an action on the cell and returns the handler's result.
    std::int32_t Act(std::int32_t key, cmcCellCapsule* out = nullptr)
    {
        cmcCellCapsule capsule = bench.Action(cell, key);
        const std::int32_t result = bench.Act(capsule);
        if (out)
            *out = capsule;
        return result;
    }

    MessageCapture messages;
    CellTestBench bench;
    cmcCellObj cell = CellTestBench::Cell(CT_Null, CL_SetM_BeepOn);
};

TEST_F(CellValueTest, SpaceAndBackspaceStepAndKeepTheOtherBits)
{
    Byte() = 0x35;
    cmcCellCapsule capsule;
    Act(CellKey::Space, &capsule);
    EXPECT_EQ(Byte(), 0xB5);
    EXPECT_EQ(capsule.text, "ON");
    Act(CellKey::Space, &capsule);
    EXPECT_EQ(Byte(), 0x35);
    EXPECT_EQ(capsule.text, "OFF");
    Act(CellKey::Backspace, &capsule);
    EXPECT_EQ(Byte(), 0xB5);
}

// The capsule is filled by hand instead of through bench.Action. The key must then change nothing,
// yet the text is still formatted from the zero byte.
TEST_F(CellValueTest, KeysWithoutAGridChangeNothing)
{
    cmcCellCapsule capsule;
    capsule.cell = &cell;
    capsule.key = CellKey::Space;
    bench.Act(capsule);
    EXPECT_EQ(Byte(), 0);
    EXPECT_EQ(capsule.text, "OFF");
}

TEST_F(CellValueTest, EnterAndItsAliasesOpenTheListOnTheCurrentValue)
{
    RecordingLists lists;
    bench.services.lists = &lists;
    bench.Reinstall();
    Byte() = 0x80;
    // With the byte at 0x80 the list holds value 1, so the list must open on item 1.
    const RecordingLists::Call expected{Flex0, 1, "GI_Sheet_Sel_Misc_OnOff"};
    const struct {
        const char* name;
        std::int32_t key;
        std::int32_t command;
    } cases[] = {{"Enter", CellKey::Enter, 0}, {"key 256", CellKey::EnterAlias, 0}, {"command 99", 0, CellCommand::Enter}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lists.calls.clear();
        cmcCellCapsule capsule = bench.Action(cell, c.key);
        capsule.command = c.command;
        EXPECT_EQ(bench.Act(capsule), CellResult::RedrawSheet);
        EXPECT_EQ(lists.calls, std::vector<RecordingLists::Call>{expected});
        EXPECT_EQ(Byte(), 0x80);
    }
}

TEST_F(CellValueTest, EnterWithoutPopupListsSaysSo)
{
    // This fixture installs no popup lists, so Enter returns Nothing and posts one status line
    // instead.
    EXPECT_EQ(Act(CellKey::Enter), CellResult::Nothing);
    EXPECT_EQ(bench.StatusTexts(),
              std::vector<std::string>{bench.language.store().Line("GI_Bottom_NotConnected", 3)});
}

TEST_F(CellValueTest, InPlaceEditing)
{
    const struct {
        const char* name;
        std::int32_t key;
        const char* input; // typed text, or nullptr for a key
        std::int32_t result;
        const char* text;
        std::int32_t caretStart;
        std::int32_t caretLength;
        std::uint8_t byte;
    } cases[] = {
        {"Enter edits the whole text", CellKey::Enter, nullptr, CellResult::OpenEditor, "Level 3", 0, 7, 0xA3},
        {"a digit starts the value", '7', nullptr, CellResult::OpenEditor, "7", 1, 0, 0xA3},
        {"other characters are ignored", 'x', nullptr, CellResult::Nothing, "Level 3", 0, 0, 0xA3},
        {"typed value is stored", 0, "8", CellResult::Nothing, "Level 8", 0, 0, 0xA8},
        {"invalid text changes nothing", 0, "12", CellResult::Nothing, "Level 3", 0, 0, 0xA3},
        {"space steps and wraps", CellKey::Space, nullptr, CellResult::Nothing, "Level 4", 0, 0, 0xA4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The byte is reset to 0xA3 for each case, so each starts from "Level 3" and no case
        // depends on an earlier one.
        bench.controller.image.Data()[Offset + 1] = 0xA3;
        cmcCellObj level = CellTestBench::Cell(CT_Null, CL_SetM_Backlight);
        cmcCellCapsule capsule = bench.Action(level, c.key);
        if (c.input) {
            capsule.inputKind = CellInput::Typed;
            capsule.input = c.input;
        }
        EXPECT_EQ(bench.Act(capsule), c.result);
        EXPECT_EQ(capsule.text, c.text);
        EXPECT_EQ(capsule.caretStart, c.caretStart);
        EXPECT_EQ(capsule.caretLength, c.caretLength);
        EXPECT_EQ(bench.controller.image.Data()[Offset + 1], c.byte);
    }
}

TEST_F(CellValueTest, PopupResultTakesOnlyItemsOfTheCellsList)
{
    const struct {
        const char* name;
        std::uint32_t itemCell;
        std::uint8_t byte;
        const char* text;
    } cases[] = {
        {"item of another list", Flex1, 0x7F, "OFF"},
        {"item of this list", Flex0, 0xFF, "ON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Byte() = 0x7F;
        cmcCellObj item = CellTestBench::Cell(CategoryNone, c.itemCell, 1);
        cmcCellCapsule chosen;
        chosen.cell = &item;
        cmcCellCapsule capsule = bench.Action(cell);
        capsule.inputKind = CellInput::Popup;
        capsule.parent = &chosen;
        bench.Act(capsule);
        EXPECT_EQ(Byte(), c.byte);
        EXPECT_EQ(capsule.text, c.text);
    }
}

TEST_F(CellValueTest, ChangeWidensTheScopeAndNotifiesAnOpenChannelWindow)
{
    // Run with the channel window closed and open. Only the open case should raise
    // MchWindowRefresh.
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open);
        bench.log.clear();
        bench.controller.channelWindowOpen = open;
        std::vector<int> scopes;
        cmcCellCapsule capsule = bench.Action(cell, CellKey::Space);
        capsule.redraw = [](void* data, int scope) { static_cast<std::vector<int>*>(data)->push_back(scope); };
        capsule.redrawData = &scopes;
        bench.Act(capsule);
        EXPECT_EQ(scopes, std::vector<int>{RedrawScope::Itself | RedrawScope::All});
        EXPECT_EQ(bench.EventsOf(ev::MchWindowRefresh).size(), open ? 1u : 0u);
    }
}

TEST_F(CellValueTest, CellsThatCannotBeEditedNow)
{
    const struct {
        const char* name;
        Editability mode;
        std::uint32_t color;
        bool tells;
    } cases[] = {
        {"restricted", Editability::Restricted, 0x808080, true},
        {"locked", Editability::Locked, 0x008080, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mode = c.mode;
        bench.log.clear();
        Byte() = 0x80;
        // Typing, stepping in either direction and Enter must each leave the byte and the "ON"
        // text as they were.
        for (const std::int32_t key : {std::int32_t{'x'}, CellKey::Space, CellKey::Backspace, CellKey::Enter}) {
            cmcCellCapsule capsule;
            Act(key, &capsule);
            EXPECT_EQ(Byte(), 0x80);
            EXPECT_EQ(capsule.text, "ON");
        }
        // Restricted cells are expected to post this line exactly twice over the four keys. Locked
        // cells post nothing.
        const std::vector<std::string> restricted(2, bench.language.store().Line("GI_Botttom_EditRestrected", 0));
        EXPECT_EQ(bench.StatusTexts(), c.tells ? restricted : std::vector<std::string>{});

        CellCanvas canvas;
        cmcCellCapsule painting;
        painting.cell = &cell;
        painting.canvas = &canvas;
        bench.Act(painting);
        // A paint request with a canvas shows the mode only through the font colour.
        EXPECT_EQ(canvas.fontColor, c.color);
    }
}

} // namespace
