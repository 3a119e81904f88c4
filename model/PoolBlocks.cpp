#include "model/PoolBlocks.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace pool {

namespace {

using namespace MemMap;

// Working tables, record sizes and slots of every block id, in id order.
constexpr Block Blocks[] = {
    {2, ChannelTable, ChannelRecordSize, ChannelSlots, true},
    {3, ExtensionTable, ExtensionSize, ChannelSlots, true},
    {5, KeyAssignments, KeyCount, 1, false},
    {6, SettingsBlock, 146, 1, false},
    {7, CommentTexts, CommentLength, 1, false},
    {8, UserChars, 2, 16, true},
    {9, UserTones, 128, 1, false},
    {10, BankNames, 8, Banks, true},
    {11, TonePairs, 4, 40, true},
    {12, ScanMemberMaps, ScanMemberMapSize, 17, true},
    {13, ScanLists, ScanListSize, 17, true},
    {14, DtmfMemories, 21, 8, true},
    {15, TxCodeDigits, 4, 32, true},
    {16, TxCodes, 10, 32, true},
    {17, DecodeTable, DecodeEntrySize, DecodeEntries, true},
    {18, DataGeneration, 8, 1, false},
    {19, OpeningText, TextLength, 2, true},
    {20, MskOwnIdBlock, 10, 1, false},
    {21, RadioSettings, 60, 1, false},      // radio only
    {22, ChannelTable, ChannelRecordSize, ChannelSlots, true}, // radio only: the channels in the banks
    {23, KeyAssignments, KeyCount, 1, false}, // radio only
    {24, MskBaseIds, 16, 1, false},
    {25, MskTiming, 24, 1, false},
    {26, MskAddressRanges, 14, 1, false},
    {27, MskCallNumbers, 4, 32, true},
    {28, MskCalls, 10, 32, true},
    {29, MskGroups, 16, 8, true},
    {30, MskStatusTx, 12, 24, true},
    {31, MskStatusRx, 12, 24, true},
    {32, MskShortTexts, 8, 8, true},
    {33, MskShortSelection, 2, 8, true},
    {34, DigitalStatusTx, 20, 32, true},
    {35, DigitalStatusRx, 20, 32, true},
    {36, DigitalTimers, 16, 1, false},
    {37, DigitalFlags, 4, 1, false},
    {38, DigitalTexts, 8, 41, true},
    {39, RadioRegionSize, 512, 1, false}, // radio only: zeros
    {40, SignallingBlock, SignallingBlockLength, 1, false},
    {41, SignallingOptions, SignallingOptionsLength, 1, false},
    {42, MdcSystems, MdcSystemSize, MdcSystemCount, true},
    {43, Aliases, 12, AliasSlots, true},
    {48, Trailer, 36, 1, false},
};
static_assert(std::ranges::is_sorted(Blocks, {}, &Block::id));

// The row of each id up to the last one in Blocks; -1 for an id the pool does not know. Looked
// up for every block of every packing and unpacking.
constexpr auto RowOfId = [] {
    std::array<int, std::size(Blocks) == 0 ? 0 : Blocks[std::size(Blocks) - 1].id + 1> rows{};
    rows.fill(-1);
    for (size_t row = 0; row < std::size(Blocks); ++row)
        rows[Blocks[row].id] = static_cast<int>(row);
    return rows;
}();

} // namespace

const Block* FindBlock(uint16_t id)
{
    if (id >= RowOfId.size() || RowOfId[id] < 0)
        return nullptr;
    return &Blocks[RowOfId[id]];
}

std::span<const Block> AllBlocks()
{
    return Blocks;
}

} // namespace pool
