#pragma once
// One fake time source for a test: the millisecond clock of stopwatches and the program's own
// polling scheduler for the timers of tasks, both installed while the object lives. Time moves
// only when the test says so: Advance moves the clock and fires each timer that falls due
// meanwhile, in the order they fall due (ties: the one armed first), with the clock showing its
// due time. A callback may call Advance itself, as a modal message loop would run timers while
// the callback waits.
#include <cstdint>

#include "base/MillisecondClock.h"
#include "base/PollingTimers.h"

class ManualTime final : public MillisecondClock {
public:
    explicit ManualTime(std::uint32_t start = 0);
    ~ManualTime() override;
    ManualTime(const ManualTime&) = delete;
    ManualTime& operator=(const ManualTime&) = delete;

    std::uint32_t Now() override;

    void Advance(std::uint32_t ms);
    // Every later clock reading first moves the clock by `ms` without firing timers, so that
    // a busy-wait on a stopwatch ends (it does not pump messages either).
    void AdvanceOnRead(std::uint32_t ms) { stepOnRead_ = ms; }
    // Timers that exist and run.
    int RunningTimers() const { return timers_.RunningTimers(); }

private:
    std::uint64_t elapsed_ = 0; // since construction; the clock reads start_ + elapsed_
    std::uint32_t start_;
    std::uint32_t stepOnRead_ = 0;
    MillisecondClock* previousClock_;
    PollingTimers timers_; // installed after the clock, removed before it
};
