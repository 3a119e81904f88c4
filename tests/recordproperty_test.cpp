// Random sequences of record operations on the initial image of every model variant: after
// each one the pool packs without overflow and unpacks to the same records, and the channel and
// alias counts stay within their tables.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "cells/CellIds.h"
#include "model/BankQueries.h"
#include "model/ImagePacking.h"
#include "model/MemoryMap.h"
#include "model/PoolBlocks.h"
#include "model/datCh.h"
#include "support/RecordBench.h"

namespace {

constexpr int Sequences = 6;
constexpr int OperationsPerSequence = 300;

// The blocks packed for a model type whose tables unpacking fills again.
std::vector<uint16_t> StoredBlocks(int model)
{
    std::vector<uint16_t> ids = {2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 40, 41, 42, 43, 48};
    if (model == 2)
        ids.insert(ids.end(), {24, 25, 26, 27, 28, 29, 30, 31, 32, 33});
    if (model == 3)
        ids.insert(ids.end(), {34, 35, 36, 37, 38});
    return ids;
}

// Packs the image and unpacks its radio region into a fresh image; every stored table must
// come back as it was.
void ExpectPackRoundTrip(cmcEeprom& image, int model)
{
    ASSERT_FALSE(Pack(image, model)) << "the pool overflowed";
    cmcEeprom copy;
    copy.Resize(cmcEeprom::ImageSize);
    std::memcpy(copy.Data(), image.Data(), cmcEeprom::RadioRegionSize);
    Unpack(copy);
    for (const uint16_t id : StoredBlocks(model)) {
        const pool::Block& block = *pool::FindBlock(id);
        const int records = id == 43 ? AliasCount(image.Data()) : block.slots;
        const int length = block.recordSize * records;
        ASSERT_EQ(std::memcmp(copy.Data() + block.table, image.Data() + block.table, length), 0) << "block " << id;
    }
    ASSERT_EQ(AliasCount(copy.Data()), AliasCount(image.Data()));
}

struct Target {
    uint32_t category;
    int rows;  // rows the sheet may show, some beyond the list
};

constexpr Target Targets[] = {
    {CT_Mch, 242}, {CT_Mch, 242}, {CT_Mch, 242}, {CT_MDC_Alias, 102}, {CT_CEdit, 16}, {CT_DTMF, 8},
    {CT_Scan, 16}, {CT_BankOp, 8}, {CT_RX_Code, 11},
};

class RecordProperty : public ::testing::TestWithParam<int> {};

TEST_P(RecordProperty, PackAfterAnyOperationsRoundTrips)
{
    const int model = GetParam();
    for (int sequence = 0; sequence < Sequences; ++sequence) {
        SCOPED_TRACE(sequence);
        RecordBench rig(model);
        std::mt19937 random(static_cast<unsigned>(1000 * model + sequence));
        auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        rig.service.bankOperations = sequence % 2 == 1;
        for (int op = 0; op < OperationsPerSequence; ++op) {
            // Now and then a channel comes into use, as the frequency cell does it.
            if (pick(3) == 0) {
                datCh channel(rig.Image());
                channel.LoadRecord(ChannelKindOfModel(model), pick(MemMap::ChannelSlots));
                channel.rxFrequency = channel.txFrequency = 146'000'000 + 12'500 * pick(100);
                channel.inUse = true;
                channel.StoreRecord();
            }
            const Target& target = Targets[pick(static_cast<int>(std::size(Targets)))];
            rig.bench.bank = pick(MemMap::Banks);
            rig.service.answers = {pick(4) != 0};
            const int row = pick(target.rows);
            const int last = pick(2) == 0 ? -1 : std::min(row + pick(6), target.rows - 1);
            // Inserts come up more often than the other commands, to fill the pool.
            const int command = std::min(static_cast<int>(CL_PMenu_Copy) + pick(10), static_cast<int>(CL_PMenu_Insert));
            rig.Run(command, target.category, row, row, last);
            SCOPED_TRACE(op);
            ExpectPackRoundTrip(rig.bench.controller.image, model);
            ASSERT_LE(TotalChannels(rig.Image()), MemMap::ChannelSlots);
            ASSERT_LE(AliasCount(rig.Image()), MemMap::AliasSlots);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Models, RecordProperty, ::testing::Values(0, 1, 2, 3));

} // namespace
