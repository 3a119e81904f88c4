// The timers of the tool's own loop: what falls due fires once per pass, most overdue first; a
// tick may destroy its own timer; stopped timers stay quiet.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/MillisecondClock.h"
#include "base/PollingTimers.h"

namespace {

class SetClock final : public MillisecondClock {
public:
    SetClock() : previous_(SetMillisecondClock(this)) {}
    ~SetClock() override { SetMillisecondClock(previous_); }
    std::uint32_t Now() override { return now; }
    std::uint32_t now = 0xFFFFFFF0; // wraps during the test

private:
    MillisecondClock* previous_;
};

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
    stopped.timer->Stop();

    clock.now += 9;
    timers.FireDue();
    EXPECT_EQ(log, "");
    clock.now += 21; // 30 ms: fast is 20 ms overdue, slow 5 ms
    timers.FireDue();
    EXPECT_EQ(log, "fs");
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
    EXPECT_FALSE(timers.RunWhile([] { return true; }, 20));
    EXPECT_FALSE(log.empty());
    int calls = 0;
    EXPECT_TRUE(timers.RunWhile([&] { return ++calls < 3; }, 10000));
}

} // namespace
