/*
 * Checks the bytes of the clone frames built by AppendRequest, AppendDataBlock and
 * AppendEndOfData, and the checksum from BlockChecksum, by comparing each built cmcBuff with
 * literal bytes. The numeric second argument adds that many FE bytes ahead of the two FE that open
 * the header: 3 gives five FE, 2 gives four, and the end-of-data frame, which takes no such
 * argument, has just two.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "clone/CloneFrame.h"

namespace {

using namespace clonelink;

std::vector<uint8_t> Bytes(const cmcBuff& buff)
{
    return {buff.Data(), buff.Data() + buff.Length()};
}

// Returns the characters in the half-open range [from, to), so a data block's hex text can be
// compared apart from its binary header and its trailing FD.
std::string Text(const cmcBuff& buff, int from, int to)
{
    return {reinterpret_cast<const char*>(buff.Data()) + from,
            reinterpret_cast<const char*>(buff.Data()) + to};
}

TEST(CloneFrame, RequestCarriesPreambleHeaderAndBothWordsHighByteFirst)
{
    cmcBuff out;
    AppendRequest(out, 3, ReadRequest, 0x1234, 0x0056);
    EXPECT_EQ(Bytes(out), (std::vector<uint8_t>{0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xEE, 0xEF, 0xE2,
                                                0x12, 0x34, 0x00, 0x56, 0xFD}));
}

TEST(CloneFrame, DataBlockTextAndChecksum)
{
    struct Case {
        const char* name;
        int address;
        std::vector<uint8_t> data;
        const char* text;
    };
    // Each text is address, count, data and checksum as upper-case hex; the checksum is 0x100
    // minus the low byte of the sum of the two address bytes, the count and the data, modulo 256.
    // For example, 0x01 + 0x20 + 0x02 + 0x12 + 0x34 = 0x69 gives 0x97, and 0xD1 + 0xC0 + 0x00 =
    // 0x191 gives 0x6F.
    const Case cases[] = {
        {"two bytes at 0x0120", 0x0120, {0x12, 0x34}, "012002123497"},
        {"sixteen zeros at 0", 0, std::vector<uint8_t>(16, 0),
         "000010" "0000000000000000" "0000000000000000" "F0"},
        {"sum already 0 mod 256 gives checksum 00", 0x7F00, {0x80}, "7F00018000"},
        {"no data", 0xD1C0, {}, "D1C0006F"},
        {"high digits upper case", 0xABCD, {0xEF}, "ABCD01EF98"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cmcBuff out;
        AppendDataBlock(out, 2, c.address, c.data.data(), static_cast<int>(c.data.size()));
        const std::vector<uint8_t> head{0xFE, 0xFE, 0xFE, 0xFE, 0xEE, 0xEF, 0xE4};
        ASSERT_GE(out.Length(), 8);
        EXPECT_EQ(std::vector<uint8_t>(out.Data(), out.Data() + 7), head);
        EXPECT_EQ(Text(out, 7, out.Length() - 1), c.text);
        EXPECT_EQ(out.Data()[out.Length() - 1], 0xFD);
    }
}

TEST(CloneFrame, ChecksumMakesTheDecodedBytesSumToZero)
{
    const uint8_t data[] = {0xFF, 0xFF, 0xFF, 0x01, 0x7E};
    const uint8_t sum = BlockChecksum(0xFFF0, data, 5);
    // The address enters the sum as its two bytes 0xFF and 0xF0, and the length enters as the
    // count 5.
    unsigned total = 0xFF + 0xF0 + 5 + sum;
    for (const uint8_t b : data)
        total += b;
    EXPECT_EQ(total % 256, 0u);
}

TEST(CloneFrame, EndOfDataWithAndWithoutCount)
{
    const std::vector<uint8_t> head{0xFE, 0xFE, 0xEE, 0xEF, 0xE5, 0x51, 0x75, 0x69, 0x62,
                                    0x20, 0x49, 0x6E, 0x63, 0x2E};
    cmcBuff plain;
    // Without the count flag the 7 is not sent; the frame is only the fixed bytes and FD.
    AppendEndOfData(plain, false, 7);
    std::vector<uint8_t> expected = head;
    expected.push_back(0xFD);
    EXPECT_EQ(Bytes(plain), expected);

    // 0x7D2 blocks: only the count mod 256 is sent.
    cmcBuff counted;
    AppendEndOfData(counted, true, 0x7D2);
    expected = head;
    expected.insert(expected.end(), {'D', '2', 0xFD});
    EXPECT_EQ(Bytes(counted), expected);
}

} // namespace
