#pragma once
// Timers for a program without a GUI toolkit: the program runs its own loop and asks this
// backend to fire what has fallen due, sleeping in between. Timers tick on the thread that
// runs the loop, like the toolkit's timers on the GUI thread. Time is read from the installed
// millisecond clock, so a test clock drives the same scheduler.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/TimerBackend.h"

class PollingTimers final : public TimerBackend {
public:
    // Installs itself as the timer backend while it lives.
    PollingTimers();
    ~PollingTimers() override;
    PollingTimers(const PollingTimers&) = delete;
    PollingTimers& operator=(const PollingTimers&) = delete;

    std::unique_ptr<PeriodicTimer> CreateTimer(TimerClient& client) override;

    // Fires every timer that is due now, each at most once, in the order they fell due (ties:
    // the one armed first). A fired timer is rearmed from the clock it sees.
    void FireDue();
    // Fires timers as they fall due while `busy` holds, sleeping until the next one; gives up
    // after limitMs (false then).
    bool RunWhile(const std::function<bool()>& busy, std::uint32_t limitMs);
    // Milliseconds until the first running timer is due (0 when overdue); none when no timer runs.
    std::optional<std::uint32_t> NextDueIn() const;
    // Timers that exist and run.
    int RunningTimers() const;

private:
    class Timer;
    Timer* NextDue(std::uint32_t now) const;

    std::vector<Timer*> timers_;
    std::uint64_t armings_ = 0;
    TimerBackend* previous_;
};
