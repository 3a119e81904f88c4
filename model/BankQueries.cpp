/*
 * Reads and writes the bank layout of the channel table directly in the raw image bytes. Bank
 * sizes are 16-bit words, one per bank. A bank's channel range comes from summing the sizes of the
 * banks before it and clamping to the channel slots, so stored sizes that add up past the table
 * still give ranges inside it. Channel use is read from the first long of each channel record.
 */
#include "model/BankQueries.h"

#include <algorithm>

#include "model/ImageBytes.h"
#include "model/MemoryMap.h"

using namespace MemMap;

namespace {
bool IsBank(int bank)
{
    return bank >= 0 && bank < Banks;
}
} // namespace

int BankSize(const uint8_t* image, int bank)
{
    // Bank b's size is the word at BankSizes + 2b.
    return IsBank(bank) ? GetWord(image, BankSizes + 2 * bank) : 0;
}

void SetBankSize(uint8_t* image, int bank, int size)
{
    if (IsBank(bank))
        SetWord(image, BankSizes + 2 * bank, static_cast<uint16_t>(size));
}

int BankFirst(const uint8_t* image, int bank)
{
    int first = 0;
    // A bank number past the last one sums all banks, which is how TotalChannels gets its count.
    for (int b = 0; b < std::min(bank, Banks); ++b)
        first += BankSize(image, b);
    return std::min(first, ChannelSlots);
}

int BankLast(const uint8_t* image, int bank)
{
    // An empty bank 0 gives BankFirst(1) - 1 = -1, which is raised to 0, the same result as a bank
    // of one channel.
    return std::max(BankFirst(image, bank + 1) - 1, 0);
}

int TotalChannels(const uint8_t* image)
{
    return BankFirst(image, Banks);
}

int BankOfNumber(const uint8_t* image, int number)
{
    int end = 0;
    for (int b = 0; b < Banks; ++b) {
        end += BankSize(image, b);
        // With sizes 4 and 4, number 5 is first reached at 8, in bank 1. Number 0 is reached at
        // once by bank 0.
        if (std::min(end, ChannelSlots) >= number)
            return b;
    }
    return 0;
}

// One pass over the sizes: this runs for every channel record decoded.
int BankOfIndex(const uint8_t* image, int index)
{
    int end = 0;
    for (int b = 0; b < Banks; ++b) {
        const int first = std::min(end, ChannelSlots);
        end += BankSize(image, b);
        if (index >= first && index < std::min(end, ChannelSlots))
            return b;
    }
    // Banks means no range holds the index, for example an index past the total channels.
    return Banks;
}

bool BankFlag(const uint8_t* image, int bank)
{
    return IsBank(bank) && GetBit(image[BankFlags], 7 - bank);
}

void SetBankFlag(uint8_t* image, int bank, bool on)
{
    if (IsBank(bank))
        SetBit(image[BankFlags], 7 - bank, on);
}

bool ChannelInUse(const uint8_t* image, int index)
{
    if (index < 0 || index >= ChannelSlots)
        return false;
    // The top bit of the first long is masked out, so a record with only that bit set counts as
    // unused.
    return (GetLong(image, ChannelTable + ChannelRecordSize * index) & 0x7FFF'FFFFu) != 0;
}

int UsedInBank(const uint8_t* image, int bank)
{
    if (!IsBank(bank))
        return 0;
    int used = 0;
    for (int i = BankFirst(image, bank); i < BankFirst(image, bank + 1); ++i)
        used += ChannelInUse(image, i) ? 1 : 0;
    return used;
}

int UsedTotal(const uint8_t* image)
{
    int used = 0;
    for (int b = 0; b < Banks; ++b)
        used += UsedInBank(image, b);
    return used;
}

int UsedInRange(const uint8_t* image, int first, int last)
{
    if (first < 0 || last >= ChannelSlots || last < first)
        return -1;
    int used = 0;
    for (int i = first; i <= last; ++i)
        used += ChannelInUse(image, i) ? 1 : 0;
    return used;
}

int AliasCount(const uint8_t* image)
{
    return std::min<int>(GetWord(image, MemMap::AliasCount), AliasSlots);
}

void SetAliasCount(uint8_t* image, int count)
{
    SetWord(image, MemMap::AliasCount, static_cast<uint16_t>(std::clamp(count, 0, AliasSlots)));
}

void SetBankMode(uint8_t* image, bool multiBank)
{
    for (int b = 0; b < Banks; ++b)
        SetBankSize(image, b, 0);
    if (multiBank) {
        SetBankSize(image, 0, 4);
        SetBankSize(image, 1, 4);
    } else {
        SetBankSize(image, 0, ChannelSlots);
    }
}
