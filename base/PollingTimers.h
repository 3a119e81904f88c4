#pragma once
// Timers for a program without a GUI toolkit: the program runs its own loop and asks this
// backend to fire what has fallen due, waiting in between for the next timer or for input on a
// watched handle. Timers and watches call on the thread that runs the loop, like the toolkit's
// timers and notifiers on the GUI thread. Time is read from the installed millisecond clock, so
// a test clock drives the same scheduler (its watches then never call: only the loop looks).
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
    std::unique_ptr<InputWatch> WatchInput(int handle, std::function<void()> onInput) override;

    // Fires every timer that is due now, each at most once, in the order they fell due (ties:
    // the one armed first). A fired timer is rearmed from the clock it sees.
    void FireDue();
    // Fires timers as they fall due while `busy` holds, and the watches whose handles have input
    // in between; gives up after limitMs (false then). A watch whose call leaves its bytes unread
    // rests until the next timer is due, so that the loop does not spin on them.
    bool RunWhile(const std::function<bool()>& busy, std::uint32_t limitMs);
    // Milliseconds until the first running timer is due (0 when overdue); none when no timer runs.
    std::optional<std::uint32_t> NextDueIn() const;
    // Timers that exist and run.
    int RunningTimers() const;

private:
    class Timer;
    class Watch;
    Timer* NextDue(std::uint32_t now) const;
    void AwaitInput(std::uint32_t ms, std::vector<int>& resting);

    std::vector<Timer*> timers_;
    std::vector<Watch*> watches_;
    std::uint64_t armings_ = 0;
    TimerBackend* previous_;
};
