// Banks as ranges of the channel table, and the counts over them. Sizes come from files and
// radios, so they may add up to more than the 240 slots.
#include <gtest/gtest.h>

#include "model/BankQueries.h"
#include "model/ChannelNumberText.h"
#include "model/cmcEeprom.h"
#include "support/MessageCapture.h"
#include "support/TestOverlay.h"

namespace {

// The tests poke these image offsets directly, so they check the byte layout the queries read and
// not only the queries against each other.
constexpr int BankSizes = 0xB9EE;
constexpr int BankFlags = 0xB9B4;
constexpr int Channels = 0x7F80;

class Banks : public ::testing::Test {
protected:
    Banks() { image.Resize(cmcEeprom::ImageSize); }

    uint8_t* p() { return image.Data(); }

    // Each size is written as a big-endian 16-bit word, bank 0 first. Banks past the list keep
    // what the image already holds.
    void Sizes(std::initializer_list<int> sizes)
    {
        int b = 0;
        for (const int size : sizes) {
            p()[BankSizes + 2 * b] = static_cast<uint8_t>(size >> 8);
            p()[BankSizes + 2 * b + 1] = static_cast<uint8_t>(size);
            ++b;
        }
    }

    // The receive word goes big-endian into the first four bytes of the 22-byte record at `index`.
    // The default is a plain frequency, so that channel counts as in use.
    void Use(int index, uint32_t rxWord = 146'520'000)
    {
        uint8_t* m = p() + Channels + 22 * index;
        m[0] = static_cast<uint8_t>(rxWord >> 24);
        m[1] = static_cast<uint8_t>(rxWord >> 16);
        m[2] = static_cast<uint8_t>(rxWord >> 8);
        m[3] = static_cast<uint8_t>(rxWord);
    }

    cmcEeprom image;
};

} // namespace

TEST_F(Banks, RangesFollowTheSizes)
{
    Sizes({4, 0, 6, 10});
    struct Row {
        int bank, size, first, last;
    };
    // Banks lie end to end: first is the sum of the earlier sizes and last is first + size − 1. An
    // empty bank therefore ends one below its start (bank 1: 4, 3). Bank 7 and the out-of-range
    // bank 8 both start after all 20 channels, and bank −1 reads 0 throughout.
    const Row rows[] = {{0, 4, 0, 3}, {1, 0, 4, 3}, {2, 6, 4, 9}, {3, 10, 10, 19}, {7, 0, 20, 19},
                        {-1, 0, 0, 0}, {8, 0, 20, 19}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.bank);
        EXPECT_EQ(BankSize(p(), r.bank), r.size);
        EXPECT_EQ(BankFirst(p(), r.bank), r.first);
        EXPECT_EQ(BankLast(p(), r.bank), r.last);
    }
    EXPECT_EQ(TotalChannels(p()), 20);
    EXPECT_EQ(BankLast(p(), -1), 0) << "never below 0";
}

TEST_F(Banks, BankOfNumberAndOfIndex)
{
    Sizes({4, 0, 6});
    struct Row {
        int n, bankOfNumber, bankOfIndex;
    };
    // Number n is 1-based, index n 0-based: number 5 and index 4 are the same channel.
    const Row rows[] = {{0, 0, 0}, {4, 0, 2}, {5, 2, 2}, {9, 2, 2}, {10, 2, 8}, {11, 0, 8},
                        {-1, 0, 8}};
    // With sizes 4, 0, 6, index 4 is bank 2's first channel because bank 1 is empty. Numbers past
    // 10 or below 1 give bank 0, while indexes past 9 or below 0 give 8, one past the last bank.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.n);
        EXPECT_EQ(BankOfNumber(p(), r.n), r.bankOfNumber);
        EXPECT_EQ(BankOfIndex(p(), r.n), r.bankOfIndex);
    }
}

TEST_F(Banks, OversizedBanksStopAtTheLastSlot)
{
    // Bank 0 takes slots 0 to 199, and bank 1's 0xFFFF is cut to the 40 slots left. Bank 1
    // therefore ends at 239, and bank 2 starts at 240 with nothing in it.
    Sizes({200, 0xFFFF, 30});
    EXPECT_EQ(BankFirst(p(), 1), 200);
    EXPECT_EQ(BankLast(p(), 1), 239);
    EXPECT_EQ(BankFirst(p(), 2), 240);
    EXPECT_EQ(TotalChannels(p()), 240);
    Use(239);
    Use(240);  // the first bytes after the table: the next table, never a channel
    // Only index 239 counts. The word at 240 lies outside the table, so bank 2 and the total
    // ignore it.
    EXPECT_EQ(UsedInBank(p(), 1), 1);
    EXPECT_EQ(UsedInBank(p(), 2), 0);
    EXPECT_EQ(UsedTotal(p()), 1);
}

TEST_F(Banks, FlagsAreOneBitPerBank)
{
    SetBankFlag(p(), 0, true);
    SetBankFlag(p(), 6, true);
    // Bank b is bit 7 − b of a single byte, so banks 0 and 6 give 0x80 | 0x02 = 0x82.
    EXPECT_EQ(p()[BankFlags], 0x82);
    EXPECT_TRUE(BankFlag(p(), 6));
    EXPECT_FALSE(BankFlag(p(), 5));
    SetBankFlag(p(), 0, false);
    EXPECT_EQ(p()[BankFlags], 0x02);

    // With every bit set, out-of-range banks still read false. Setting them changes neither this
    // byte nor the bytes beside it.
    p()[BankFlags] = 0xFF;
    EXPECT_FALSE(BankFlag(p(), 8));
    EXPECT_FALSE(BankFlag(p(), -1));
    SetBankFlag(p(), 8, false);
    SetBankFlag(p(), -1, false);
    EXPECT_EQ(p()[BankFlags], 0xFF);
    EXPECT_EQ(p()[BankFlags - 1], 0x00);
    EXPECT_EQ(p()[BankFlags + 1], 0x00);
}

TEST_F(Banks, UsedCounts)
{
    Sizes({4, 0, 6});
    Use(1);
    Use(3, 0x8000'0000u);  // inhibited without a frequency: not in use
    Use(5);
    Use(9);
    Use(12);  // beyond every bank
    EXPECT_EQ(UsedInBank(p(), 0), 1);
    EXPECT_EQ(UsedInBank(p(), 2), 2);
    EXPECT_EQ(UsedTotal(p()), 3);
    // `UsedInRange` counts indexes regardless of banks, so channel 12 counts here but not in
    // `UsedTotal`'s 3. A range past 239, starting below 0, or reversed gives −1.
    EXPECT_EQ(UsedInRange(p(), 0, 239), 4);
    EXPECT_EQ(UsedInRange(p(), 5, 5), 1);
    EXPECT_EQ(UsedInRange(p(), 0, 240), -1);
    EXPECT_EQ(UsedInRange(p(), -1, 5), -1);
    EXPECT_EQ(UsedInRange(p(), 6, 5), -1);
}

TEST_F(Banks, BankModeResetsOnlyTheSizes)
{
    Sizes({10, 20, 30, 40, 50, 60, 70, 80});
    Use(100);
    // Bank mode on gives banks 0 and 1 four slots each and the rest none. Off puts all 240 slots
    // in bank 0, and channel records are left alone.
    SetBankMode(p(), true);
    EXPECT_EQ(BankSize(p(), 0), 4);
    EXPECT_EQ(BankSize(p(), 1), 4);
    for (int b = 2; b < 8; ++b)
        EXPECT_EQ(BankSize(p(), b), 0);
    SetBankMode(p(), false);
    EXPECT_EQ(BankSize(p(), 0), 240);
    EXPECT_EQ(BankSize(p(), 1), 0);
    EXPECT_TRUE(ChannelInUse(p(), 100));
}

TEST_F(Banks, AliasCountIsTheLastWordOfTheImage)
{
    SetAliasCount(p(), 42);
    // The count is a big-endian word in the image's last two bytes. A file's 0x1200 + 42 reads as
    // 100, the table's size.
    EXPECT_EQ(p()[0xD1CF], 0);
    EXPECT_EQ(p()[0xD1D0], 42);
    EXPECT_EQ(AliasCount(p()), 42);
    p()[0xD1CF] = 0x12;
    EXPECT_EQ(AliasCount(p()), 100) << "a count from a file never exceeds the table";
}

TEST_F(Banks, ChannelNumberTexts)
{
    Sizes({4, 0, 6});
    struct Row {
        int index;
        bool bankOperation;
        const char* number;
        const char* reference;
    };
    // With bank operation the number is the 1-based bank and the position in it, padded to width
    // three. Index 4 is "3-  1" because bank 2 is the third bank. Without bank operation the
    // number is index + 1, yet the reference keeps the position in the bank: index 6 is bank 2's
    // third channel, hence "3CH".
    const Row rows[] = {
        {0, true, "1-  1", "1-1CH"},   {3, true, "1-  4", "1-4CH"},
        {4, true, "3-  1", "3-1CH"},   {9, true, "3-  6", "3-6CH"},
        {0, false, "1", "1CH"},        {6, false, "7", "3CH"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.index);
        EXPECT_EQ(ChannelNumberText(p(), r.index, r.bankOperation), r.number);
        EXPECT_EQ(ChannelReferenceText(p(), r.index, r.bankOperation, "CH"), r.reference);
    }
}

TEST(BankOperation, OnUnlessTheTreeSaysNone)
{
    MessageCapture capture;
    // The overlay's branch text decides: "None" turns bank operation off, and "Bank operation"
    // leaves it on.
    static const char* const none[] = {"#GI_Tree_Branch_Mch_BankOperation", "None", "#End_Of_Ovl"};
    static const char* const on[] = {"#GI_Tree_Branch_Mch_BankOperation", "Bank operation",
                                     "#End_Of_Ovl"};
    {
        ScopedLanguage language(none);
        EXPECT_FALSE(BankOperationEnabled());
    }
    {
        ScopedLanguage language(on);
        EXPECT_TRUE(BankOperationEnabled());
    }
}
