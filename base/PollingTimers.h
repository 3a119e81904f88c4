#pragma once
// Timers for a program without a GUI toolkit: the program runs its own loop and asks this
// backend to fire what has fallen due, sleeping in between. Timers tick on the thread that
// runs the loop, like the toolkit's timers on the GUI thread.
#include <cstdint>
#include <functional>
#include <memory>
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

    // Fires every timer that is due now, each at most once, in the order they fell due.
    void FireDue();
    // Fires timers as they fall due while `busy` holds, sleeping until the next one; gives up
    // after limitMs (false then).
    bool RunWhile(const std::function<bool()>& busy, std::uint32_t limitMs);

private:
    class Timer;
    Timer* NextDue(std::uint32_t now) const;
    // Milliseconds until the next running timer is due, at most `cap`.
    std::uint32_t SleepBudget(std::uint32_t now, std::uint32_t cap) const;

    std::vector<Timer*> timers_;
    TimerBackend* previous_;
};
