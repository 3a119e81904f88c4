/*
 * Checks the bitmap of received addresses and the coverage verdict built on it. MarkReceived sets
 * one bit per address: address a goes to bit a%8 of byte a/8. It grows the map only as far as the
 * highest bit it sets. CheckCoverage compares that map with an inclusive address range list and an
 * image size, giving 0 when every listed address and nothing else arrived, 8 when something is
 * missing and 9 when something extra arrived. The range-list helpers count inclusive pairs and
 * decide whether a list fits an image.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "clone/CloneCoverage.h"
#include "model/AddressRange.h"

namespace {

// A received run: its first address and how many consecutive addresses it covers.
struct Block {
    int address;
    int count;
};

TEST(CloneCoverage, ReceivedMapBitsAndGrowth)
{
    cmcBuff map;
    MarkReceived(map, 9, 3); // bits 1, 2, 3 of byte 1
    // Address 11 is the highest bit set, so two bytes are enough and nothing is padded beyond it.
    ASSERT_EQ(map.Length(), 2);
    EXPECT_EQ(map.Data()[0], 0x00);
    EXPECT_EQ(map.Data()[1], 0x0E);
    MarkReceived(map, 0, 1);
    // A count of zero sets nothing and neither grows nor shrinks the map.
    MarkReceived(map, 0, 0);
    EXPECT_EQ(map.Length(), 2);
    EXPECT_EQ(map.Data()[0], 0x01);
    MarkReceived(map, 31, 1);
    // Address 31 sits at bit 7 of byte 3, so the map grows to four bytes and the skipped byte 2
    // stays zero.
    ASSERT_EQ(map.Length(), 4);
    EXPECT_EQ(map.Data()[2], 0x00);
    EXPECT_EQ(map.Data()[3], 0x80);
}

TEST(CloneCoverage, RunsSetExactlyTheirBitsInPartAndWholeBytes)
{
    struct Case {
        const char* name;
        Block block;
        std::vector<uint8_t> map;
    };
    // Example {5, 20}: addresses 5 to 24 give bits 5-7 of byte 0 (0xE0), bytes 1 and 2 whole, and
    // bit 0 of byte 3 for address 24.
    const Case cases[] = {
        {"inside one byte", {3, 3}, {0x38}},
        {"a whole byte", {8, 8}, {0x00, 0xFF}},
        {"part, whole and part bytes", {5, 20}, {0xE0, 0xFF, 0xFF, 0x01}},
        {"from a byte start to a byte middle", {16, 12}, {0x00, 0x00, 0xFF, 0x0F}},
        {"from a byte middle to a byte end", {4, 12}, {0xF0, 0xFF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cmcBuff map;
        MarkReceived(map, c.block.address, c.block.count);
        EXPECT_EQ(std::vector<uint8_t>(map.Data(), map.Data() + map.Length()), c.map);
    }
}

TEST(CloneCoverage, AMissingOrExtraAddressCountsWhereverItLiesInTheMap)
{
    // 0x85 addresses: two whole groups of 64 and a tail of five.
    constexpr int ImageSize = 0x85;
    const AddressRange whole[] = {{0x00, ImageSize - 1}};
    const AddressRange firstGroups[] = {{0x00, 0x7F}};
    struct Case {
        const char* name;
        AddressRanges list;
        std::vector<Block> blocks;
        int code;
    };
    // In the second-group case the first run ends at 0x46 and the second starts at 0x48, so only
    // 0x47 is missing. In the tail case the run reaches 0x80, one past the listed 0x7F.
    const Case cases[] = {
        {"all", whole, {{0x00, ImageSize}}, 0},
        {"last address missing", whole, {{0x00, ImageSize - 1}}, 8},
        {"an address of the second group missing", whole, {{0x00, 0x47}, {0x48, ImageSize - 0x48}}, 8},
        {"an address in the tail not asked for", firstGroups, {{0x00, 0x81}}, 9},
        {"an address past the image", whole, {{0x00, ImageSize + 1}}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cmcBuff received;
        for (const Block& b : c.blocks)
            MarkReceived(received, b.address, b.count);
        EXPECT_EQ(CheckCoverage(received, c.list, ImageSize), c.code);
    }
}

TEST(CloneCoverage, CheckAgainstTheRangeList)
{
    const AddressRange twoPairs[] = {{0x10, 0x2F}, {0x40, 0x45}};
    // The checks below use an image size of 0x80, so address 0x80 can never be received and that
    // pair never completes.
    const AddressRange beyondImage[] = {{0x00, 0x0F}, {0x60, 0x80}};
    const AddressRange negative[] = {{-16, 0x0F}};
    struct Case {
        const char* name;
        std::optional<AddressRanges> list;
        std::vector<Block> blocks;
        int code;
    };
    // In "more wins over missing" half the first pair is absent, yet the run at 0x50, which no
    // pair names, makes the verdict 9. With no list at all the verdict is 8 although data arrived,
    // while an empty list with nothing received is 0.
    const Case cases[] = {
        {"exact", twoPairs, {{0x10, 16}, {0x20, 16}, {0x40, 6}}, 0},
        {"out of order and overlapping", twoPairs, {{0x40, 6}, {0x20, 16}, {0x10, 16}, {0x18, 8}},
         0},
        {"one address missing", twoPairs, {{0x10, 16}, {0x20, 16}, {0x40, 5}}, 8},
        {"one address more", twoPairs, {{0x10, 16}, {0x20, 16}, {0x40, 7}}, 9},
        {"more wins over missing", twoPairs, {{0x10, 8}, {0x50, 2}}, 9},
        {"no list", std::nullopt, {{0x10, 16}}, 8},
        {"empty list, nothing received", AddressRanges{}, {}, 0},
        {"pair beyond the image never completes", beyondImage, {{0x00, 16}, {0x60, 32}}, 8},
        {"negative first address never completes", negative, {{0x00, 16}}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cmcBuff received;
        for (const Block& b : c.blocks)
            MarkReceived(received, b.address, b.count);
        EXPECT_EQ(CheckCoverage(received, c.list, 0x80), c.code);
    }
}

TEST(AddressRange, CountsAndBounds)
{
    const AddressRange list[] = {{0x200, 0x2FF}, {0x7D00, 0x7D7F}};
    // Pairs are inclusive: 0x200-0x2FF holds 0x100 addresses and 0x7D00-0x7D7F holds 0x80.
    EXPECT_EQ(RangeListByteCount(list), 0x100 + 0x80);
    EXPECT_EQ(RangeListByteCount({}), 0);
    // The second argument is the image size: the last address 0x7D7F fits a size of 0x7D80 but not
    // a size of 0x7D7F.
    EXPECT_TRUE(RangeListInside(list, 0x7D80));
    EXPECT_FALSE(RangeListInside(list, 0x7D7F));
    const AddressRange negative[] = {{-1, 3}};
    EXPECT_FALSE(RangeListInside(negative, 0x7D80));
    const AddressRange reversed[] = {{0x200, 0x2FF}, {0x310, 0x30F}};
    EXPECT_FALSE(RangeListInside(reversed, 0x7D80)) << "a pair that ends before it starts is no pair";
}

} // namespace
