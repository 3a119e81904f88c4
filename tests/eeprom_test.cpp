/*
 * Checks cmcEeprom, the byte image a document is held in. Resize always clears, and a size of zero
 * or less leaves no buffer and a null Data(). Single-byte access outside the image is a fatal stop
 * with a named message. Block reads and writes outside the image are silently refused and leave
 * both sides untouched. Assign copies size and bytes into an independent buffer, and Equals
 * compares the size first, then every byte.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "model/cmcEeprom.h"
#include "support/MessageCapture.h"

namespace {

// An empty image has a null Data(), so it returns an empty vector before forming a range from a
// null pointer.
std::vector<uint8_t> Content(const cmcEeprom& image)
{
    if (image.Size() == 0)
        return {};
    return {image.Data(), image.Data() + image.Size()};
}

// An image of the given size holding 1, 2, 3, ...
void FillCounting(cmcEeprom& image, int32_t size)
{
    image.Resize(size);
    // The values count up from 1 and wrap to 0 after 255 because the type is uint8_t, which
    // FillCounting's callers never reach.
    std::iota(image.Data(), image.Data() + size, uint8_t{1});
}

TEST(cmcEeprom, StartsEmpty)
{
    cmcEeprom image;
    EXPECT_EQ(image.Size(), 0);
    EXPECT_EQ(image.Data(), nullptr);
    EXPECT_FALSE(image.IsValidAddress(0));
    image.Fill(0xFF); // no buffer: nothing to do, nothing to crash
}

TEST(cmcEeprom, ResizeClearsAlsoWhenTheSizeStaysTheSame)
{
    cmcEeprom image;
    FillCounting(image, 8);
    // Resizing to the same size still zeroes the content; the next case shows the same when
    // growing.
    image.Resize(8);
    EXPECT_EQ(Content(image), std::vector<uint8_t>(8, 0));

    image.Fill(0x5A);
    image.Resize(cmcEeprom::ImageSize);
    EXPECT_EQ(Content(image), std::vector<uint8_t>(cmcEeprom::ImageSize, 0));
}

TEST(cmcEeprom, ResizeToZeroOrNegativeEmptiesTheImage)
{
    // INT32_MIN is included, so no size arithmetic may turn a negative size positive.
    for (int32_t size : {0, -1, std::numeric_limits<int32_t>::min()}) {
        SCOPED_TRACE(size);
        cmcEeprom image;
        FillCounting(image, 4);
        image.Resize(size);
        EXPECT_EQ(image.Size(), 0);
        EXPECT_EQ(image.Data(), nullptr);
    }
}

TEST(cmcEeprom, AddressesAreValidFromZeroToSizeMinusOne)
{
    cmcEeprom image;
    image.Resize(16);
    EXPECT_FALSE(image.IsValidAddress(-1));
    EXPECT_TRUE(image.IsValidAddress(0));
    EXPECT_TRUE(image.IsValidAddress(15));
    EXPECT_FALSE(image.IsValidAddress(16));
}

TEST(cmcEeprom, SingleBytesRoundTripAtBothEnds)
{
    cmcEeprom image;
    image.Resize(cmcEeprom::ImageSize);
    image.SetByte(0, 0x12);
    image.SetByte(cmcEeprom::ImageSize - 1, 0xFE);
    EXPECT_EQ(image.GetByte(0), 0x12);
    EXPECT_EQ(image.GetByte(cmcEeprom::ImageSize - 1), 0xFE);
}

TEST(cmcEeprom, SingleByteOutsideTheImageIsAFatalStop)
{
    struct Case {
        const char* name;
        int32_t size;
        int32_t offset;
    };
    const Case cases[] = {
        {"at size", 16, 16},
        {"negative", 16, -1},
        {"empty image", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageCapture capture;
        cmcEeprom image;
        image.Resize(c.size);
        // Each out-of-range access reports its fatal message, which the capture collects, and then
        // throws FatalStopped, so the test continues.
        EXPECT_THROW(image.SetByte(c.offset, 1), FatalStopped);
        EXPECT_THROW(image.GetByte(c.offset), FatalStopped);
        EXPECT_EQ(capture.fatals, (std::vector<std::string>{"Out of EEPROM image address (SetByte).",
                                                            "Out of EEPROM image address (GetByte)."}));
    }
}

// One block case: offset and length against a 16-byte image, and whether the block fits. A zero
// length counts as not fitting. A length of INT32_MAX from offset 1 would overflow an offset +
// length sum, so the fit check must not wrap.
struct BlockCase {
    const char* name;
    int32_t offset;
    int32_t length;
    bool fits;
};

// Against an image of 16 bytes.
const BlockCase blockCases[] = {
    {"whole image", 0, 16, true},
    {"last two bytes", 14, 2, true},
    {"one past the end", 14, 3, false},
    {"offset at size", 16, 1, false},
    {"negative offset", -1, 2, false},
    {"zero length", 4, 0, false},
    {"negative length", 4, -1, false},
    {"length that wraps round", 1, std::numeric_limits<int32_t>::max(), false},
};

TEST(cmcEeprom, WriteBlockCopiesOnlyBlocksThatFitWholly)
{
    const std::vector<uint8_t> source(64, 0xAB);
    for (const BlockCase& c : blockCases) {
        SCOPED_TRACE(c.name);
        cmcEeprom image;
        image.Resize(16);
        // The source has 64 bytes, so every length a refused case gives stays within the source.
        image.WriteBlock(c.offset, source.data(), c.length);

        std::vector<uint8_t> expected(16, 0);
        if (c.fits)
            std::fill_n(expected.begin() + c.offset, c.length, 0xAB);
        EXPECT_EQ(Content(image), expected);
    }
}

TEST(cmcEeprom, ReadBlockLeavesTheDestinationAloneWhenTheBlockDoesNotFit)
{
    cmcEeprom image;
    FillCounting(image, 16);
    for (const BlockCase& c : blockCases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> destination(64, 0xEE);
        // The destination is prefilled with 0xEE, so any byte written by a refused read would
        // show.
        image.ReadBlock(c.offset, destination.data(), c.length);

        std::vector<uint8_t> expected(64, 0xEE);
        if (c.fits)
            std::copy_n(image.Data() + c.offset, c.length, expected.begin());
        EXPECT_EQ(destination, expected);
    }
}

TEST(cmcEeprom, AssignCopiesSizeAndContent)
{
    cmcEeprom source;
    FillCounting(source, 40);
    cmcEeprom target;
    FillCounting(target, 7);

    target.Assign(source);
    EXPECT_EQ(Content(target), Content(source));
    EXPECT_TRUE(target.Equals(source));
    // The copy is independent of its source.
    target.SetByte(0, 0xFF);
    EXPECT_EQ(source.GetByte(0), 1);
}

TEST(cmcEeprom, AssignFromAnEmptyImageEmptiesThisOne)
{
    cmcEeprom empty;
    cmcEeprom target;
    FillCounting(target, 7);
    target.Assign(empty);
    EXPECT_EQ(target.Size(), 0);
    EXPECT_EQ(target.Data(), nullptr);
}

TEST(cmcEeprom, AssignToItselfKeepsTheContent)
{
    cmcEeprom image;
    FillCounting(image, 10);
    const std::vector<uint8_t> before = Content(image);
    // Assigning to itself must keep the bytes and not clear them before copying.
    image.Assign(image);
    EXPECT_EQ(Content(image), before);
}

TEST(cmcEeprom, EqualsComparesSizeThenEveryByte)
{
    cmcEeprom a;
    cmcEeprom b;
    EXPECT_TRUE(a.Equals(b)) << "two empty images";

    a.Resize(16);
    b.Resize(17);
    // Both images are all zeros, so only the sizes make them differ.
    EXPECT_FALSE(a.Equals(b)) << "sizes differ, zero content";
    EXPECT_TRUE(a.Differs(b));

    b.Resize(16);
    EXPECT_TRUE(a.Equals(b));
    b.SetByte(15, 1);
    EXPECT_FALSE(a.Equals(b)) << "last byte differs";
    EXPECT_TRUE(a.Differs(b));
}

} // namespace
