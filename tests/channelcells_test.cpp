// The cells of memory-channel rows, banks, channel references, checks and list items on the
// cell test bench, with the record operations the controller serves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/EventNumbers.h"
#include "cells/CellIds.h"
#include "cells/CellNames.h"
#include "model/BankQueries.h"
#include "model/ChannelFrequency.h"
#include "model/HandleCell.h"
#include "model/CellValue.h"
#include "model/ImageBytes.h"
#include "model/ImagePacking.h"
#include "model/MemoryMap.h"
#include "model/datCh.h"
#include "model/indActiveCell.h"
#include "support/MessageCapture.h"
#include "support/RecordBench.h"
#include "support/RecordingLists.h"

namespace {

// Layout places slot id k at BaseHz + k * StepHz. Id 1 is 245,012,500 Hz, which is why a refused
// typed frequency leaves "245.012500".
constexpr std::int32_t BaseHz = 245'000'000;
constexpr std::int32_t StepHz = 12'500;

class ChannelCells : public ::testing::Test {
protected:
    // Fixtures for other variants pass their model here. The recording lists are installed before
    // Reinstall so the bench uses them, and bank operations are enabled.
    explicit ChannelCells(int model = 0) : rig(model)
    {
        rig.bench.services.lists = &lists;
        rig.bench.Reinstall();
        rig.service.bankOperations = true;
    }

    CellTestBench& Bench() { return rig.bench; }
    std::uint8_t* Image() { return rig.Image(); }
    // The record kind follows the controller model, so Channel and Edit read the layout of the
    // current variant.
    std::uint32_t Kind() const { return ChannelKindOfModel(rig.bench.controller.model); }

    datCh Channel(int index)
    {
        // The record is loaded from the image. Changes to it reach the image only through
        // StoreRecord.
        datCh r(Image());
        r.LoadRecord(Kind(), index);
        return r;
    }
    template <typename Change>
    void Edit(int index, Change change)
    {
        // Load, change, store: a change made through Edit is written straight back to the image.
        datCh r = Channel(index);
        change(r);
        r.StoreRecord();
    }
    // Banks of the given sizes; channel slots with id k > 0 are in use at BaseHz + k steps.
    void Layout(const std::vector<int>& sizes, const std::vector<int>& ids)
    {
        // Banks past the given sizes are set to 0, so each call fully replaces the previous
        // layout.
        for (int b = 0; b < MemMap::Banks; ++b)
            SetBankSize(Image(), b, b < static_cast<int>(sizes.size()) ? sizes[b] : 0);
        // Every slot is rewritten. A missing or zero id leaves both frequencies 0 and the slot not
        // in use.
        for (int i = 0; i < MemMap::ChannelSlots; ++i)
            Edit(i, [&](datCh& r) {
                const int id = i < static_cast<int>(ids.size()) ? ids[i] : 0;
                r.rxFrequency = r.txFrequency = id ? BaseHz + StepHz * id : 0;
                r.inUse = id != 0;
            });
    }
    // The pool counters as a packing leaves them, so that a recount changes nothing.
    void Recount() { Pack(Bench().controller.image, Bench().controller.model); }
    // A full copy of the image, so a refused edit can be checked to have changed no byte.
    std::vector<std::uint8_t> Snapshot() { return {Image(), Image() + cmcEeprom::ImageSize}; }

    cmcCellCapsule Press(std::uint32_t category, std::uint32_t id, int row, std::int32_t key, int bank = 0)
    {
        // The bank is set on the bench before the action is built.
        Bench().bank = bank;
        cmcCellObj cell = CellTestBench::Cell(category, id, row);
        cmcCellCapsule capsule = Bench().Action(cell, key);
        Bench().Act(capsule);
        // The cell object is local to this function, so its pointer is cleared before the capsule
        // is returned.
        capsule.cell = nullptr;
        return capsule;
    }
    std::string Type(std::uint32_t category, std::uint32_t id, int row, const std::string& text, int bank = 0)
    {
        Bench().bank = bank;
        cmcCellObj cell = CellTestBench::Cell(category, id, row);
        cmcCellCapsule capsule = Bench().Action(cell);
        capsule.inputKind = CellInput::Typed;
        // The input is marked as typed text, so the handler parses it instead of treating it as a
        // key.
        capsule.input = text;
        Bench().Act(capsule);
        return capsule.text;
    }
    std::string Choose(std::uint32_t category, std::uint32_t id, int row, std::uint32_t item, std::int32_t value, int bank = 0)
    {
        Bench().bank = bank;
        cmcCellObj cell = CellTestBench::Cell(category, id, row);
        // The chosen list item carries the item id, and the picked value sits in its row. The
        // capsule reaches it through parent.
        cmcCellObj chosen = CellTestBench::Cell(CT_Null, item, value);
        cmcCellCapsule choice;
        choice.cell = &chosen;
        cmcCellCapsule capsule = Bench().Action(cell);
        capsule.inputKind = CellInput::Popup;
        capsule.parent = &choice;
        Bench().Act(capsule);
        return capsule.text;
    }
    struct Painted {
        std::string text;
        std::uint8_t marks;
        std::uint32_t color;
    };
    Painted Paint(std::uint32_t category, std::uint32_t id, int row, int bank = 0)
    {
        cmcCellObj cell = CellTestBench::Cell(category, id, row);
        CellCanvas canvas;
        cmcCellCapsule capsule;
        capsule.cell = &cell;
        capsule.canvas = &canvas;
        capsule.bank = bank;
        Bench().Act(capsule);
        // Only the mark bits of the flags are kept, so tests can compare them with CapsuleFlag
        // values.
        return {capsule.text, static_cast<std::uint8_t>(capsule.flags & CapsuleFlag::Marks), canvas.fontColor};
    }

    MessageCapture messages;
    RecordBench rig;
    RecordingLists lists;
};

TEST_F(ChannelCells, TypedReceiveFrequencies)
{
    const struct {
        const char* text;
        std::int32_t hz;  // 0: refused, the image as it was
    } cases[] = {
        {"245", 245'000'000},
        {"245.006", 245'006'250},
        {"245.0063", 0},       // off the raster
        {"300", 250'995'000},  // held at the band's top
        {"241", 241'000'000},  // the band's lower edge
        {"245.5", 0},          // the reserved band of the coverage lines
        {"245.599999", 0},
        {"245.6", 245'600'000},
        {"abc", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case rebuilds one bank of four with slot 0 at id 1. A refused text therefore keeps
        // 245.012500 and the image matches the snapshot.
        Layout({4}, {1});
        const auto before = Snapshot();
        const std::string text = Type(CT_Mch, CL_Mch_FreqR, 0, c.text);
        // A zero hz marks a refused input: the image must be unchanged and the old frequency
        // shown.
        if (c.hz == 0) {
            EXPECT_EQ(Snapshot(), before);
            EXPECT_EQ(text, "245.012500");
        } else {
            EXPECT_EQ(Channel(0).rxFrequency, c.hz);
            EXPECT_EQ(Channel(0).txFrequency, c.hz);
            EXPECT_EQ(text, FrequencyText(c.hz));
        }
    }
}

TEST_F(ChannelCells, TransmitFollowsReceiveOnlyWhenTheyWereEqual)
{
    Layout({4}, {1, 2});
    // Slot 1's transmit frequency now differs from its receive frequency. Typing 247 on its
    // receive cell must leave transmit at 246 MHz, while slot 0 follows.
    Edit(1, [](datCh& r) { r.txFrequency = 246'000'000; });
    Type(CT_Mch, CL_Mch_FreqR, 0, "247");
    Type(CT_Mch, CL_Mch_FreqR, 1, "247");
    EXPECT_EQ(Channel(0).txFrequency, 247'000'000);
    EXPECT_EQ(Channel(1).txFrequency, 246'000'000);
    // "<-" is shown on the transmit cell when transmit equals receive.
    EXPECT_EQ(Paint(CT_Mch, CL_Mch_FreqT, 0).text, "<-");
    EXPECT_EQ(Paint(CT_Mch, CL_Mch_FreqT, 1).text, "246.000000");

    Type(CT_Mch, CL_Mch_FreqT, 1, "248");  // only the transmit frequency
    EXPECT_EQ(Channel(1).rxFrequency, 247'000'000);
    EXPECT_EQ(Channel(1).txFrequency, 248'000'000);
    // After the transmit frequency was set to 248, '=' puts the receive frequency, 247 MHz, into
    // the text.
    EXPECT_EQ(Press(CT_Mch, CL_Mch_FreqT, 1, '=').text, "247.000000");  // "=" offers the receive frequency
}

TEST_F(ChannelCells, NewChannelRowLandsInItsBank)
{
    // Banks {2, 2} with ids 1 to 4 place bank 0 in slots 0 and 1 and bank 1 in slots 2 and 3. Row
    // 2 of bank 0 is therefore the new row.
    Layout({2, 2}, {1, 2, 3, 4});
    const datCh next = Channel(2);
    // A digit on the new row grows bank 0 to three slots and starts the text with "7". The new
    // slot stays out of use until a frequency is typed.
    const cmcCellCapsule key = Press(CT_Mch, CL_Mch_FreqR, 2, '7');
    EXPECT_EQ(key.text, "7");
    EXPECT_EQ(BankSize(Image(), 0), 3);
    EXPECT_FALSE(Channel(2).inUse);
    EXPECT_EQ(Type(CT_Mch, CL_Mch_FreqR, 2, "247.5"), "247.500000");
    EXPECT_EQ(Channel(2).rxFrequency, 247'500'000);
    // The next bank's channels moved up untouched.
    EXPECT_EQ(Channel(3).rxFrequency, next.rxFrequency);
    EXPECT_EQ(BankFirst(Image(), 1), 3);
    EXPECT_EQ(Channel(4).rxFrequency, BaseHz + 4 * StepHz);
    EXPECT_TRUE(rig.service.errors.empty());
}

TEST_F(ChannelCells, NewChannelWhenTheTableIsFullIsRefused)
{
    Layout({MemMap::ChannelSlots}, {1});
    // Recount makes the pool counters match the packed image, so the refusal is the only possible
    // change.
    Recount();
    const auto before = Snapshot();
    // The row just past the last slot is the new row. The full table must post the overflow error
    // and keep every byte.
    Press(CT_Mch, CL_Mch_FreqR, MemMap::ChannelSlots, '1');
    EXPECT_EQ(rig.service.errors, std::vector<std::string>{"GI_AppMess_ChErr_Overflow"});
    EXPECT_EQ(Snapshot(), before);
}

// An alias past the count is not saved: an edit on the new row brings one more into use first,
// whatever column takes it; a full list refuses the edit and keeps the image.
TEST_F(ChannelCells, AnEditOnTheNewAliasRowBringsAnAliasIntoUse)
{
    const struct {
        const char* name;
        int count;
        std::uint32_t id;
        const char* input;
        int countAfter;
        std::vector<std::string> errors;
    } cases[] = {
        {"text typed on the new row", 2, CL_Mdc_Alias1_Text, "DEPOT", 3, {}},
        {"identifier typed on the new row", 2, CL_Mdc_Alias1_ID, "12AB", 3, {}},
        {"first alias", 0, CL_Mdc_Alias1_Text, "-9", 1, {}},
        {"a full list refuses", MemMap::AliasSlots, CL_Mdc_Alias1_Text, "X", MemMap::AliasSlots,
         {"GI_AppMess_ChErr_Overflow"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The count is set and then recounted, and earlier messages are cleared, so each case sees
        // only its own errors.
        SetAliasCount(Image(), c.count);
        Recount();
        rig.ClearMessages();
        const auto before = Snapshot();
        // Row c.count is the row just past the aliases in use, that is, the new row.
        Type(CT_MDC_Alias, c.id, c.count, c.input);
        EXPECT_EQ(AliasCount(Image()), c.countAfter);
        EXPECT_EQ(rig.service.errors, c.errors);
        if (!c.errors.empty())
            EXPECT_EQ(Snapshot(), before);
        else
            EXPECT_NE(Snapshot(), before);
    }
}

TEST_F(ChannelCells, ChannelNotInUseStartsFromTheBlankEntry)
{
    Layout({4}, {1});
    // Slot 1 is not in use. Its compander and RF power are set to values the blank entry is then
    // compared against.
    Edit(1, [](datCh& r) { r.channel.compander = true; r.channel.rfPower = 3; });
    Press(CT_Mch, CL_Mch_FreqR, 1, CellKey::Enter);
    Type(CT_Mch, CL_Mch_FreqR, 1, "246");
    // The blank entry is loaded at the same index, slot 1, as the channel under test.
    datCh blank(rig.service.blank.Data());
    blank.LoadRecord(Kind(), 1);
    EXPECT_EQ(Channel(1).channel.compander, blank.channel.compander);
    EXPECT_EQ(Channel(1).channel.rfPower, blank.channel.rfPower);
    EXPECT_EQ(Channel(1).txFrequency, 246'000'000);
}

TEST_F(ChannelCells, Tones)
{
    Layout({4}, {1});
    EXPECT_EQ(Type(CT_Mch, CL_Mch_CTone_R, 0, "023i"), "023i");
    EXPECT_EQ(Channel(0).txTone, Channel(0).rxTone);  // they were equal: both follow
    EXPECT_EQ(Paint(CT_Mch, CL_Mch_CTone_T, 0).text, "<-");
    // Space flips the polarity letter of the code, from "023i" to "023N", and the transmit tone
    // follows again.
    Press(CT_Mch, CL_Mch_CTone_R, 0, CellKey::Space);  // polarity of a code
    EXPECT_EQ(Paint(CT_Mch, CL_Mch_CTone_R, 0).text, "023N");
    EXPECT_EQ(Paint(CT_Mch, CL_Mch_CTone_T, 0).text, "<-");  // followed again

    const auto before = Snapshot();
    // A single "6" is expected to be refused, leaving the image unchanged.
    Type(CT_Mch, CL_Mch_CTone_R, 0, "6");  // begins several tones
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Choose(CT_Mch, CL_Mch_CTone_R, 0, Flex0, 12), "100.0");
    EXPECT_EQ(Choose(CT_Mch, CL_Mch_CTone_R, 0, Flex0, 52), "OFF");

    Press(CT_Mch, CL_Mch_CTone_R, 0, CellKey::Enter);
    // Enter opens the tone list on the current value, 52, which showed as "OFF".
    EXPECT_EQ(lists.calls.back(), (RecordingLists::Call{Flex0, 52, "GI_Sheet_Sel_Mch_CTone"}));
}

TEST_F(ChannelCells, AttributeMarksMoveBetweenChannels)
{
    Layout({8}, {1, 2, 3, 4, 5, 6, 7, 8});
    // Value 3 on row 3 shows "E". Choosing 3 on row 7 takes the E from row 3, and adding 1 gives
    // row 7 "AE".
    Choose(CT_Mch, CL_Mch_Atr, 3, Flex0, 3);
    EXPECT_EQ(Paint(CT_Mch, CL_Mch_Atr, 3).text, "E");
    Choose(CT_Mch, CL_Mch_Atr, 7, Flex0, 3);
    Choose(CT_Mch, CL_Mch_Atr, 7, Flex0, 1);
    EXPECT_EQ(Paint(CT_Mch, CL_Mch_Atr, 3).text, "");
    EXPECT_EQ(Paint(CT_Mch, CL_Mch_Atr, 7).text, "AE");
    // Value 4 leaves only "A" on row 7, and the PriorityA byte must then hold slot 7.
    Choose(CT_Mch, CL_Mch_Atr, 7, Flex0, 4);
    EXPECT_EQ(Paint(CT_Mch, CL_Mch_Atr, 7).text, "A");
    EXPECT_EQ(Image()[MemMap::PriorityA], 7);
}

TEST_F(ChannelCells, NumbersAndBankCounts)
{
    // Bank 0 covers slots 0 to 3, three of them in use. Bank 1 is empty. Bank 2 covers slots 4 to
    // 9, three in use. The bank total is 4 + 0 + 6 = 10.
    Layout({4, 0, 6}, {1, 2, 0, 4, 5, 6, 7});
    // The number is the 1-based bank and then the position in that bank. Row 5 is bank 2's second
    // slot, giving "3-  2".
    EXPECT_EQ(Paint(CT_Mch, CL_Mch_No, 5, 2).text, "3-  2");
    EXPECT_EQ(Paint(CT_Mch, CL_Mch_No, 2, 0).text, "1-  3");  // not in use, still numbered
    // Bank 2 ends at slot 9, so row 10 is its new row.
    EXPECT_EQ(Paint(CT_Mch, CL_Mch_No, 10, 2).text, "New");
    // Pressing a digit on the number cell makes the row jump to the receive frequency cell.
    EXPECT_EQ(Press(CT_Mch, CL_Mch_No, 10, '4', 2).jumpCell, CL_Mch_FreqR);  // a digit goes to the frequency
    EXPECT_EQ(Paint(CT_BankOp, CL_Mch_Bank_Total, 0).text, "10");
    EXPECT_EQ(Paint(CT_BankOp, CL_Mch_UsedCHs, 0).text, "3");
    EXPECT_EQ(Paint(CT_BankOp, CL_Mch_UsedCHs, 2).text, "3");
    EXPECT_EQ(Paint(CT_BankOp, CL_Mch_UsedCHs_Total, 0).text, "6");
    EXPECT_EQ(Paint(CT_BankOp, CL_Bank_UsedLeft, 0).text, "234");
    EXPECT_EQ(Paint(CT_BankOp, CL_Bank_UsedQty, 1).text, "---");  // bank 1 empty: one bank
    EXPECT_EQ(Paint(CT_BankOp, CL_Mch_SmarTrunk, 8).text, "----");

    Type(CT_BankOp, CL_Mch_BankText, 2, "ROOF");
    const auto names = Bench().EventsOf(ev::SetBankNodeText);
    ASSERT_EQ(names.size(), 1u);
    // Naming bank 2 raises one node-text event. Its text is the 1-based number and the name padded
    // to eight characters, and its value is the bank index.
    EXPECT_EQ(names[0].Text(), "3: ROOF    ");
    EXPECT_EQ(names[0].value, 2);
}

TEST_F(ChannelCells, BankModeSizesAndTrunking)
{
    // Bank 0 covers slots 0 to 3 and bank 2 covers slots 4 to 9, all of them in use.
    Layout({4, 0, 6}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    Recount();
    // Giving empty bank 1 three slots moves bank 2's start from 4 to 7. Id 5, formerly slot 4, is
    // now slot 7.
    Type(CT_BankOp, CL_Mch_Bank, 1, "3");
    EXPECT_EQ(BankSize(Image(), 1), 3);
    EXPECT_EQ(BankFirst(Image(), 2), 7);
    EXPECT_EQ(Channel(7).rxFrequency, BaseHz + 5 * StepHz);  // bank 2's channels moved up

    // Slots 1 to 3 of bank 0 are in use, so shrinking the bank to 1 is refused with NotBlank.
    Type(CT_BankOp, CL_Mch_Bank, 0, "1");  // would drop channels in use
    EXPECT_EQ(BankSize(Image(), 0), 4);
    EXPECT_EQ(rig.service.errors.back(), "GI_AppMess_ChErr_NotBlank");

    // Setting the trunking flag of bank 2 must also raise one bank-icon refresh.
    Choose(CT_BankOp, CL_Mch_SmarTrunk, 2, Flex0, 1);
    EXPECT_TRUE(BankFlag(Image(), 2));
    EXPECT_EQ(Bench().EventsOf(ev::RefreshBankIcons).size(), 1u);

    // Freeing the bank mode gives bank 0 every slot and bank 1 none, then rebuilds the tree once.
    Choose(CT_BankOp, CL_Bank_SelBankFree, 0, Flex0, 0);
    EXPECT_EQ(BankSize(Image(), 0), MemMap::ChannelSlots);
    EXPECT_EQ(BankSize(Image(), 1), 0);
    EXPECT_EQ(Bench().EventsOf(ev::TreeRebuilt).size(), 1u);
}

TEST_F(ChannelCells, ScanMembershipAsASetOfDigits)
{
    Layout({4}, {1});
    // Sixteen positions are shown, one character each, with "_" for a digit not set.
    EXPECT_EQ(Paint(CT_Mch, CL_Mch_Scan, 0).text, "________________");
    Press(CT_Mch, CL_Mch_Scan, 0, '3');
    Press(CT_Mch, CL_Mch_Scan, 0, 'g');
    EXPECT_EQ(Paint(CT_Mch, CL_Mch_Scan, 0).text, "__3____________G");
    EXPECT_EQ(Channel(0).channel.scanMembership, 0x2001);
    // Backspace inverts all sixteen bits: 0xFFFF ^ 0x2001 = 0xDFFE.
    Press(CT_Mch, CL_Mch_Scan, 0, CellKey::Backspace);  // inverts
    EXPECT_EQ(Channel(0).channel.scanMembership, 0xDFFE);
    // Space clears every bit when any is set and sets every bit when none is set.
    Press(CT_Mch, CL_Mch_Scan, 0, CellKey::Space);  // some set: all clear
    EXPECT_EQ(Channel(0).channel.scanMembership, 0);
    Press(CT_Mch, CL_Mch_Scan, 0, CellKey::Space);  // none set: all set
    EXPECT_EQ(Channel(0).channel.scanMembership, 0xFFFF);
    // Typed text replaces the whole set. "_" leaves a position clear, and letters are shown in
    // upper case.
    Type(CT_Mch, CL_Mch_Scan, 0, "1_5a");
    EXPECT_EQ(Paint(CT_Mch, CL_Mch_Scan, 0).text, "1___5____A______");

    // This cell holds a set of ten codes, where "0" is the tenth.
    Type(CT_Mch, CL_Mch_RxCNo2, 0, "190");  // the tenth code is "0"
    EXPECT_EQ(Paint(CT_Mch, CL_Mch_RxCNo2, 0).text, "1_______90");
}

// Enter opens the flag-bits popup with one box per digit; its answer is the new set.
TEST_F(ChannelCells, DigitSetsAreTickedInTheFlagBitsPopup)
{
    struct Recording final : FlagBitsPopup {
        // Records the digits shown and the current value, then returns Nothing, so no real popup
        // is opened.
        int OpenFlagBits(cmcCellCapsule&, const std::string& shown, std::uint32_t current) override
        {
            digits = shown;
            value = current;
            return CellResult::Nothing;
        }
        std::string digits;
        std::uint32_t value = 0;
    } popup;
    Bench().services.flagBits = &popup;
    Bench().Reinstall();
    Layout({4}, {1});
    Press(CT_Mch, CL_Mch_RxCNo2, 0, '9');
    Press(CT_Mch, CL_Mch_RxCNo2, 0, CellKey::Enter);
    EXPECT_EQ(popup.digits, "1234567890");
    EXPECT_EQ(popup.value, 2u);
    // The popup's answer, 0x201, replaces the whole set and shows only the first and tenth digits.
    EXPECT_EQ(Choose(CT_Mch, CL_Mch_RxCNo2, 0, CL_FBits, 0x201), "1________0");
}

TEST_F(ChannelCells, ScanListReferencesPickAChannelOfAZone)
{
    Layout({4, 0, 6}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // Scan type 2 is the mode in which the priority channel is picked. Type 1 later hides it.
    datCh list(Image());
    list.LoadRecord(RecordKind::ScanList, 0);
    list.scanList.scanType = 2;
    list.StoreRecord();
    auto priority1 = [&] {
        list.LoadRecord(RecordKind::ScanList, 0);
        return list.scanList.priority1Channel;
    };

    // The first choice opens the zone list instead of storing anything.
    Choose(CT_Scan, CL_ScanList_Prio1_CH, 0, Flex0, 5);
    EXPECT_EQ(lists.calls.back(), (RecordingLists::Call{FlexZoneSel, 0, "GI_Sheet_Sel_ScanZoneSel"}));
    // Zone 1 has no channels, so the zone list is offered again at that zone.
    Choose(CT_Scan, CL_ScanList_Prio1_CH, 0, FlexZoneSel, 1);  // an empty bank: the zones again
    EXPECT_EQ(lists.calls.back(), (RecordingLists::Call{FlexZoneSel, 1, "GI_Sheet_Sel_ScanZoneSel"}));
    Choose(CT_Scan, CL_ScanList_Prio1_CH, 0, FlexZoneSel, 2);
    EXPECT_EQ(lists.calls.back(), (RecordingLists::Call{FlexCHSel, 0, "GI_Sheet_Sel_ScanCHSel"}));
    // Zone 2 starts at slot 4, so position 2 is stored as slot 6 and shown as "3-3 CH".
    EXPECT_EQ(Choose(CT_Scan, CL_ScanList_Prio1_CH, 0, FlexCHSel, 2), "3-3 CH");
    EXPECT_EQ(priority1(), 6);

    // The reference follows its channel when a channel is inserted before it.
    rig.Run(CL_PMenu_Insert, CT_Mch, 0);
    EXPECT_EQ(priority1(), 7);
    EXPECT_EQ(Paint(CT_Scan, CL_ScanList_Prio1_CH, 0).text, "3-3 CH");

    list.LoadRecord(RecordKind::ScanList, 0);
    list.scanList.scanType = 1;
    list.StoreRecord();
    EXPECT_EQ(Paint(CT_Scan, CL_ScanList_Prio1_CH, 0).text, "----");
    EXPECT_NE(Paint(CT_Scan, CL_ScanList_TX_CH, 0).text, "----");
}

TEST_F(ChannelCells, SecondPriorityModeSetsFlagA)
{
    datCh list(Image());
    list.LoadRecord(RecordKind::ScanList, 1);
    list.scanList.scanType = 2;
    list.StoreRecord();
    // Mode 1 sets flagA and mode 0 clears it again on the same list.
    for (const std::int32_t mode : {1, 0}) {
        Choose(CT_Scan, CL_ScanList_Prio2_CH, 1, Flex0, mode);
        list.LoadRecord(RecordKind::ScanList, 1);
        EXPECT_EQ(list.scanList.flagA, mode != 0);
    }
}

// The channel popup offers 160 positions counted from the remembered zone's first channel,
// whatever that zone holds; a position past the channel table changes nothing.
TEST_F(ChannelCells, ChannelPicksCountFromTheRememberedZone)
{
    const struct {
        const char* name;
        std::vector<int> sizes;
        int zone;
        int position;
        // The stored index is the zone's first slot plus the position. With sizes {4, 4, 10}, zone
        // 1 starts at 4, so position 5 gives 9.
        int favourite;  // the stored index; 7 is the value before the pick
        int priority1;
    } cases[] = {
        {"single bank: the position is the channel", {240}, 0, 100, 100, 100},
        {"banks: a position past the first bank runs on", {4, 4}, 0, 6, 6, 6},
        {"banks: counted from the zone's first channel", {4, 4, 10}, 1, 5, 9, 9},
        {"banks: a zone without channels counts from where it starts", {4, 0, 6}, 1, 2, 6, 6},
        {"past the channel table nothing changes", {200, 40}, 1, 50, 7, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Layout(c.sizes, {1});
        datCh list(Image());
        list.LoadRecord(RecordKind::ScanList, 0);
        list.scanList.scanType = 2;
        list.scanList.priority1Mode = 5;
        list.scanList.priority1Channel = 7;
        list.StoreRecord();
        Image()[MemMap::FavouriteChannels + 2] = 7;
        // Choosing a zone is what sets the start that both the favourite pick and the priority
        // pick count from.
        Choose(CT_Scan, CL_ScanList_Prio1_CH, 0, FlexZoneSel, c.zone);  // remembers the zone

        Choose(CT_Null, CL_KDisp_FavChSel, 2, FlexCHSel, c.position);
        Choose(CT_Scan, CL_ScanList_Prio1_CH, 0, FlexCHSel, c.position);
        EXPECT_EQ(Image()[MemMap::FavouriteChannels + 2], c.favourite);
        list.LoadRecord(RecordKind::ScanList, 0);
        EXPECT_EQ(list.scanList.priority1Channel, c.priority1);
    }
}

TEST_F(ChannelCells, FavouriteChannelsWrap)
{
    Image()[MemMap::FavouriteChannels + 3] = 159;
    // Favourites have 160 positions: Space from 159 wraps to 0, and Backspace from 0 wraps back to
    // 159.
    Press(CT_Null, CL_KDisp_FavChSel, 3, CellKey::Space);
    EXPECT_EQ(Image()[MemMap::FavouriteChannels + 3], 0);
    Press(CT_Null, CL_KDisp_FavChSel, 3, CellKey::Backspace);
    EXPECT_EQ(Image()[MemMap::FavouriteChannels + 3], 159);
}

TEST_F(ChannelCells, UserCtcssStaysWithinItsBounds)
{
    const struct {
        const char* text;
        int tenths;
    } cases[] = {{"100", 1000}, {"88.55", 886}, {"10", 600}, {"999", 2540}, {"x", 2540}};
    for (const auto& c : cases) {
        Type(CT_Null, CL_Exp_UserCtcss, 0, c.text);
        EXPECT_EQ(GetWord(Image(), MemMap::UserCtcss), c.tenths) << c.text;
    }
    Press(CT_Null, CL_Exp_UserCtcss, 0, CellKey::Space);
    // Space at the upper bound is expected to leave 2540.
    EXPECT_EQ(GetWord(Image(), MemMap::UserCtcss), 2540);
}

class FreeBandChannelCells : public ChannelCells {
protected:
    FreeBandChannelCells() : ChannelCells(3) {}
};

TEST_F(FreeBandChannelCells, FixedListOrAFreeFrequency)
{
    Layout({4}, {1});
    // Item 23 of the fixed list sets 446.196875 and leaves the channel off free frequency. Enter
    // then reopens the list on 23.
    EXPECT_EQ(Choose(CT_Mch_Pmr446, CL_Mch_FreqR_Pmr446, 0, Flex0, 23), "446.196875");
    EXPECT_FALSE(Channel(0).channel.freeFrequency);
    Press(CT_Mch_Pmr446, CL_Mch_FreqR_Pmr446, 0, CellKey::Enter);
    EXPECT_EQ(lists.calls.back(), (RecordingLists::Call{Flex0, 23, "GI_Sheet_Sel_Mch_Freq"}));

    // This item switches the channel to a free frequency, which is then typed. Text off the raster
    // keeps 446.100000.
    Choose(CT_Mch_Pmr446, CL_Mch_FreqR_Pmr446, 0, FlexAdjCh, 0);
    EXPECT_TRUE(Channel(0).channel.freeFrequency);
    EXPECT_EQ(Type(CT_Mch_Pmr446, CL_Mch_FreqR_Pmr446, 0, "446.1"), "446.100000");
    EXPECT_EQ(Type(CT_Mch_Pmr446, CL_Mch_FreqR_Pmr446, 0, "446.0001"), "446.100000");  // off the raster

    // A channel coming into use here is digital.
    Press(CT_Mch_Pmr446, CL_Mch_FreqR_Pmr446, 1, '4');
    Type(CT_Mch_Pmr446, CL_Mch_FreqR_Pmr446, 1, "446.00625");
    EXPECT_EQ(Channel(1).channel.digitalSignalling, 3);
}

class VeltPmrChannelCells : public ChannelCells {
protected:
    VeltPmrChannelCells() : ChannelCells(2) {}
};

TEST_F(VeltPmrChannelCells, MskSignallingMarksAndHides)
{
    // Banks {2, 2, 3} place slot 5 in bank 2. It gets MSK signalling with selective call 0 and
    // monitor 6.
    Layout({2, 2, 3}, {1, 2, 3, 4, 5, 6, 7});
    Edit(5, [](datCh& r) {
        r.channel.mskSignalling = true;
        r.channel.selectiveCall = 0;
        r.channel.monitor = 6;
    });
    indActiveCell runner;
    cmcCellObj check = CellTestBench::Cell(CT_Null, CL_Check_Mch);
    cmcCellCapsule capsule;
    capsule.cell = &check;
    capsule.bank = 2;
    // The check cell marks bank 2, which holds slot 5, as out of range. Bank 1 gets no mark.
    HandleCell(&runner, capsule, 0);
    EXPECT_EQ(capsule.flags & CapsuleFlag::Marks, CapsuleFlag::OutOfRange);
    capsule.bank = 1;
    HandleCell(&runner, capsule, 0);
    EXPECT_EQ(capsule.flags & CapsuleFlag::Marks, 0);

    EXPECT_EQ(Paint(CT_Mch, CL_Mch_Sel_Pmr, 5, 2).marks, CapsuleFlag::OutOfRange);
    const Painted hidden = Paint(CT_Mch, CL_Mch_Form_Pmr, 5, 2);
    EXPECT_EQ(hidden.text, "----");
    EXPECT_EQ(hidden.color, ColorNotAvailable);
    EXPECT_EQ(Paint(CT_Mch, CL_Mch_Rpt_L_Pmr, 5, 2).text, "-");
    EXPECT_EQ(Paint(CT_Mch, CL_Mch_Msk_Stn, 4, 2).text, "----");  // no MSK on this one

    // Items of the list opened from the row carry the marks of the choice they would make.
    cmcCellObj opener = CellTestBench::Cell(CT_Mch, CL_Mch_Sel_Pmr, 5);
    cmcCellCapsule parent;
    parent.cell = &opener;
    // Each item of the selective-call list opened from row 5 is checked by the choice it would
    // make. Only value 1 is unmarked.
    for (const std::int32_t value : {0, 1, 2, 3}) {
        cmcCellObj item = CellTestBench::Cell(CT_Null, FlexMark, value);
        cmcCellCapsule row;
        row.cell = &item;
        row.parent = &parent;
        HandleCell(&runner, row, 0);
        EXPECT_EQ(row.flags & CapsuleFlag::Marks, value == 1 ? 0 : CapsuleFlag::OutOfRange) << value;
    }
}

TEST_F(ChannelCells, LmrChecksNeverMark)
{
    Layout({2, 2, 3}, {1, 2, 3, 4, 5, 6, 7});
    // Model 0 with the same layout and selective call 0 must not mark bank 2.
    Edit(5, [](datCh& r) { r.channel.selectiveCall = 0; });
    indActiveCell runner;
    cmcCellObj check = CellTestBench::Cell(CT_Null, CL_Check_Mch);
    cmcCellCapsule capsule;
    capsule.cell = &check;
    capsule.bank = 2;
    HandleCell(&runner, capsule, 0);
    EXPECT_EQ(capsule.flags & CapsuleFlag::Marks, 0);
}

// Each option cell stores its choice in its own field and shows it again, on every variant.
TEST(ChannelOptionCells, EveryFieldRoundTripsOnEachVariant)
{
    using Field = std::int32_t (*)(const datCh&);
    const struct {
        std::uint32_t cell;
        std::uint32_t item;
        std::int32_t value;
        Field field;
        std::vector<int> models;
    } cases[] = {
        {CL_Mch_Inh, Flex0, 1, [](const datCh& r) -> std::int32_t { return r.inhibit & datCh::ChannelInhibit; }, {0, 3}},
        {CL_Mch_TxInh_Pmr, Flex0, 1, [](const datCh& r) -> std::int32_t { return (r.inhibit & datCh::TransmitInhibit) != 0; }, {1, 2}},
        {CL_Mch_WNM, FlexMark, 1, [](const datCh& r) -> std::int32_t { return r.channel.bandwidth; }, {0, 1, 2, 3}},
        {CL_Mch_RfPo, Flex0, 2, [](const datCh& r) -> std::int32_t { return r.channel.rfPower; }, {0, 1, 2, 3}},
        {CL_Mch_Lockout_Pmr, Flex0, 2, [](const datCh& r) -> std::int32_t { return r.channel.lockout; }, {1, 2}},
        {CL_Mch_Sql_Tight, Flex0, 1, [](const datCh& r) -> std::int32_t { return r.channel.tightSquelch; }, {0, 1, 2, 3}},
        {CL_Mch_Compander_Pmr, Flex0, 1, [](const datCh& r) -> std::int32_t { return r.channel.compander; }, {1, 2}},
        {CL_Mch_AutoResetPmr, Flex0, 2, [](const datCh& r) -> std::int32_t { return r.channel.autoReset; }, {1, 2}},
        {CL_Mch_AutoReset, Flex0, 1, [](const datCh& r) -> std::int32_t { return r.channel.autoReset; }, {0, 3}},
        {CL_Mch_SigType_Log_Lmr, Flex0, 3, [](const datCh& r) -> std::int32_t { return r.channel.signallingLog; }, {0, 3}},
        {CL_Mch_SigType_Emg_Pmr, Flex0, 2, [](const datCh& r) -> std::int32_t { return r.channel.emergencySignalling; }, {1, 2}},
        {CL_Mch_SigType_Dec_Lmr, Flex0, 3, [](const datCh& r) -> std::int32_t { return r.channel.decodeSignalling; }, {0, 3}},
        {CL_Mch_CH_Mute_Pmr, FlexMark, 1, [](const datCh& r) -> std::int32_t { return r.channel.channelMute; }, {1, 2}},
        {CL_Mch_2Tone, Flex0, 7, [](const datCh& r) -> std::int32_t { return r.channel.twoToneCode; }, {0, 3}},
        {CL_Mch_Log, Flex0, 3, [](const datCh& r) -> std::int32_t { return r.channel.log; }, {0, 3}},
        {CL_Mch_Mdc_System_Pmr, Flex0, 3, [](const datCh& r) -> std::int32_t { return r.channel.mdcSystem; }, {1, 2}},
        {CL_Mch_Scrm_On, Flex0, 2, [](const datCh& r) -> std::int32_t { return r.channel.scramblerMode; }, {0, 1, 2, 3}},
        {CL_Mch_Moni_Pmr, FlexMark, 5, [](const datCh& r) -> std::int32_t { return r.channel.monitor; }, {1, 2}},
        {CL_Mch_Sel_Pmr, FlexMark, 3, [](const datCh& r) -> std::int32_t { return r.channel.selectiveCall; }, {1, 2}},
        {CL_Mch_PTT_Pmr, FlexMark, 1, [](const datCh& r) -> std::int32_t { return r.channel.ptt; }, {1, 2}},
        {CL_Mch_Form_Pmr, Flex0, 3, [](const datCh& r) -> std::int32_t { return r.channel.fiveToneFormat; }, {1, 2}},
        {CL_Mch_Id_C_Pmr, Flex1, 3, [](const datCh& r) -> std::int32_t { return r.channel.idCode; }, {1, 2}},
        // 0 is the neutral code a new channel holds.
        {CL_Mch_Rpt_C_Pmr, Flex1, 0, [](const datCh& r) -> std::int32_t { return r.channel.repeaterCode; }, {1, 2}},
        {CL_Mch_Stn_L_Pmr, Flex0, 1, [](const datCh& r) -> std::int32_t { return r.channel.stationLong; }, {1, 2}},
        {CL_Mch_Pos_Pmr, Flex0, 2, [](const datCh& r) -> std::int32_t { return r.channel.ownCodePosition; }, {1, 2}},
        {CL_Mch_Msk_Sig, Flex0, 1, [](const datCh& r) -> std::int32_t { return r.channel.mskSignalling; }, {2}},
        {CL_Mch_Msk_Rpt, Flex1, 12, [](const datCh& r) -> std::int32_t { return r.channel.repeaterCode; }, {1, 2}},
        {CL_Mch_Msk_Rpt, Flex0, 255, [](const datCh& r) -> std::int32_t { return r.channel.mskRepeaterNotUsed ? 255 : 0; }, {2}},
    };
    for (const auto& c : cases) {
        for (const int model : c.models) {
            SCOPED_TRACE(testing::Message() << NameOfCell(c.cell) << " variant " << model);
            RecordBench rig(model);
            RecordingLists lists;
            rig.bench.services.lists = &lists;
            rig.bench.Reinstall();
            const std::uint32_t kind = ChannelKindOfModel(model);
            datCh r(rig.Image());
            r.LoadRecord(kind, 0);
            r.rxFrequency = r.txFrequency = BaseHz;
            r.inUse = true;
            // MSK signalling is on only for the CL_Mch_Msk_Rpt cases.
            r.channel.mskSignalling = c.cell == CL_Mch_Msk_Rpt;
            r.StoreRecord();
            rig.bench.bank = 0;
            cmcCellObj cell = CellTestBench::Cell(CT_Mch, c.cell, 0);
            cmcCellObj chosen = CellTestBench::Cell(CT_Null, c.item, c.value);
            cmcCellCapsule choice;
            choice.cell = &chosen;
            // The choice is made as a popup answer on row 0 of bank 0. The record is then reloaded
            // to read back the field.
            cmcCellCapsule capsule = rig.bench.Action(cell);
            capsule.inputKind = CellInput::Popup;
            capsule.parent = &choice;
            rig.bench.Act(capsule);
            r.LoadRecord(kind, 0);
            EXPECT_EQ(c.field(r), c.value);
            EXPECT_NE(capsule.text, "error");
            // The receive frequency set before the choice must be unchanged after it.
            EXPECT_EQ(r.rxFrequency, BaseHz);  // the rest of the record stays
        }
    }
}

} // namespace
