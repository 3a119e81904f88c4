#include <gtest/gtest.h>

#include <string>

#include "overlay/cmcHash.h"
#include "support/MessageCapture.h"

namespace {

struct BucketCase {
    const char* label;
    std::string name;
    std::uint32_t size;
    std::uint32_t bucket;
};

// "abc" in 1031 buckets: 612, 1837, then 4030 once the step has halved to 257 before the c.
// "aaa" in 5 buckets needs the step set back to 2 when halving reaches 0 (4 without that).
// "\xFF" counts as -1: 515 - 1 (770 if the byte were unsigned).
const BucketCase BucketCases[] = {
    {"abc in 1031", "abc", 1031, 937},
    {"abc in 101", "abc", 101, 99},
    {"step back to half after reaching zero", "aaa", 5, 1},
    {"high byte is negative", "\xFF", 1031, 514},
    {"empty name", "", 1031, 0},
};

} // namespace

TEST(HashBucket, MatchesWorkedExamples)
{
    for (const auto& c : BucketCases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(HashBucket(c.name, c.size), c.bucket);
    }
}

TEST(cmcHash, SizeZeroMeans1031)
{
    EXPECT_EQ(cmcHash(0).Size(), 1031u);
    EXPECT_EQ(cmcHash(101).Size(), 101u);
}

TEST(cmcHash, FindsEveryNameOfOneChainExactly)
{
    cmcHash table(1); // one bucket: every name shares the chain
    table.Add("a", 1);
    table.Add("ab", 2);
    table.Add("b", -3);
    ASSERT_NE(table.Find("a"), nullptr);
    EXPECT_EQ(table.Find("a")->value, 1);
    EXPECT_EQ(table.Find("ab")->value, 2);
    EXPECT_EQ(table.Find("b")->value, -3);
    EXPECT_EQ(table.Find("A"), nullptr);
    EXPECT_EQ(table.Find("abc"), nullptr);
    EXPECT_EQ(table.Find(""), nullptr);
}

TEST(cmcHash, SecondInsertionIsFatalAndInsertsNothing)
{
    MessageCapture capture;
    cmcHash table(101);
    table.Add("clRed", 0xFF);
    EXPECT_THROW(table.Add("clRed", 7), FatalStopped);
    ASSERT_EQ(capture.fatals.size(), 1u);
    EXPECT_EQ(capture.fatals[0], "Overlapped Hash table.");
    EXPECT_EQ(table.Find("clRed")->value, 0xFF);
}

TEST(cmcHash2, HoldsRecordsItDoesNotOwn)
{
    MessageCapture capture;
    int first = 1, second = 2;
    {
        cmcHash2<int> table;
        EXPECT_EQ(table.Size(), 1031u);
        table.Add("Sheet#3", &first);
        table.Add("Sheet#4", &second);
        EXPECT_EQ(table.Find("Sheet#3")->value, &first);
        EXPECT_EQ(table.Find("Sheet#4")->value, &second);
        EXPECT_THROW(table.Add("Sheet#3", &second), FatalStopped);
        EXPECT_EQ(capture.fatals.at(0), "Overlapped Hash2 table.");
    }
    // The records outlive the table untouched.
    EXPECT_EQ(first + second, 3);
}
