/*
 * Tests of cmcBuff, a byte buffer whose Length can be smaller than the Capacity of the block it
 * owns. They check how the buffer starts, how it grows and how much spare room it keeps, how
 * PopFront eats bytes from the front and when it moves the rest down, and that At stops on bad
 * indexes. They also cover appending or assigning the buffer's own bytes, copying, and zero or
 * negative counts. Content and Pattern build the byte lists the checks compare against.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/cmcBuff.h"
#include "support/MessageCapture.h"

namespace {

// Copies only the first Length bytes, so bytes sitting in the spare capacity never show up in a
// comparison.
std::vector<uint8_t> Content(const cmcBuff& buff)
{
    return {buff.Data(), buff.Data() + buff.Length()};
}

// Byte i is i % 251, so a byte's expected value can be worked out from its position alone; the
// PopFront and At checks below do exactly that.
cmcBuff Pattern(int length)
{
    cmcBuff buff;
    for (int i = 0; i < length; ++i)
        buff.AppendByte(static_cast<uint8_t>(i % 251));
    return buff;
}

TEST(cmcBuff, StartsEmptyWithOneByteBlock)
{
    cmcBuff buff;
    EXPECT_EQ(buff.Length(), 0);
    // Even an empty buffer owns a one-byte block, so Data is never null.
    EXPECT_EQ(buff.Capacity(), 1);
    EXPECT_NE(buff.Data(), nullptr);
}

TEST(cmcBuff, NewBlockIsFilledButGrowingWithinCapacityKeepsOldBytes)
{
    cmcBuff buff;
    buff.SetLength(10);
    // A newly allocated block comes back filled with zeros.
    EXPECT_EQ(Content(buff), std::vector<uint8_t>(10, 0));

    for (int i = 0; i < 10; ++i)
        *buff.At(i) = static_cast<uint8_t>(0xA0 + i);
    // Shrinking and then growing again inside the same capacity keeps the old bytes as they were;
    // they are not refilled.
    buff.SetLength(2);
    buff.SetLength(10);
    EXPECT_EQ(Content(buff), (std::vector<uint8_t>{0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6,
                                                   0xA7, 0xA8, 0xA9}));
}

TEST(cmcBuff, GrowthReservesAQuarterOfTheOldLength)
{
    cmcBuff buff = Pattern(0);
    // Setting a length on a new block gives a block of exactly that size, with no spare room.
    buff.SetLength(100);
    ASSERT_EQ(buff.Capacity(), 100);

    buff.AppendByte(1);
    // Worked number: growing from length 100 to 101 adds a quarter of the old length, 100 / 4 =
    // 25, so the capacity becomes 101 + 25 = 126.
    EXPECT_EQ(buff.Capacity(), 126);
    EXPECT_EQ(buff.Length(), 101);
    // The reserve takes the next 25 single-byte appends without a new block.
    const uint8_t* block = buff.Data();
    // The 25 appends fill positions 101 to 125, which brings the length to exactly the capacity of
    // 126.
    buff.AppendFill(7, 25);
    EXPECT_EQ(buff.Data(), block);
    buff.AppendByte(8);
    EXPECT_NE(buff.Data(), block);
    // The next growth starts at length 127 and adds 126 / 4 = 31, giving 158; the bytes already
    // written survive the move to the new block.
    EXPECT_EQ(buff.Capacity(), 126 + 1 + 126 / 4);
    EXPECT_EQ(*buff.At(100), 1);
    EXPECT_EQ(*buff.At(125), 7);
    EXPECT_EQ(*buff.At(126), 8);
}

TEST(cmcBuff, NegativeLengthEmpties)
{
    cmcBuff buff = Pattern(5);
    // SetLength returns the length it ends up with; a negative request becomes 0.
    EXPECT_EQ(buff.SetLength(-3), 0);
    EXPECT_EQ(buff.Length(), 0);
}

TEST(cmcBuff, PopFrontOnEmptyReturnsMinusOneAndChangesNothing)
{
    cmcBuff buff;
    const uint8_t* data = buff.Data();
    // -1 can never be a byte value (those are 0 to 255), so it tells the caller the buffer was
    // empty.
    EXPECT_EQ(buff.PopFront(), -1);
    EXPECT_EQ(buff.Length(), 0);
    EXPECT_EQ(buff.Capacity(), 1);
    EXPECT_EQ(buff.Data(), data);
}

TEST(cmcBuff, PopFrontCompactsOnceWhenTheConsumedPrefixPasses4096)
{
    cmcBuff buff = Pattern(6000);
    std::vector<int> movedAt;
    for (int pop = 1; pop <= 5000; ++pop) {
        const uint8_t* next = buff.Data() + 1;
        ASSERT_EQ(buff.PopFront(), (pop - 1) % 251) << "pop " << pop;
        // A Data pointer other than the old one plus one means the remaining bytes were moved to a
        // new block, and that block is exactly as big as the content.
        if (buff.Data() != next) {
            movedAt.push_back(pop);
            EXPECT_EQ(buff.Capacity(), buff.Length());
        }
    }
    // The only move happens at pop 4097, when the consumed prefix first goes past 4096 bytes.
    EXPECT_EQ(movedAt, std::vector<int>{4097});
    ASSERT_EQ(buff.Length(), 1000);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(*buff.At(i), (5000 + i) % 251) << "byte " << i;
}

TEST(cmcBuff, CompactKeepsContentInAnExactBlock)
{
    cmcBuff buff = Pattern(300);
    for (int i = 0; i < 100; ++i)
        buff.PopFront();
    const std::vector<uint8_t> before = Content(buff);
    // Compact moves the 200 unread bytes into a block of exactly 200.
    buff.Compact();
    EXPECT_EQ(Content(buff), before);
    EXPECT_EQ(buff.Capacity(), 200);

    buff.SetLength(0);
    // Compacting an empty buffer goes back to the one-byte block it started with.
    buff.Compact();
    EXPECT_EQ(buff.Capacity(), 1);
}

TEST(cmcBuff, AtOutsideTheContentIsFatal)
{
    const struct {
        const char* name;
        int length;
        int index;
    } cases[] = {
        {"empty", 0, 0},
        {"at length", 4, 4},
        {"negative", 4, -1},
        {"inside capacity past length", 4, 5},
    };
    // At checks the index against Length, not Capacity: index 5 fails even though the block has
    // room for 8 bytes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so each case must report exactly one fatal message.
        MessageCapture capture;
        cmcBuff buff = Pattern(8);
        buff.SetLength(c.length);
        EXPECT_THROW(buff.At(c.index), FatalStopped);
        ASSERT_EQ(capture.fatals.size(), 1u);
        EXPECT_EQ(capture.fatals[0], "Out of cmcBuff element !");
    }
}

TEST(cmcBuff, AppendAndAssignOfItsOwnBytes)
{
    cmcBuff buff = Pattern(5);
    buff.Append(buff); // grows, so the source block is freed during the copy
    EXPECT_EQ(Content(buff), (std::vector<uint8_t>{0, 1, 2, 3, 4, 0, 1, 2, 3, 4}));

    // At(6) points into the buffer's own bytes 0,1,2,3,4,0,1,2,3,4, so the 3 bytes copied are 1,
    // 2, 3.
    buff.Assign(buff.At(6), 3);
    EXPECT_EQ(Content(buff), (std::vector<uint8_t>{1, 2, 3}));

    // Assigning the buffer to itself leaves its content unchanged.
    buff.Assign(buff);
    EXPECT_EQ(Content(buff), (std::vector<uint8_t>{1, 2, 3}));
}

TEST(cmcBuff, CopiesAreIndependent)
{
    cmcBuff original = Pattern(4);
    // Writing to the copy and appending to the assigned buffer leave the original untouched, so
    // each one owns its own block.
    cmcBuff copy(original);
    *copy.At(0) = 99;
    cmcBuff assigned;
    assigned = original;
    assigned.AppendByte(5);
    EXPECT_EQ(Content(original), (std::vector<uint8_t>{0, 1, 2, 3}));
    EXPECT_EQ(Content(copy), (std::vector<uint8_t>{99, 1, 2, 3}));
    EXPECT_EQ(Content(assigned), (std::vector<uint8_t>{0, 1, 2, 3, 5}));
}

TEST(cmcBuff, AppendFillAndNonPositiveCounts)
{
    cmcBuff buff;
    buff.AppendFill(0xEE, 3);
    // A count of zero or less appends nothing.
    buff.AppendFill(0x11, 0);
    buff.AppendFill(0x11, -2);
    buff.Append("\xFD", 1);
    // A length of 0 copies none of the source bytes.
    buff.Append("xyz", 0);
    EXPECT_EQ(Content(buff), (std::vector<uint8_t>{0xEE, 0xEE, 0xEE, 0xFD}));
    buff.Assign("ab", 0);
    EXPECT_EQ(buff.Length(), 0);
}

} // namespace
