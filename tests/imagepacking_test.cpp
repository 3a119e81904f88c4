// The radio's list pool: block order and addresses, header words, directory and signature of a
// packed image, the overflow rule, and unpacking, also of directories from untrusted sources.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <vector>

#include "model/ImagePacking.h"
#include "model/cmcEeprom.h"

namespace {

// Block id -> working table, record size and record count, as the memory map lists them.
struct BlockShape {
    // Offset of the block's working table in the image; it spans recordSize * count bytes, for
    // example 22 * 240 = 5280 bytes from 0x7F80 for block 2.
    int table;
    int recordSize;
    int count;
};

// Blocks 5 and 23 read the same table at 0x9420, and block 21's table at 0x0280 lies inside the
// radio region. Ids missing here (22, 39, 43) get their shapes in the tests.
const std::map<int, BlockShape> Shapes = {
    {2, {0x7F80, 22, 240}}, {3, {0xAC7E, 14, 240}}, {5, {0x9420, 32, 1}},
    {6, {0xB99E, 146, 1}},  {7, {0xBA30, 32, 1}},   {8, {0xBA50, 2, 16}},
    {9, {0xBA70, 128, 1}},  {10, {0xBAF0, 8, 8}},   {11, {0xBB30, 4, 40}},
    {12, {0x9440, 30, 17}}, {13, {0xBBD0, 18, 17}}, {14, {0xBD02, 21, 8}},
    {15, {0x963E, 4, 32}},  {16, {0xBDAA, 10, 32}}, {17, {0xBEEA, 18, 11}},
    {18, {0xBFB0, 8, 1}},   {19, {0xBFB8, 8, 2}},   {20, {0xBFC8, 10, 1}},
    {21, {0x0280, 60, 1}},  {23, {0x9420, 32, 1}},  {24, {0xC1B8, 16, 1}},
    {25, {0xC1A0, 24, 1}},  {26, {0xC052, 14, 1}},  {27, {0x96BE, 4, 32}},
    {28, {0xC060, 10, 32}}, {29, {0xBFD2, 16, 8}},  {30, {0xC1C8, 12, 24}},
    {31, {0xC2E8, 12, 24}}, {32, {0x973E, 8, 8}},   {33, {0xC408, 2, 8}},
    {34, {0xC418, 20, 32}}, {35, {0xC698, 20, 32}}, {36, {0xC918, 16, 1}},
    {37, {0xC928, 4, 1}},   {38, {0xC92C, 8, 41}},  {40, {0x977E, 4, 1}},
    {41, {0xCA74, 12, 1}},  {42, {0xCA80, 29, 5}},  {48, {0xCFC1, 36, 1}},
};
// Blocks whose size depends on the image: 39 (512 zeros), 22 (channels in the banks),
// 43 (aliases in use).

int Word(const uint8_t* p, int at)
{
    // Big-endian 16-bit read, the counterpart of PutWord.
    return p[at] << 8 | p[at + 1];
}

void PutWord(uint8_t* p, int at, int value)
{
    p[at] = static_cast<uint8_t>(value >> 8);
    p[at + 1] = static_cast<uint8_t>(value);
}

// The first four words of one directory entry; address is a pool address as stored, not rebased.
struct DirEntry {
    int id, recordSize, count, address;
};

// Entry count is at 0x0224 and the directory start at 0x0226. Entries are taken 10 bytes apart,
// the stride Pack writes to 0x0222, and only their first 8 bytes are read.
std::vector<DirEntry> Directory(const uint8_t* p)
{
    std::vector<DirEntry> entries;
    const int at = Word(p, 0x0226);
    for (int k = 0; k < Word(p, 0x0224); ++k) {
        const int e = at + 10 * k;
        entries.push_back({Word(p, e), Word(p, e + 2), Word(p, e + 4), Word(p, e + 6)});
    }
    return entries;
}

class Packing : public ::testing::Test {
protected:
    // Every test starts from a full-size image.
    Packing() { image.Resize(cmcEeprom::ImageSize); }

    // Random bytes everywhere, then the bank sizes and the alias count the test wants.
    void Randomize(int channelsInBank0, int aliases, unsigned seed = 1)
    {
        // A fixed seed gives the same bytes on each run, so failures reproduce; tests that want
        // other content pass another seed.
        std::mt19937 rng(seed);
        for (int i = 0; i < image.Size(); ++i)
            image.Data()[i] = static_cast<uint8_t>(rng());
        // The random bank-size words at 0xB9EE..0xB9FD are replaced: bank 0 gets channelsInBank0,
        // the others 0, so block 22's length is known.
        for (int b = 0; b < 8; ++b)
            PutWord(p(), 0xB9EE + 2 * b, b == 0 ? channelsInBank0 : 0);
        // The alias count sets how many 12-byte records block 43 holds.
        PutWord(p(), 0xD1CF, aliases);
    }

    uint8_t* p() { return image.Data(); }

    cmcEeprom image;
};

struct OrderCase {
    const char* label;
    int modelType;
    std::vector<int> ids;
};

// Block 39 comes first, and 43 then 48 come last in each order; the variants differ only in the
// blocks between.
const OrderCase OrderCases[] = {
    {"Lmr", 0, {39, 2, 5, 12, 15, 40, 3, 6, 7, 8, 9, 10, 11, 13, 14, 16, 17, 18, 19, 20, 41, 42, 43, 48}},
    {"Pmr", 1, {39, 2, 5, 12, 15, 40, 3, 6, 7, 8, 9, 10, 11, 13, 14, 16, 17, 18, 19, 20, 41, 42, 43, 48}},
    {"VeltPmr", 2, {39, 2, 5, 12, 15, 27, 32, 40, 3, 6, 7, 8, 9, 10, 11, 13, 14, 16, 17, 18, 19, 20,
                    28, 29, 26, 25, 24, 30, 31, 33, 41, 42, 43, 48}},
    {"RIva446", 3, {39, 2, 5, 12, 15, 40, 21, 22, 23, 3, 6, 7, 8, 9, 10, 11, 13, 14, 16, 17, 18, 19,
                    20, 34, 35, 36, 37, 38, 41, 42, 43, 48}},
    {"spare variant 5 packs as Lmr", 5,
     {39, 2, 5, 12, 15, 40, 3, 6, 7, 8, 9, 10, 11, 13, 14, 16, 17, 18, 19, 20, 41, 42, 43, 48}},
};

} // namespace

TEST_F(Packing, BlocksFollowEachOtherInModelOrder)
{
    for (const auto& c : OrderCases) {
        SCOPED_TRACE(c.label);
        // Re-randomized for each case, because Pack overwrote the radio region of the previous
        // one.
        Randomize(30, 7);
        // The expected block contents are taken from this copy, made before Pack ran.
        std::vector<uint8_t> source(p(), p() + image.Size());
        EXPECT_FALSE(Pack(image, c.modelType));

        const auto entries = Directory(p());
        ASSERT_EQ(entries.size(), c.ids.size());
        // The first block starts at the pool base that Pack writes to 0x0214.
        int address = 0x0300;
        for (std::size_t k = 0; k < entries.size(); ++k) {
            const DirEntry& e = entries[k];
            SCOPED_TRACE(testing::Message() << "block " << c.ids[k]);
            EXPECT_EQ(e.id, c.ids[k]);
            EXPECT_EQ(e.address, address);
            std::vector<uint8_t> expected;
            // Block 39 is one 512-byte zero record, so from 0x0300 it ends at 0x0500, where block
            // 2 is expected to start.
            if (e.id == 39) {
                expected.assign(512, 0);
                EXPECT_EQ(e.recordSize, 512);
                EXPECT_EQ(e.count, 1);
            } else {
                const auto it = Shapes.find(e.id);
                // An id without a shape gets an empty one. Worked: with 30 channels in bank 0,
                // block 22 is 30 records of 22 bytes from the channel table, and 7 aliases make
                // block 43 7 * 12 bytes from 0xCB11.
                BlockShape shape = it != Shapes.end() ? it->second : BlockShape{};
                if (e.id == 22)
                    shape = {0x7F80, 22, 30};
                if (e.id == 43)
                    shape = {0xCB11, 12, 7};
                EXPECT_EQ(e.recordSize, shape.recordSize);
                EXPECT_EQ(e.count, shape.count);
                expected.assign(source.begin() + shape.table,
                                source.begin() + shape.table + shape.recordSize * shape.count);
            }
            EXPECT_TRUE(std::equal(expected.begin(), expected.end(), p() + address)) << "content";
            if (e.id == 40) {
                // Block 40 is one 4-byte record, so address + 4 is where it ends.
                EXPECT_EQ(Word(p(), 0x0210), address + 4) << "end of the fixed blocks";
            }
            if (e.id == 2) {
                EXPECT_EQ(address, 0x0500);
            }
            if (e.id == 48) {
                // k is the trailer's index, so the used size is its address plus 8 plus 10 for
                // each entry before it.
                EXPECT_EQ(Word(p(), 0x0216), address + 8 + 10 * static_cast<int>(k)) << "used size";
            }
            // Blocks follow each other with no gaps.
            address += e.recordSize * e.count;
        }
        // 0x00 0x01 marks a directory as present; a different second byte stops all unpacking, as
        // NoDirectoryUnpacksNothing shows.
        EXPECT_EQ(p()[0x0220], 0x00);
        EXPECT_EQ(p()[0x0221], 0x01);
        EXPECT_EQ(Word(p(), 0x0222), 10);
        EXPECT_EQ(Word(p(), 0x0226), address) << "the directory follows the last block";
        EXPECT_EQ(Word(p(), 0x0214), 0x0300);
        // The directory is 10 bytes per entry; the signature follows it, and the pool-end word
        // points just past the signature.
        const int signature = address + 10 * static_cast<int>(entries.size());
        EXPECT_EQ(std::memcmp(p() + signature, "QUIB Inc", 8), 0);
        EXPECT_EQ(Word(p(), 0x0212), signature + 8);
        // 0x7F80 - 0x7D80 = 512, so this range covers the rest of the radio region and the first
        // 512 bytes of the working region.
        EXPECT_TRUE(std::all_of(p() + signature + 8, p() + 0x7F80, [](uint8_t b) { return b == 0; }))
            << "the rest of the radio region and the 512 bytes after it are zero";
    }
}

// The alias block's length is read from the gap to the trailer; with 0 aliases the trailer sits at
// the alias block's own address.
TEST_F(Packing, AliasBlockHoldsTheAliasesInUse)
{
    for (const int aliases : {0, 100}) {
        SCOPED_TRACE(aliases);
        Randomize(0, aliases);
        EXPECT_FALSE(Pack(image, 0));
        const auto entries = Directory(p());
        ASSERT_GE(entries.size(), 2u);
        const DirEntry& alias = entries[entries.size() - 2];
        const DirEntry& trailer = entries.back();
        EXPECT_EQ(alias.id, 43);
        EXPECT_EQ(alias.count, aliases);
        EXPECT_EQ(trailer.address - alias.address, 12 * aliases);
    }
}

// The working region is wiped with 0xEE first, so a table only matches if Unpack really wrote it.
TEST_F(Packing, PackThenUnpackRestoresEveryTable)
{
    for (const auto& c : OrderCases) {
        SCOPED_TRACE(c.label);
        Randomize(12, 33, 7);
        const std::vector<uint8_t> tables(p(), p() + image.Size());
        ASSERT_FALSE(Pack(image, c.modelType));
        // Wipe the working region, then unpack it from the pool alone.
        std::fill(p() + 0x7D80, p() + image.Size(), 0xEE);
        Unpack(image);
        for (const int id : c.ids) {
            SCOPED_TRACE(testing::Message() << "block " << id);
            const auto it = Shapes.find(id);
            // Block 43 is skipped here and checked separately below.
            if (id == 21 || id == 22 || id == 23 || id == 39 || it == Shapes.end())
                continue;  // radio-only blocks have no table of their own
            const BlockShape& s = it->second;
            const int length = s.recordSize * s.count;
            EXPECT_TRUE(std::equal(tables.begin() + s.table, tables.begin() + s.table + length,
                                   p() + s.table));
        }
        // 33 records of 12 bytes = 396 bytes come back; byte 0xCB11 + 396 still holds the wipe
        // value.
        EXPECT_TRUE(std::equal(tables.begin() + 0xCB11, tables.begin() + 0xCB11 + 12 * 33,
                               p() + 0xCB11));
        EXPECT_EQ(p()[0xCB11 + 12 * 33], 0xEE) << "alias slots not in use stay as they were";
        EXPECT_EQ(Word(p(), 0xD1CF), 33);
    }
}

namespace {

struct OverflowCase {
    const char* label;
    int channels;
    int aliases;
    // Id of the block found just before the trailer in the working directory.
    int lastId;        // the last block before the trailer
};

// RIva446 adds the channels in the banks a second time: with 240 of them the common blocks no
// longer fit; with none, 100 aliases still fit but the used size passes 15231.
const OverflowCase OverflowCases[] = {
    {"block 3 does not fit after 240 channels in the banks", 240, 0, 23},
    {"the used size exceeds the pool", 0, 100, 43},
};

} // namespace

// Sentinels at 0x0216 and 0x0220 show that an overflowing Pack writes neither the used size nor
// the directory header. The working directory at 0xCFE5 still lists the blocks that were placed.
TEST_F(Packing, OverflowStopsTheVariableBlocks)
{
    for (const auto& c : OverflowCases) {
        SCOPED_TRACE(c.label);
        Randomize(c.channels, c.aliases);
        PutWord(p(), 0x0216, 0x1234);
        p()[0x0220] = 0x5A;
        EXPECT_TRUE(Pack(image, 3));
        EXPECT_EQ(Word(p(), 0x0216), 0x1234) << "used size not written";
        EXPECT_EQ(p()[0x0220], 0x5A) << "no directory";

        // The blocks sit where the working directory says, the trailer right after the last.
        const uint8_t* work = p() + 0xCFE5;
        int k = 0;
        // Bounded search for the trailer id 48 among 10-byte entries.
        while (Word(work, 10 * k) != 48) {
            ASSERT_LT(k, 48);
            ++k;
        }
        EXPECT_EQ(Word(work, 10 * (k - 1)), c.lastId);
        const int trailer = Word(work, 10 * k + 6);
        // Worked: the trailer address is the last block's address + record size * count, read from
        // words 6, 2 and 4 of its entry.
        EXPECT_EQ(trailer, Word(work, 10 * (k - 1) + 6) +
                               Word(work, 10 * (k - 1) + 2) * Word(work, 10 * (k - 1) + 4));
        // The trailer holds the 36 bytes of its table at 0xCFC1, and zeros follow it up to 0x7D80.
        EXPECT_EQ(std::memcmp(p() + trailer, p() + 0xCFC1, 36), 0);
        EXPECT_TRUE(std::all_of(p() + trailer + 36, p() + 0x7D80, [](uint8_t b) { return b == 0; }));
    }
}

namespace {

// RIva446 with no aliases: the blocks end at 14059 + 22 n for n channels in the banks, and with
// 31 directory entries the used size is 14377 + 22 n (+ 12 per alias).
struct LimitCase {
    const char* label;
    int channels;
    int aliases;
    bool overflow;
    int lastId;  // the last block in the working directory
};

// Worked: 14377 + 22 * 38 = 15213 fits; 39 channels give 15235. 14377 + 22 * 5 + 12 * 62 = 15231
// fits exactly; 63 aliases give 15243. With 76 channels the blocks end at 14059 + 1672 = 15731;
// one alias ends at 15743, and two would reach 15755.
const LimitCase LimitCases[] = {
    {"38 channels in the banks fit", 38, 0, false, 48},
    {"a 39th channel passes the used size", 39, 0, true, 48},
    {"a used size of exactly 15231 fits", 5, 62, false, 48},
    {"one alias more passes it", 5, 63, true, 48},
    {"a block may end exactly at 15743", 76, 1, true, 43},
    {"a block that would end after 15743 is left out", 76, 2, true, 42},
};

} // namespace

TEST_F(Packing, PoolLimitsAreInclusive)
{
    for (const auto& c : LimitCases) {
        SCOPED_TRACE(c.label);
        Randomize(c.channels, c.aliases);
        EXPECT_EQ(Pack(image, 3), c.overflow);
        int k = 0;
        // Counts working-directory entries up to the first zero id, at most 49.
        while (k < 49 && Word(p() + 0xCFE5, 10 * k) != 0)
            ++k;
        ASSERT_GT(k, 0);
        EXPECT_EQ(Word(p() + 0xCFE5, 10 * (k - 1)), c.lastId);
        if (!c.overflow) {
            // The used size is only checked when Pack did not overflow, since an overflow leaves
            // it unwritten.
            EXPECT_EQ(Word(p(), 0x0216), 14377 + 22 * c.channels + 12 * c.aliases);
        }
    }
}

namespace {

// A directory written by hand: the given entries at offset 0x2000, stride apart.
void WriteDirectory(uint8_t* p, const std::vector<DirEntry>& entries, int base = 0x0300,
                    int stride = 10)
{
    // Writes the directory-present marker, the pool base, the stride, the entry count and a start
    // of 0x2000, then each entry's four words stride bytes apart.
    p[0x0220] = 0x00;
    p[0x0221] = 0x01;
    PutWord(p, 0x0214, base);
    PutWord(p, 0x0222, stride);
    PutWord(p, 0x0224, static_cast<int>(entries.size()));
    PutWord(p, 0x0226, 0x2000);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        uint8_t* e = p + 0x2000 + stride * k;
        PutWord(e, 0, entries[k].id);
        PutWord(e, 2, entries[k].recordSize);
        PutWord(e, 4, entries[k].count);
        PutWord(e, 6, entries[k].address);
    }
}

} // namespace

// The directory's 12-byte records are wider than the 8-byte bank-name slots: only the first 8
// bytes of each are copied. Worked: record 1, byte 0 comes from 0x1000 + 12 and holds 12.
TEST_F(Packing, RecordSizesOfTheDirectoryAreHonoured)
{
    for (int i = 0; i < 64; ++i)
        p()[0x1000 + i] = static_cast<uint8_t>(i);
    std::fill(p() + 0xBAF0, p() + 0xBB30, 0xEE);   // bank names: 8 x 8
    std::fill(p() + 0xBA50, p() + 0xBA70, 0xEE);   // user characters: 16 x 2
    // The user-character entry has 1-byte records at 0x1020, which hold 0x20 and 0x21.
    WriteDirectory(p(), {{10, 12, 3, 0x1000}, {8, 1, 2, 0x1020}});
    Unpack(image);
    // Bank names: 8 of each 12-byte record; slots 3-7 untouched.
    for (int r = 0; r < 3; ++r)
        for (int b = 0; b < 8; ++b)
            EXPECT_EQ(p()[0xBAF0 + 8 * r + b], 12 * r + b) << "record " << r << " byte " << b;
    EXPECT_EQ(p()[0xBAF0 + 24], 0xEE);
    // User characters: one byte of each 1-byte record; the second byte of each slot untouched.
    EXPECT_EQ(p()[0xBA50], 0x20);
    EXPECT_EQ(p()[0xBA51], 0xEE);
    EXPECT_EQ(p()[0xBA52], 0x21);
    EXPECT_EQ(p()[0xBA53], 0xEE);
}

// With stride 14 the second entry lies at 0x200E; the 0xEE bytes in between would be read as an
// entry if the stride were ignored.
TEST_F(Packing, DirectoryEntriesAreTheirStrideApart)
{
    std::fill(p() + 0x1000, p() + 0x1040, 0x11);
    std::fill(p() + 0x1040, p() + 0x1060, 0x22);
    std::fill(p() + 0x2000, p() + 0x2100, 0xEE);  // what lies between the entries
    WriteDirectory(p(), {{10, 8, 8, 0x1000}, {7, 32, 1, 0x1040}}, 0x0300, 14);
    Unpack(image);
    EXPECT_TRUE(std::all_of(p() + 0xBAF0, p() + 0xBB30, [](uint8_t b) { return b == 0x11; }));
    EXPECT_TRUE(std::all_of(p() + 0xBA30, p() + 0xBA50, [](uint8_t b) { return b == 0x22; }));
}

// Base 0x0400 maps address 0x1200 to 0x1200 - 0x0400 + 0x0300 = 0x1100, which holds 0x42.
TEST_F(Packing, BlockAddressesAreRelativeToThePoolBase)
{
    p()[0x1100] = 0x42;
    p()[0x1200] = 0x43;
    WriteDirectory(p(), {{7, 32, 1, 0x1200}}, 0x0400);
    Unpack(image);
    EXPECT_EQ(p()[0xBA30], 0x42) << "address - base + 0x0300";
    UnpackDefaults(image);
    EXPECT_EQ(p()[0xBA30], 0x43) << "the base is assumed to be 0x0300";
}

// Block 6 is 146 bytes; after a 100-byte copy, bytes 100..145 are zeroed instead of keeping 0xEE.
TEST_F(Packing, SettingsBlockIsClearedBeforeAShortCopy)
{
    std::fill(p() + 0xB99E, p() + 0xBA30, 0xEE);
    std::fill(p() + 0x1000, p() + 0x1100, 0x11);
    WriteDirectory(p(), {{6, 100, 1, 0x1000}});
    Unpack(image);
    EXPECT_EQ(p()[0xB99E + 99], 0x11);
    EXPECT_EQ(p()[0xB99E + 100], 0x00);
    EXPECT_EQ(p()[0xB99E + 145], 0x00);
}

// 150 records are capped at 100 alias slots, and the count word follows what was copied.
TEST_F(Packing, AliasCountComesFromTheRecordsCopied)
{
    WriteDirectory(p(), {{43, 12, 150, 0x1000}});
    Unpack(image);
    EXPECT_EQ(Word(p(), 0xD1CF), 100);
    WriteDirectory(p(), {{43, 12, 7, 0x1000}});
    Unpack(image);
    EXPECT_EQ(Word(p(), 0xD1CF), 7);
}

namespace {

struct BadDirectoryCase {
    const char* label;
    std::function<void(uint8_t*)> spoil;
};

// Each spoils one thing of a directory holding the bank names (id 10) and the comment block
// (id 7); the spoilt entry is skipped, the other one still unpacks.
const BadDirectoryCase BadDirectoryCases[] = {
    {"bank names beyond the radio region",
     [](uint8_t* p) { PutWord(p, 0x2000 + 6, 0x7D80 - 63); }},
    {"bank names before the pool base",
     [](uint8_t* p) {
         // The base 0xF000 puts the bank names' address 0x1000 before the pool.
         PutWord(p, 0x0214, 0xF000);
         // Worked: 0xF000 + 0x1040 - 0x0300 - 0xF000 + 0x0300 = 0x1040, so the comment block is
         // still read from 0x1040.
         PutWord(p, 0x2000 + 10 + 6, 0xF000 + 0x1040 - 0x300);  // the comment block stays put
     }},
    {"records spread past the radio region", [](uint8_t* p) {
         // 8 records of 0xFFFF bytes reach far past 0x7D80.
         PutWord(p, 0x2000 + 2, 0xFFFF);
         PutWord(p, 0x2000 + 4, 8);
     }},
};

} // namespace

TEST_F(Packing, EntriesOutsideTheRadioRegionAreSkipped)
{
    for (const auto& c : BadDirectoryCases) {
        SCOPED_TRACE(c.label);
        // Zeroed for each case, so nothing unpacked by the previous case remains.
        image.Fill(0);
        std::fill(p() + 0x1000, p() + 0x1040, 0x11);
        std::fill(p() + 0x1040, p() + 0x1060, 0x22);
        WriteDirectory(p(), {{10, 8, 8, 0x1000}, {7, 32, 1, 0x1040}});
        std::fill(p() + 0xBAF0, p() + 0xBB30, 0xEE);
        c.spoil(p());
        Unpack(image);
        EXPECT_TRUE(std::all_of(p() + 0xBAF0, p() + 0xBB30, [](uint8_t b) { return b == 0xEE; }));
        EXPECT_EQ(p()[0xBA30], 0x22);
    }
}

TEST_F(Packing, DirectoryOutsideTheRadioRegionEndsTheCopy)
{
    std::fill(p() + 0x1040, p() + 0x1060, 0x22);
    WriteDirectory(p(), {{7, 32, 1, 0x1040}});
    // The entry's 8 bytes would end past 0x7D80, so nothing is copied; restoring 0x2000 shows the
    // same entry otherwise unpacks.
    PutWord(p(), 0x0226, 0x7D80 - 5);  // the entry would be read across the region's end
    Unpack(image);
    EXPECT_EQ(p()[0xBA30], 0x00);
    PutWord(p(), 0x0226, 0x2000);
    Unpack(image);
    EXPECT_EQ(p()[0xBA30], 0x22);
}

TEST_F(Packing, NoDirectoryUnpacksNothing)
{
    WriteDirectory(p(), {{7, 32, 1, 0x1040}});
    p()[0x1040] = 0x33;
    // A marker byte of 2 makes both Unpack and UnpackDefaults copy nothing.
    p()[0x0221] = 0x02;
    Unpack(image);
    UnpackDefaults(image);
    EXPECT_EQ(p()[0xBA30], 0x00);
}

TEST_F(Packing, DefaultsFillEverySlot)
{
    Randomize(0, 30, 3);
    ASSERT_FALSE(Pack(image, 0));
    const std::vector<uint8_t> packed(p(), p() + image.Size());
    // The wipe leaves only bytes that UnpackDefaults writes matching the packed pool.
    std::fill(p() + 0x7D80, p() + image.Size(), 0xEE);
    UnpackDefaults(image);

    const auto entries = Directory(p());
    int aliasBlock = 0;
    for (const auto& e : entries)
        if (e.id == 43)
            aliasBlock = e.address;
    // Blocks start at 0x0300, so 0 means block 43 was not found.
    ASSERT_NE(aliasBlock, 0);
    // All 100 alias slots come from the pool, also beyond the 30 that were packed.
    EXPECT_TRUE(std::equal(packed.begin() + aliasBlock, packed.begin() + aliasBlock + 1200,
                           p() + 0xCB11));
    EXPECT_EQ(Word(p(), 0xD1CF), 0);
    // Channels 0-159 from the pool, 160-239 copies of channel 0 without frequencies.
    EXPECT_TRUE(std::equal(packed.begin() + 0x0500, packed.begin() + 0x0500 + 22 * 160, p() + 0x7F80));
    for (int slot = 160; slot < 240; ++slot) {
        const uint8_t* record = p() + 0x7F80 + 22 * slot;
        EXPECT_TRUE(std::all_of(record, record + 8, [](uint8_t b) { return b == 0; }));
        EXPECT_TRUE(std::equal(record + 8, record + 22, p() + 0x7F80 + 8)) << "slot " << slot;
    }
}
