/*
 * Checks cmcTick against a ManualTime clock, where Start sets a duration and Remaining counts it
 * down in unsigned 32-bit ticks. An interval that crosses the wrap still counts right: started at
 * 0xFFFFFFF0 and read 32 ticks later, it leaves 68.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "base/cmcTick.h"
#include "support/ManualTime.h"

namespace {

TEST(cmcTick, RemainingCountsDownAndEndsTheInterval)
{
    struct Case {
        const char* name;
        std::uint32_t clockStart;
        std::uint32_t duration;
        std::uint32_t wait;
        std::uint32_t remaining;
    } cases[] = {
        {"partway", 1000, 100, 40, 60},
        {"just before the end", 1000, 100, 99, 1},
        {"at the end", 1000, 100, 100, 0},
        {"long past", 1000, 100, 5000, 0},
        {"zero duration", 1000, 0, 0, 0},
        {"started before the wrap, read after it", 0xFFFFFFF0u, 100, 32, 68},
        {"ending exactly at the wrap", 0xFFFFFF9Cu, 100, 100, 0},
        {"started at the last value", 0xFFFFFFFFu, 10, 1, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManualTime time(c.clockStart);
        cmcTick tick;
        tick.Start(c.duration);
        time.Advance(c.wait);
        EXPECT_EQ(tick.Remaining(), c.remaining);
    }
}

TEST(cmcTick, NeverStartedOrEndedReadsZero)
{
    ManualTime time(0xFFFFFFFEu);
    cmcTick tick;
    EXPECT_EQ(tick.Remaining(), 0u);

    // The clock starts at 0xFFFFFFFE, so this interval ends after the wrap.
    tick.Start(10);
    time.Advance(10);
    EXPECT_EQ(tick.Remaining(), 0u);
    // Once ended it stays ended, even when the clock later wraps back near the start value.
    time.Advance(0xFFFFFFFFu - 5);
    // The time since Start is now 10 + 0xFFFFFFFA, which wraps to 4. Plain subtraction would then
    // give 6, so the test shows that the end is kept.
    EXPECT_EQ(tick.Remaining(), 0u);

    tick.Start(30);
    time.Advance(12);
    EXPECT_EQ(tick.Remaining(), 18u);
}

TEST(cmcTick, BusyWaitEndsWhenEachReadingMovesTheClock)
{
    ManualTime time;
    time.AdvanceOnRead(1);
    cmcTick tick;
    tick.Start(20);
    int reads = 0;
    // With each reading moving the clock one tick, a 20-tick interval reads nonzero 19 times and
    // then ends, so the loop cannot spin forever.
    while (tick.Remaining() != 0)
        ++reads;
    EXPECT_EQ(reads, 19);
}

} // namespace
