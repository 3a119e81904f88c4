/*
 * Tests the selection cells, which map a list choice onto bits of the controller's memory image.
 * They run through a CellTestBench with every cell family installed, and RecordingLists records
 * the lists each cell opens. A choice is made by building an action capsule for a cell and acting
 * on it: a popup choice hangs the chosen item off capsule.parent, a key press passes a CellKey or
 * character, and a typed entry passes text with CellInput::Typed. The text the cell shows comes
 * back in capsule.text, and tests then read image bytes directly to check which bits changed and
 * which neighbours were kept. Derived fixtures add a typed-list cell, key-function cells and the
 * ABC byte of a receive code.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/EventNumbers.h"
#include "cells/CellIds.h"
#include "model/CellFamilies.h"
#include "model/CellRequest.h"
#include "model/SelectionValues.h"
#include "support/CellTestBench.h"
#include "support/MessageCapture.h"
#include "support/RecordingLists.h"

namespace {

using Bytes = std::vector<std::pair<int, std::uint8_t>>;

// Fixture that installs every cell family and routes list requests to RecordingLists before
// Reinstall, so the bench uses both. MessageCapture is declared before the bench, so it exists for
// the bench's whole lifetime.
class SelectionCellsTest : public ::testing::Test {
protected:
    SelectionCellsTest()
    {
        AddCellFamilies(bench.behaviours);
        bench.services.lists = &lists;
        bench.Reinstall();
    }

    // Reference into the controller's memory image at an absolute byte offset; writes go straight
    // into the image the cells read.
    std::uint8_t& Byte(int offset) { return bench.controller.image.Data()[offset]; }
    void Put(const Bytes& bytes)
    {
        for (const auto& [offset, value] : bytes)
            Byte(offset) = value;
    }

    // Chooses `value` from the cell's popup list (item `item`).
    std::string Choose(std::uint32_t category, std::uint32_t id, std::int32_t argument, std::int32_t value,
                       std::uint32_t item = Flex0)
    {
        // The popup choice is passed as a parent capsule whose cell carries the chosen item id and
        // value. Flex0 is the cell's own list; the other Flex ids answer follow-up lists the cell
        // opened after a first choice.
        cmcCellObj cell = CellTestBench::Cell(category, id, argument);
        cmcCellObj chosen = CellTestBench::Cell(CT_Null, item, value);
        cmcCellCapsule choice;
        choice.cell = &chosen;
        cmcCellCapsule capsule = bench.Action(cell);
        capsule.inputKind = CellInput::Popup;
        capsule.parent = &choice;
        bench.Act(capsule);
        return capsule.text;
    }

    // Acts on a cell with one key; CellKey::None only asks for the shown text.
    cmcCellCapsule Press(std::uint32_t id, std::int32_t key, std::int32_t argument = 0)
    {
        cmcCellObj cell = CellTestBench::Cell(CT_Null, id, argument);
        cmcCellCapsule capsule = bench.Action(cell, key);
        bench.Act(capsule);
        return capsule;
    }

    // Paints a cell onto the canvas without an action, so tests can read the colour the cell
    // chose.
    cmcCellCapsule Paint(std::uint32_t id, CellCanvas& canvas)
    {
        cmcCellObj cell = CellTestBench::Cell(CT_Null, id);
        cmcCellCapsule capsule;
        capsule.cell = &cell;
        capsule.canvas = &canvas;
        bench.Act(capsule);
        return capsule;
    }

    MessageCapture messages;
    CellTestBench bench;
    RecordingLists lists;
};

// Each case writes its before bytes, chooses the value and checks the listed bytes. The bit group
// is two bits at positions 2–3: value 1 on 0xFF gives 0xF3 | 0x04 = 0xF7, and value 2 on 0x00
// gives 0x08. The hundreds flag is bit 6, with the rest of the value in the low bits: 107 on 0x30
// gives 0x40 | 0x30 | 7 = 0x77, and 3 on 0xF5 clears bit 6 and gives 0xB3.
TEST_F(SelectionCellsTest, EachEncodingStoresExactlyItsBits)
{
    const struct {
        const char* name;
        std::uint32_t cell;
        std::int32_t argument;
        Bytes before;
        std::int32_t value;
        Bytes after;
    } cases[] = {
        {"bit group among set bits", CL_Comm_LockoutAna, 0, {{0xC929, 0xFF}}, 1, {{0xC929, 0xF7}}},
        {"bit group among clear bits", CL_Comm_LockoutAna, 0, {{0xC929, 0x00}}, 2, {{0xC929, 0x08}}},
        {"hundreds flag cleared, other bits kept", CL_SetM_BeepLev, 0, {{0x0280, 0xF5}}, 3, {{0x0280, 0xB3}}},
        {"hundreds flag set", CL_SetM_BeepLev, 0, {{0x0280, 0x30}}, 107, {{0x0280, 0x77}}},
        {"hundreds flag in another byte, set", CL_Comm_SmartRing_Beep, 0, {{0xBA03, 0x00}, {0xBA00, 0x00}}, 104,
         {{0xBA03, 0x04}, {0xBA00, 0x04}}},
        {"hundreds flag in another byte, cleared", CL_Comm_SmartRing_Beep, 0, {{0xBA03, 0xFF}, {0xBA00, 0xFF}}, 2,
         {{0xBA03, 0xF2}, {0xBA00, 0xFB}}},
        {"split bits: high bit only", CL_KDisp_Tenkey_Select, 0, {{0xBA00, 0x00}, {0xB9C0, 0xFF}}, 2,
         {{0xBA00, 0x08}, {0xB9C0, 0xEF}}},
        {"split bits: low bit only", CL_ScanComm_PwrOnScan, 0, {{0xB9C1, 0xFF}, {0xBA0A, 0x00}}, 1,
         {{0xB9C1, 0x7F}, {0xBA0A, 0x02}}},
        {"whole byte", CL_KDisp_Key_Conv_P0, 0, {{0x9422, 0x30}, {0x9421, 0x31}, {0x9423, 0x32}}, 'C',
         {{0x9422, 'C'}, {0x9421, 0x31}, {0x9423, 0x32}}},
        {"block of the row's MDC system", CL_Mdc_Emg_Tx, 2, {{0xCA80 + 58 + 20, 0x80}, {0xCA80 + 29 + 20, 0x00}}, 1,
         {{0xCA80 + 58 + 20, 0xC0}, {0xCA80 + 29 + 20, 0x00}}},
        {"power-on password among set bits", CL_Comm_PwrOnPassword, 0, {{0xB9C3, 0xFF}}, 0, {{0xB9C3, 0xDF}}},
    };
    // All cases share one image and each sets only its own bytes, so earlier cases leave their
    // writes behind.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.before);
        // In the split cases the value's bits go to separate bytes. Tenkey value 2 sets bit 3 of
        // 0xBA00 and clears bit 4 of 0xB9C0; power-on scan value 1 sets bit 1 of 0xBA0A and clears
        // bit 7 of 0xB9C1. The smart-ring beep keeps its low part in 0xBA03 and its hundreds flag
        // in bit 2 of 0xBA00.
        Choose(CT_Null, c.cell, c.argument, c.value);
        for (const auto& [offset, value] : c.after)
            EXPECT_EQ(Byte(offset), value) << std::hex << offset;
    }
}

// The redraw callback receives the scope the choice asks for. Choosing 1 for the power-on password
// sets bit 5 of 0xB9C3 in an empty image and asks for RedrawScope::All.
TEST_F(SelectionCellsTest, PowerOnPasswordChangeRedrawsEveryCell)
{
    const auto scopeOfChoice = [&](std::uint32_t id) {
        cmcCellObj cell = CellTestBench::Cell(CT_Null, id);
        cmcCellObj chosen = CellTestBench::Cell(CT_Null, Flex0, 1);
        cmcCellCapsule choice;
        choice.cell = &chosen;
        cmcCellCapsule capsule = bench.Action(cell);
        capsule.inputKind = CellInput::Popup;
        capsule.parent = &choice;
        int scope = 0;
        capsule.redraw = [](void* data, int redrawn) { *static_cast<int*>(data) = redrawn; };
        capsule.redrawData = &scope;
        bench.Act(capsule);
        return scope;
    };
    EXPECT_TRUE(scopeOfChoice(CL_Comm_PwrOnPassword) & RedrawScope::All);
    EXPECT_EQ(Byte(0xB9C3), 0x20);
    EXPECT_FALSE(scopeOfChoice(CL_Comm_ManDown_ON) & RedrawScope::All) << "other switches redraw only themselves";
}

// 0x45 has the hundreds flag (bit 6) set and 5 below it, so the value is 105, which the list shows
// as "Linked 5".
TEST_F(SelectionCellsTest, HundredsFlagReadsAsOneHundredMore)
{
    Byte(0x0280) = 0x45;
    EXPECT_EQ(Press(CL_SetM_BeepLev, CellKey::None).text, "Linked 5");
}

// Rows are 29-byte blocks starting at 0xCA80, with the setting in byte 20. Row 5 is outside the
// systems, so the cell shows "----" and Space leaves the byte at zero.
TEST_F(SelectionCellsTest, MdcRowOutsideTheSystemsShowsNotAvailableAndWritesNothing)
{
    const cmcCellCapsule capsule = Press(CL_Mdc_Emg_Rx, CellKey::Space, 5);
    EXPECT_EQ(capsule.text, "----");
    EXPECT_EQ(Byte(0xCA80 + 5 * 29 + 20), 0);
}

// The two low bits of 0x028F hold the item. Space from 3 wraps to 0, clearing them to give 0xFC,
// and Backspace from 0 wraps back to 3, restoring 0xFF; the upper bits stay set.
TEST_F(SelectionCellsTest, SpaceAndBackspaceStepWithWrap)
{
    Byte(0x028F) = 0xFF;  // power save 3, the last of four
    EXPECT_EQ(Press(CL_SetM_Psave, CellKey::Space).text, "OFF");
    EXPECT_EQ(Byte(0x028F), 0xFC);
    EXPECT_EQ(Press(CL_SetM_Psave, CellKey::Backspace).text, "1:8");
    EXPECT_EQ(Byte(0x028F), 0xFF);
}

// 0x09 matches no item, so the text is "error"; Space then selects the first item and writes 0x00.
TEST_F(SelectionCellsTest, UnknownValueShowsErrorAndSpaceSelectsTheFirstItem)
{
    Byte(0xCA7E) = 0x09;
    EXPECT_EQ(Press(CL_Comm_Strv_Stun_Type, CellKey::None).text, "error");
    EXPECT_EQ(Press(CL_Comm_Strv_Stun_Type, CellKey::Space).text, "Stun");
    EXPECT_EQ(Byte(0xCA7E), 0x00);
}

// The argument names the record: alert 102 lands in MSK group record 3, while record 2 stays zero,
// as datCh reads them back from the same image.
TEST_F(SelectionCellsTest, RecordFieldIsStoredInItsEntry)
{
    Choose(CT_MSK_IdGroup, CL_Msk_IdGroup_Alert, 3, 102);
    datCh record(bench.controller.image.Data());
    record.LoadRecord(RecordKind::MskGroup, 3);
    EXPECT_EQ(record.mskGroup.alert, 102);
    record.LoadRecord(RecordKind::MskGroup, 2);
    EXPECT_EQ(record.mskGroup.alert, 0);
}

// The horn of a status message is bit 7 of byte 8 of its receive record, beside the automatic
// reply and the beep, which it leaves alone.
TEST_F(SelectionCellsTest, StatusMessageHornIsBitSevenOfItsReceiveRecord)
{
    // Receive records are 12 bytes starting at 0xC2E8, so byte 8 of message 4 is 0xC2E8 + 56.
    constexpr int Byte8OfMessage4 = 0xC2E8 + 12 * 4 + 8;
    const struct {
        const char* name;
        std::int32_t value;
        std::uint8_t before;
        std::uint8_t after;
    } cases[] = {{"on", 1, 0x42, 0xC2}, {"off", 0, 0xC3, 0x43}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Byte(Byte8OfMessage4) = c.before;
        Choose(CT_MSK_Msg_Status, CL_Msk_Msg_Status_Horn, 4, c.value);
        EXPECT_EQ(Byte(Byte8OfMessage4), c.after);
        EXPECT_EQ(Byte(Byte8OfMessage4 - 12), 0) << "the message before is left alone";
    }
}

// The status messages keep their beep in four bits with no horn flag beside them: stepping past
// the last beep wraps to OFF instead of reaching a value those bits cannot hold.
TEST_F(SelectionCellsTest, StatusMessageBeepsStepOnlyThroughTheValuesTheirBitsHold)
{
    // MSK status records are 12 bytes with the beep in byte 8; digital status records are 20 bytes
    // with the beep in byte 16. Starting from 0xC0, each Space adds one modulo 4 in the low bits,
    // so the fourth step writes 0xC0 again, and Backspace from OFF wraps back to 3 (0xC3).
    const struct {
        const char* name;
        std::uint32_t category;
        std::uint32_t cell;
        std::int32_t index;
        int offset;
    } cases[] = {
        {"MSK status", CT_MSK_Msg_Status, CL_Msk_Msg_Status_Beep, 2, 0xC2E8 + 12 * 2 + 8},
        {"digital status", CT_Dig_Msg_Status, CL_Dig_Msg_Status_Beep, 1, 0xC698 + 20 * 1 + 16},
    };
    const char* const steps[] = {"1 time", "Repeat", "Continuous", "OFF"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Byte(c.offset) = 0xC0;  // beep OFF below two other settings
        cmcCellObj cell = CellTestBench::Cell(c.category, c.cell, c.index);
        for (int step = 0; step < 4; ++step) {
            cmcCellCapsule capsule = bench.Action(cell, CellKey::Space);
            bench.Act(capsule);
            EXPECT_EQ(capsule.text, steps[step]);
            EXPECT_EQ(Byte(c.offset), 0xC0 | (step + 1) % 4);
        }
        cmcCellCapsule capsule = bench.Action(cell, CellKey::Backspace);
        bench.Act(capsule);
        EXPECT_EQ(capsule.text, "Continuous");
        EXPECT_EQ(Byte(c.offset), 0xC3);
    }
}

// The list key depends on controller.model: the first press uses the bench's starting model and
// opens the Normal list, and model 2 opens the other one.
TEST_F(SelectionCellsTest, ModelVariantChoosesTheList)
{
    Press(CL_KDisp_Tenkey_Select, CellKey::Enter);
    bench.controller.model = 2;
    Press(CL_KDisp_Tenkey_Select, CellKey::Enter);
    ASSERT_EQ(lists.calls.size(), 2u);
    EXPECT_EQ(lists.calls[0].listKey, "GI_Sheet_Sel_KDisp_Tenkey_Normal");
    EXPECT_EQ(lists.calls[1].listKey, "GI_Sheet_Sel_KDisp_Tenkey");
}

// A typed list over one image byte with the tone list: 67.0 ... 254.1, then OFF (52), on a cell
// that no family claims.
constexpr int TypedOffset = 0x0300;
// A global, so the free function TypedCell that the bench calls reads the mode each test sets;
// tests must set it before acting.
MatchMode typedMode = MatchMode::Nearest;

// Behaviour for the typed-list cell. It builds the value with the current typedMode on every
// request and hands it to RunValueProtocol.
void TypedCell(CellRequest& request)
{
    TypedListValue value("GI_Sheet_Sel_Mch_CTone", {TypedOffset, 0, 0xFF}, typedMode);
    RunValueProtocol(request, value);
}

class TypedListTest : public SelectionCellsTest {
protected:
    static constexpr std::uint32_t TypedListCell = CL_Check_SetMode;
    static constexpr std::uint8_t Unchanged = 0xFF;

    // Adds TypedCell to the bench's behaviours under TypedListCell.
    TypedListTest() { bench.behaviours.Add(TypedListCell, TypedCell); }

    // The value after typing `text` on a value outside the list; -1 when nothing was selected.
    int Type(MatchMode mode, const char* text)
    {
        typedMode = mode;
        // The byte is preset to 0xFF so that an unchanged byte can be told apart from every
        // selection the cases expect.
        Byte(TypedOffset) = Unchanged;
        cmcCellObj cell = CellTestBench::Cell(CT_Null, TypedListCell);
        cmcCellCapsule capsule = bench.Action(cell);
        capsule.inputKind = CellInput::Typed;
        capsule.input = text;
        bench.Act(capsule);
        return Byte(TypedOffset) == Unchanged ? -1 : Byte(TypedOffset);
    }

    bool Begins(MatchMode mode, std::int32_t key)
    {
        typedMode = mode;
        // A key that opens the editor seeds it with that character, so the shown text is one
        // character long.
        return Press(TypedListCell, key).text.size() == 1;
    }
};

// Nearest takes the first of equally near items, after trimming spaces; "OF" counts as 0, but
// other text starting with O selects nothing. Prefix upper-cases the text and takes the first
// match in list order. PrefixThenNearest needs at least two characters: "10" matches a prefix
// (12), while "98" matches none and falls back to nearest (11).
TEST_F(TypedListTest, TypedTextSelectsByTheModesRule)
{
    const struct {
        const char* name;
        MatchMode mode;
        const char* text;
        int value;
    } cases[] = {
        {"nearest number", MatchMode::Nearest, "88", 8},
        {"nearest, first of equally near, trimmed", MatchMode::Nearest, " 0 ", 52},
        {"OF means 0: the OFF item", MatchMode::Nearest, "of", 52},
        {"O and anything else selects nothing", MatchMode::Nearest, "ON", -1},
        {"prefix, upper-cased", MatchMode::Prefix, "of", 52},
        {"prefix, first in list order", MatchMode::Prefix, "1", 12},
        {"prefix without a match", MatchMode::Prefix, "X", -1},
        {"both: one character is too short", MatchMode::PrefixThenNearest, "1", -1},
        {"both: prefix first", MatchMode::PrefixThenNearest, "10", 12},
        {"both: then nearest", MatchMode::PrefixThenNearest, "98", 11},
        {"blank text", MatchMode::Prefix, "   ", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Type(c.mode, c.text), c.value);
    }
}

// Under Nearest, a digit or O opens the editor and D does not; under Prefix, D does, and under
// PrefixThenNearest so does '#'.
TEST_F(TypedListTest, KeysThatOpenTheEditor)
{
    EXPECT_TRUE(Begins(MatchMode::Nearest, '7'));
    EXPECT_TRUE(Begins(MatchMode::Nearest, 'o'));
    EXPECT_FALSE(Begins(MatchMode::Nearest, 'D'));
    EXPECT_TRUE(Begins(MatchMode::Prefix, 'D'));
    EXPECT_TRUE(Begins(MatchMode::PrefixThenNearest, '#'));
}

class KeyFunctionTest : public SelectionCellsTest {};

// Choosing 'Z' for key P0 at 0x9422 also writes it to the shifted function at 0x9432 and asks for
// one full repaint. The shifted cell then paints locked, and Space leaves it unchanged. Moving
// from 'Z' to '0' asks for a second repaint; moving from '0' to '1' asks for none.
TEST_F(KeyFunctionTest, ShiftCodeFixesTheShiftedFunctionAndRepaintsAll)
{
    Byte(0x9432) = '1';
    Choose(CT_Null, CL_KDisp_Key_Conv_P0, 0, 'Z');
    EXPECT_EQ(Byte(0x9422), 'Z');
    EXPECT_EQ(Byte(0x9432), 'Z');
    EXPECT_EQ(bench.EventsOf(ev::RepaintAll).size(), 1u);

    CellCanvas canvas;
    Paint(CL_KDisp_Key_Shift_P0, canvas);
    EXPECT_EQ(canvas.fontColor, ColorLocked);
    Press(CL_KDisp_Key_Shift_P0, CellKey::Space);
    EXPECT_EQ(Byte(0x9432), 'Z');

    Choose(CT_Null, CL_KDisp_Key_Conv_P0, 0, '0');
    EXPECT_EQ(bench.EventsOf(ev::RepaintAll).size(), 2u);
    Choose(CT_Null, CL_KDisp_Key_Conv_P0, 0, '1');
    EXPECT_EQ(bench.EventsOf(ev::RepaintAll).size(), 2u);
}

// The key code is at 0x9420, the scrambler port at 0xB9ED and the option bits at 0xB9C4; each case
// checks only the end of the shown text and that no error appears. '1' reads bit 6, '3' reads bit
// 5, ':' is always low and 'A' has no option. For 'I', the port picks the option bit: bit 6 for
// port 1, bit 7 for port 3.
TEST_F(KeyFunctionTest, TextShowsThePortAndTheHighLowOption)
{
    const struct {
        const char* name;
        std::uint8_t code;
        std::uint8_t port;
        std::uint8_t options;
        const char* suffix;
    } cases[] = {
        {"option bit 6 set", '1', 0, 0x40, " /H"},
        {"option bit 5 clear", '3', 0, 0xDF, " /L"},
        {"always low", ':', 0, 0xFF, " /L"},
        {"no option", 'A', 0, 0xFF, ""},
        {"scrambler on port 1 uses bit 6", 'I', 0xFD, 0x40, " OPT2 /H"},
        {"scrambler on port 3 uses bit 7", 'I', 0x03, 0x7F, " OPT3 /L"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Put({{0x9420, c.code}, {0xB9ED, c.port}, {0xB9C4, c.options}});
        const std::string text = Press(CL_KDisp_Key_Conv_LeftUp, CellKey::None).text;
        ASSERT_GE(text.size(), std::string(c.suffix).size());
        EXPECT_EQ(text.substr(text.size() - std::string(c.suffix).size()), c.suffix);
        EXPECT_EQ(text.find("error"), std::string::npos);
    }
}

// Choosing 'I' for P1 opens the port list at the current port 1 (from 0xF1). Choosing port 2
// writes 0xF2 and opens the high/low list at 0, and choosing 1 there sets bit 7 of 0xB9C4. Each
// follow-up choice is made through its own Flex item.
TEST_F(KeyFunctionTest, ScramblerChoiceFollowsWithPortThenHighLow)
{
    Put({{0xB9ED, 0xF1}, {0xB9C4, 0x00}});
    Choose(CT_Null, CL_KDisp_Key_Conv_P1, 0, 'I');
    Choose(CT_Null, CL_KDisp_Key_Conv_P1, 0, 2, FlexScrmPort);
    Choose(CT_Null, CL_KDisp_Key_Conv_P1, 0, 1, FlexKeyOpt);
    const std::vector<RecordingLists::Call> expected{{FlexScrmPort, 1, "GI_Sheet_Sel_KDisp_ScrmOpt_Port"},
                                                     {FlexKeyOpt, 0, "GI_Sheet_Sel_KDisp_KeyOpt_HL"}};
    EXPECT_EQ(lists.calls, expected);
    EXPECT_EQ(Byte(0x9423), 'I');
    EXPECT_EQ(Byte(0xB9ED), 0xF2);
    EXPECT_EQ(Byte(0xB9C4), 0x80);
}

// '3' needs no port, so the high/low list opens at once, showing 1 because bit 5 of 0xB9C4 is set;
// choosing 0 clears that bit.
TEST_F(KeyFunctionTest, HighLowCodeFollowsWithItsOptionDirectly)
{
    Byte(0xB9C4) = 0x20;
    Choose(CT_Null, CL_KDisp_Key_Conv_P2, 0, '3');
    const std::vector<RecordingLists::Call> expected{{FlexKeyOpt, 1, "GI_Sheet_Sel_KDisp_KeyOpt_HL"}};
    EXPECT_EQ(lists.calls, expected);
    Choose(CT_Null, CL_KDisp_Key_Conv_P2, 0, 0, FlexKeyOpt);
    EXPECT_EQ(Byte(0xB9C4), 0x00);
}

// The list depends on both the model and the key group. The Opf1 keys take the _Ext_Emer variant,
// with models 0 and 2 sharing the Lmr one, and the Pmr446 keys take the Pmr lists even at model 0.
TEST_F(KeyFunctionTest, ListByVariantKeyAndUse)
{
    const struct {
        int model;
        std::uint32_t cell;
        const char* list;
    } cases[] = {
        {0, CL_KDisp_Key_Conv_P0, "GI_Sheet_Sel_Keys_Conv_Lmr"},
        {1, CL_KDisp_Key_Shift_P0, "GI_Sheet_Sel_Keys_Conv_Pmr"},
        {2, CL_KDisp_Key_Conv_Upper, "GI_Sheet_Sel_Keys_Conv_VeltPmr"},
        {3, CL_KDisp_Key_Conv_Lower, "GI_Sheet_Sel_Keys_Conv_RIva446Ana"},
        {0, CL_KDisp_Key_Conv_Opf1, "GI_Sheet_Sel_Keys_Conv_Lmr_Ext_Emer"},
        {2, CL_KDisp_Key_Conv_Opf1, "GI_Sheet_Sel_Keys_Conv_Lmr_Ext_Emer"},
        {1, CL_KDisp_Key_Shift_Opf1, "GI_Sheet_Sel_Keys_Conv_Pmr_Ext_Emer"},
        {0, CL_KDisp_Key_Pmr446_Upper, "GI_Sheet_Sel_Keys_Conv_Pmr"},
        {0, CL_KDisp_Key_Pmr446_Opf1, "GI_Sheet_Sel_Keys_Conv_Pmr_Ext_Emer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        lists.calls.clear();
        bench.controller.model = c.model;
        Press(c.cell, CellKey::Enter);
        ASSERT_EQ(lists.calls.size(), 1u);
        EXPECT_EQ(lists.calls[0].listKey, c.list);
    }
}

} // namespace

namespace {

// Fixture over the ABC byte of one receive code. Decode-table records are 18 bytes starting at
// 0xBEEA, so byte 13 of code 2 is at 0xBEEA + 49.
class AbcSelectionTest : public SelectionCellsTest {
protected:
    // Receive code 2 of the decode table: its ABC byte.
    std::uint8_t& Abc() { return Byte(0xBEEA + 18 * 2 + 13); }
    // Returns the capsule after acting, so the shown text can be read inline.
    cmcCellCapsule Act(cmcCellCapsule capsule)
    {
        bench.Act(capsule);
        return capsule;
    }
    cmcCellObj cell = CellTestBench::Cell(CT_RX_Code, CL_5TRx_Abc, 2);
};

// A byte value that is a code shows as its number. Space then steps only through the items that
// are not codes, here alternating between Any (255) and 0.
TEST_F(AbcSelectionTest, CodesShowAsNumbersAndSteppingSkipsTheCodeItem)
{
    Abc() = 7;
    EXPECT_EQ(Act(bench.Action(cell)).text, "7");
    EXPECT_EQ(Act(bench.Action(cell, CellKey::Space)).text, "Any");
    EXPECT_EQ(Abc(), 255);
    Act(bench.Action(cell, CellKey::Space));
    EXPECT_EQ(Abc(), 0);
    Act(bench.Action(cell, CellKey::Space));
    EXPECT_EQ(Abc(), 255);
}

// Picking the code item (1) opens the code list at the current code 5 and writes nothing; the code
// chosen there (12) is stored. Typed text is read as a number: 40 is held to 32, "Off" gives 0,
// leading spaces are skipped, and text without a leading number leaves the byte as it was.
TEST_F(AbcSelectionTest, CodeItemOpensTheCodeListAndTypedTextIsLimited)
{
    Abc() = 5;
    Choose(CT_RX_Code, CL_5TRx_Abc, 2, 1);
    const std::vector<RecordingLists::Call> expected{{Flex1, 5, "GI_Sheet_Sel_RxC_AbcCode"}};
    EXPECT_EQ(lists.calls, expected);
    EXPECT_EQ(Abc(), 5);
    Choose(CT_RX_Code, CL_5TRx_Abc, 2, 12, Flex1);
    EXPECT_EQ(Abc(), 12);
    const struct {
        const char* text;
        int value;
    } cases[] = {{"40", 32}, {"Off", 0}, {" 9", 9}, {"ok", 9}, {"x5", 9}};  // no number: unchanged
    for (const auto& c : cases) {
        cmcCellCapsule capsule = bench.Action(cell);
        capsule.inputKind = CellInput::Typed;
        capsule.input = c.text;
        Act(capsule);
        EXPECT_EQ(Abc(), c.value) << c.text;
    }
}

} // namespace
