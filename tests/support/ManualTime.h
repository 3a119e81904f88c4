#pragma once
// One fake time source for a test: the millisecond clock of stopwatches and the timers of
// tasks, both installed while the object lives. Time moves only when the test says so:
// Advance moves the clock and fires each timer that falls due meanwhile, in the order they
// fall due (ties: the one armed first), with the clock showing its due time. A callback may
// call Advance itself, as a modal message loop would run timers while the callback waits.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/MillisecondClock.h"
#include "base/TimerBackend.h"

class ManualTime final : public MillisecondClock, public TimerBackend {
public:
    explicit ManualTime(std::uint32_t start = 0);
    ~ManualTime() override;
    ManualTime(const ManualTime&) = delete;
    ManualTime& operator=(const ManualTime&) = delete;

    std::uint32_t Now() override;
    // Moves the clock without firing timers, as a sleeping thread does not pump messages.
    void Sleep(std::uint32_t ms) override { elapsed_ += ms; }
    std::unique_ptr<PeriodicTimer> CreateTimer(TimerClient& client) override;

    void Advance(std::uint32_t ms);
    // Every later clock reading first moves the clock by `ms` without firing timers, so that
    // a busy-wait on a stopwatch ends (it does not pump messages either).
    void AdvanceOnRead(std::uint32_t ms) { stepOnRead_ = ms; }
    // Timers that exist and run.
    int RunningTimers() const;

private:
    class Timer;
    // The running timer due first, at `limit` at the latest.
    Timer* NextDue(std::uint64_t limit) const;

    std::uint64_t elapsed_ = 0; // since construction; the clock reads start_ + elapsed_
    std::uint32_t start_;
    std::uint32_t stepOnRead_ = 0;
    std::uint64_t armings_ = 0;
    std::vector<Timer*> timers_;
    MillisecondClock* previousClock_;
    TimerBackend* previousBackend_;
};
