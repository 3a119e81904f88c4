// The comparison of two images setting by setting: pairs of images made from a model's initial
// image with a few channels in three banks, each pair with one kind of change, and the exact
// rows the comparison gives for them.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "cells/CellIds.h"
#include "core/DifferenceText.h"
#include "core/ImageComparison.h"
#include "model/BankQueries.h"
#include "model/EntryShifts.h"
#include "model/ImagePacking.h"
#include "model/InitialImage.h"
#include "model/MemoryMap.h"
#include "model/RecordKinds.h"
#include "model/datCh.h"
#include "support/CellTestBench.h"
#include "support/MessageCapture.h"

namespace {

using Kind = DifferenceRow::Kind;

constexpr int Lmr = 0;
constexpr int Pmr = 1;
constexpr int BankSizes[] = {2, 3, 2};
constexpr int FirstFrequency = 446'006'250;
constexpr int ChannelStep = 12'500;
// A byte of the settings block that the radio keeps and no page shows.
constexpr int KeptByte = MemMap::LmrSetting1;

void SetChannel(cmcEeprom& image, int modelType, int index, int frequency, const char* name)
{
    datCh channel(image.Data());
    channel.LoadRecord(ChannelKindOfModel(modelType), index);
    channel.inUse = true;
    channel.rxFrequency = channel.txFrequency = frequency;
    std::memset(channel.name, ' ', sizeof channel.name);
    std::memcpy(channel.name, name, std::strlen(name));
    channel.StoreRecord();
}

// The model's initial image with channels "CH 1" ... "CH 7" in banks 1 to 3.
void BaseImage(cmcEeprom& image, int modelType)
{
    BuildInitialImage(image, modelType);
    UnpackDefaults(image);
    int index = 0;
    for (int bank = 0; bank < MemMap::Banks; ++bank) {
        const int size = bank < static_cast<int>(std::size(BankSizes)) ? BankSizes[bank] : 0;
        SetBankSize(image.Data(), bank, size);
        for (int n = 0; n < size; ++n, ++index)
            SetChannel(image, modelType, index, FirstFrequency + index * ChannelStep,
                       ("CH " + std::to_string(index + 1)).c_str());
    }
}

// A channel typed in after the first of bank 2, as the bank page inserts one.
void InsertInBankTwo(cmcEeprom& image)
{
    cmcEeprom blank;
    BaseImage(blank, Lmr);
    const int slot = BankFirst(image.Data(), 1) + 1;
    InsertEntry(image.Data(), blank.Data(), RecordKind::ChannelLmr, slot, MemMap::ChannelSlots);
    SetBankSize(image.Data(), 1, BankSize(image.Data(), 1) + 1);
    SetChannel(image, Lmr, slot, 446'200'000, "NEW");
}

struct FixturePair {
    const char* name;
    int secondModel;
    std::function<void(cmcEeprom&)> change;
    std::vector<std::string> lines;  // DifferenceLine of every row, in order
};

const FixturePair Pairs[] = {
    {"IdenticalImages", Lmr, [](cmcEeprom&) {}, {}},
    {"OneSetting", Lmr, [](cmcEeprom& image) { image.Data()[MemMap::TimeOutTimer] = 90; },
     {"Common settings / Timers / Time-out time: 60.000 s \u2192 90.000 s"}},
    // The transmit frequency follows the receive frequency, so its cell shows "<-" on both.
    {"OneChannelsFrequency", Lmr, [](cmcEeprom& image) { SetChannel(image, Lmr, 3, 446'300'000, "CH 4"); },
     {"Memory channels / 2: BANK 2 / 2-  2 / RX freq (MHz): 446.043750 \u2192 446.300000"}},
    // One row for the new channel, none for the channels after it; the bank page's counts follow.
    {"ChannelInsertedInBankTwo", Lmr, InsertInBankTwo,
     {"Memory channels / Bank operation / 2 / Channels: 3 \u2192 4",
      "Memory channels / Bank operation / 2 / In use: 3 \u2192 4",
      "Memory channels / Bank operation / 2 / Used of 4: 3 \u2192 4",
      "Memory channels / Bank operation / Total / Channels: 7 \u2192 8",
      "Memory channels / Bank operation / Total / In use: 7 \u2192 8",
      "Memory channels / Bank operation / Used of the first 160 / Channels: 7 \u2192 8",
      "Memory channels / Bank operation / Free of 240 / Channels: 233 \u2192 232",
      "Memory channels / 2: BANK 2 / 2-  2: inserted: 446.200000, <-, OFF"}},
    {"BankRenamed", Lmr,
     [](cmcEeprom& image) { std::memcpy(image.Data() + MemMap::BankNames + MemMap::BankNameLength, "MARINE  ", 8); },
     {"Memory channels / Bank operation / 2 / Name: BANK 2 \u2192 MARINE"}},
    {"BytesOutsideAnyCell", Lmr, [](cmcEeprom& image) { image.Data()[KeptByte] ^= 0x5A; },
     {"Bytes outside the pages / B9CE: 00 \u2192 5A"}},
    // Compared on the pages both have, by row and column title; no bytes, since each model keeps
    // its own. The columns of one title that the variants read from other bits differ in text.
    {"TwoVariants", Pmr, [](cmcEeprom& image) { image.Data()[MemMap::TimeOutTimer] = 90; },
     {"Memory channels / 1: BANK 1 / 1-  1 / Auto reset: OFF \u2192 Setting 1",
      "Memory channels / 1: BANK 1 / 1-  1 / RX codes: __________ \u2192 ________",
      "Memory channels / 1: BANK 1 / 1-  2 / Auto reset: OFF \u2192 Setting 1",
      "Memory channels / 1: BANK 1 / 1-  2 / RX codes: __________ \u2192 ________",
      "Memory channels / 2: BANK 2 / 2-  1 / Auto reset: OFF \u2192 Setting 1",
      "Memory channels / 2: BANK 2 / 2-  1 / RX codes: __________ \u2192 ________",
      "Memory channels / 2: BANK 2 / 2-  2 / Auto reset: OFF \u2192 Setting 1",
      "Memory channels / 2: BANK 2 / 2-  2 / RX codes: __________ \u2192 ________",
      "Memory channels / 2: BANK 2 / 2-  3 / Auto reset: OFF \u2192 Setting 1",
      "Memory channels / 2: BANK 2 / 2-  3 / RX codes: __________ \u2192 ________",
      "Memory channels / 3: BANK 3 / 3-  1 / Auto reset: OFF \u2192 Setting 1",
      "Memory channels / 3: BANK 3 / 3-  1 / RX codes: __________ \u2192 ________",
      "Memory channels / 3: BANK 3 / 3-  2 / Auto reset: OFF \u2192 Setting 1",
      "Memory channels / 3: BANK 3 / 3-  2 / RX codes: __________ \u2192 ________",
      "Common settings / Timers / Time-out time: 60.000 s \u2192 90.000 s"}},
};

class ImageComparisonTest : public ::testing::TestWithParam<FixturePair> {
protected:
    MessageCapture messages;
    CellTestBench bench;
};

TEST_P(ImageComparisonTest, GivesExactlyTheRowsOfTheChange)
{
    const FixturePair& pair = GetParam();
    cmcEeprom first;
    cmcEeprom second;
    BaseImage(first, Lmr);
    BaseImage(second, pair.secondModel);
    pair.change(second);
    const ImageComparison comparison = CompareImages({first, Lmr}, {second, pair.secondModel});
    std::vector<std::string> lines;
    for (const DifferenceRow& row : comparison.rows)
        lines.push_back(DifferenceLine(row));
    EXPECT_EQ(lines, pair.lines);
}

TEST_F(ImageComparisonTest, NamesThePagesOnlyOneVariantHas)
{
    cmcEeprom lmr;
    cmcEeprom pmr;
    BaseImage(lmr, Lmr);
    BaseImage(pmr, Pmr);
    const ImageComparison comparison = CompareImages({lmr, Lmr}, {pmr, Pmr});
    EXPECT_FALSE(comparison.sameModel);
    EXPECT_EQ(comparison.onlyFirst, std::vector<std::string>{});
    EXPECT_EQ(comparison.onlySecond, (std::vector<std::string>{"5-tone receive", "5-tone transmit"}));
    EXPECT_EQ(SharedPagesNote(comparison),
              "The files are of two model variants: compared as far as they share pages.\n"
              "only in the second file: 5-tone receive\n"
              "only in the second file: 5-tone transmit\n");
    EXPECT_EQ(SharedPagesNote(CompareImages({lmr, Lmr}, {lmr, Lmr})), "");
}

// A row leads to its cell: the page to open and the cell to focus there.
TEST_F(ImageComparisonTest, RowsNameTheirPageAndCell)
{
    cmcEeprom first;
    cmcEeprom second;
    BaseImage(first, Lmr);
    BaseImage(second, Lmr);
    SetChannel(second, Lmr, 3, 446'300'000, "CH 4");
    second.Data()[MemMap::TimeOutTimer] = 90;
    const std::vector<DifferenceRow> rows = CompareImages(first, second, Lmr);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].descriptor, "[St_ChBank]GI_Sheet_Mch_Lmr,Bank 1");
    EXPECT_EQ(rows[0].category, static_cast<std::uint32_t>(CT_Mch));
    EXPECT_EQ(rows[0].cell, static_cast<std::uint32_t>(CL_Mch_FreqR));
    EXPECT_EQ(rows[0].argument, 3);
    EXPECT_EQ(rows[1].descriptor, "[St_Common]GI_Sheet_Common");
    EXPECT_EQ(rows[1].cell, static_cast<std::uint32_t>(CL_Comm_Tot_Timer));
    EXPECT_EQ(rows[1].kind, Kind::Changed);
}

// Each entry of a shifted list is matched by content: a deleted channel is one row, and the
// channels after it, now one slot lower, are not changes.
TEST_F(ImageComparisonTest, ADeletedChannelIsOneRow)
{
    cmcEeprom first;
    cmcEeprom second;
    BaseImage(first, Lmr);
    BaseImage(second, Lmr);
    cmcEeprom blank;
    BaseImage(blank, Lmr);
    RemoveEntry(second.Data(), blank.Data(), RecordKind::ChannelLmr, 0, MemMap::ChannelSlots);
    SetBankSize(second.Data(), 0, 1);
    std::vector<DifferenceRow> entries;
    for (const DifferenceRow& row : CompareImages(first, second, Lmr))
        if (row.descriptor.starts_with("[St_ChBank]"))
            entries.push_back(row);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].kind, Kind::Deleted);
    EXPECT_EQ(DifferenceLine(entries[0]), "Memory channels / 1: BANK 1 / 1-  1: deleted: 446.006250, <-, OFF");
}

INSTANTIATE_TEST_SUITE_P(Pairs, ImageComparisonTest, ::testing::ValuesIn(Pairs),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
