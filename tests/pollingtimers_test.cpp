// The timers of the tool's own loop: what falls due fires once per pass, most overdue first; a
// tick may destroy its own timer; stopped timers stay quiet. Its watches call when their handle
// has input, and a watch that leaves its bytes unread does not make the loop spin.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <unistd.h>

#include "base/MillisecondClock.h"
#include "base/PollingTimers.h"

namespace {

// Installs itself as the clock the timers read and restores the previous one when destroyed. Each
// test declares it before its PollingTimers, so the clock outlives them.
class SetClock final : public MillisecondClock {
public:
    SetClock() : previous_(SetMillisecondClock(this)) {}
    ~SetClock() override { SetMillisecondClock(previous_); }
    std::uint32_t Now() override { return now; }
    // 0xFFFFFFF0 + 30 wraps to 14, so the due checks in the first test cross the wrap.
    std::uint32_t now = 0xFFFFFFF0; // wraps during the test

private:
    MillisecondClock* previous_;
};

// Logs its letter on each tick. With dropOnTick set, OnTimer destroys its own PeriodicTimer from
// inside the call.
struct Probe final : TimerClient {
    Probe(PollingTimers& timers, std::string& log, char name) : log(log), name(name), timer(timers.CreateTimer(*this)) {}
    void OnTimer() override
    {
        log += name;
        if (dropOnTick)
            timer.reset();
    }
    std::string& log;
    char name;
    bool dropOnTick = false;
    // Each probe is declared after the PollingTimers, so the probe and its timer are destroyed
    // before the timers object.
    std::unique_ptr<PeriodicTimer> timer;
};

TEST(PollingTimers, DueTimersFireOncePerPassMostOverdueFirst)
{
    SetClock clock;
    PollingTimers timers;
    std::string log;
    Probe slow(timers, log, 's');
    Probe fast(timers, log, 'f');
    Probe stopped(timers, log, 'x');
    slow.timer->Start(25);
    fast.timer->Start(10);
    stopped.timer->Start(5);
    // Started and then stopped, so 'x' never appears in the log.
    stopped.timer->Stop();

    clock.now += 9;
    timers.FireDue();
    EXPECT_EQ(log, "");
    clock.now += 21; // 30 ms: fast is 20 ms overdue, slow 5 ms
    timers.FireDue();
    EXPECT_EQ(log, "fs");
    // fast, rearmed at 30, is due at 40, while slow, rearmed at 30, waits until 55.
    clock.now += 10;
    timers.FireDue();
    EXPECT_EQ(log, "fsf") << "rearmed from the pass that fired it";
}

TEST(PollingTimers, ATickMayDestroyItsTimer)
{
    SetClock clock;
    PollingTimers timers;
    std::string log;
    Probe once(timers, log, 'o');
    Probe other(timers, log, 'p');
    once.dropOnTick = true;
    once.timer->Start(1);
    other.timer->Start(1);
    clock.now += 5;
    // Both are due. 'o' fires and drops its timer in the same pass that still fires 'p', and the
    // next pass has only 'p'.
    timers.FireDue();
    clock.now += 5;
    timers.FireDue();
    EXPECT_EQ(log, "opp");
    EXPECT_EQ(once.timer, nullptr);
}

TEST(PollingTimers, RunWhileGivesUpAtItsLimit)
{
    PollingTimers timers; // on the system clock
    std::string log;
    Probe tick(timers, log, 't');
    tick.timer->Start(1);
    // The condition never turns false, so the call returns false once the limit of 20 passes,
    // after firing ticks in the meantime.
    EXPECT_FALSE(timers.RunWhile([] { return true; }, 20));
    EXPECT_FALSE(log.empty());
    int calls = 0;
    // The condition fails on its third check, so RunWhile returns true.
    EXPECT_TRUE(timers.RunWhile([&] { return ++calls < 3; }, 10000));
}

// Both ends are -1 if pipe fails. Put and Take each move one byte and expect the call to manage
// exactly one.
class Pipe {
public:
    Pipe()
    {
        if (::pipe(ends_) != 0)
            ends_[0] = ends_[1] = -1;
    }
    ~Pipe()
    {
        ::close(ends_[0]);
        ::close(ends_[1]);
    }
    int Reader() const { return ends_[0]; }
    void Put(char byte) { EXPECT_EQ(::write(ends_[1], &byte, 1), 1); }
    char Take()
    {
        char byte = 0;
        EXPECT_EQ(::read(ends_[0], &byte, 1), 1);
        return byte;
    }

private:
    int ends_[2];
};

TEST(PollingTimers, AWatchCallsWhenItsHandleHasInputAndMayDropItself)
{
    PollingTimers timers; // on the system clock
    Pipe pipe;
    std::string taken;
    // The callback resets the unique_ptr that owns this very watch, from inside its own call, once
    // two bytes are taken.
    std::unique_ptr<InputWatch> watch = timers.WatchInput(pipe.Reader(), [&] {
        taken += pipe.Take();
        if (taken.size() == 2)
            watch.reset();
    });
    ASSERT_NE(watch, nullptr);
    pipe.Put('a');
    EXPECT_TRUE(timers.RunWhile([&] { return taken.empty(); }, 10000)) << "no timer runs: only the watch ends the wait";
    EXPECT_EQ(taken, "a");
    pipe.Put('b');
    pipe.Put('c');
    std::string log;
    Probe tick(timers, log, 't');
    // The 1 ms timer gives RunWhile ticks to count. Twenty ticks pass while 'c' stays unread after
    // the watch is gone.
    tick.timer->Start(1);
    timers.RunWhile([&] { return log.size() < 20; }, 10000);
    EXPECT_EQ(taken, "ab") << "the watch that dropped itself calls no more";
    EXPECT_EQ(watch, nullptr);
}

TEST(PollingTimers, AWatchThatLeavesItsBytesUnreadRestsUntilTheNextTimer)
{
    PollingTimers timers;
    Pipe pipe;
    int calls = 0;
    const std::unique_ptr<InputWatch> watch = timers.WatchInput(pipe.Reader(), [&] { ++calls; });
    pipe.Put('x');
    std::string log;
    Probe tick(timers, log, 't');
    tick.timer->Start(5);
    timers.RunWhile([&] { return log.size() < 4; }, 10000);
    EXPECT_GE(calls, 1);
    // The unread byte keeps the handle readable, yet the calls stay within two more than the
    // ticks.
    EXPECT_LE(calls, static_cast<int>(log.size()) + 2);
}

} // namespace
