#include "base/PollingTimers.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "base/MillisecondClock.h"

class PollingTimers::Timer final : public PeriodicTimer {
public:
    Timer(PollingTimers* owner, TimerClient& client) : owner_(owner), client_(client)
    {
        owner_->timers_.push_back(this);
    }

    ~Timer() override
    {
        if (owner_)
            std::erase(owner_->timers_, this);
    }

    void Start(int intervalMs) override
    {
        interval_ = static_cast<std::uint32_t>(std::max(intervalMs, 1));
        running_ = true;
        due_ = NowMs() + interval_;
    }

    void Stop() override { running_ = false; }

    // Milliseconds until due; negative once overdue. The clock wraps, so the difference is
    // taken modulo 2^32.
    std::int32_t Remaining(std::uint32_t now) const { return static_cast<std::int32_t>(due_ - now); }

    // Rearms past `now` before the tick, so that one pass fires it once; the client may
    // destroy this timer.
    void Fire(std::uint32_t now)
    {
        due_ = now + interval_;
        client_.OnTimer();
    }

    PollingTimers* owner_;
    TimerClient& client_;
    std::uint32_t interval_ = 1;
    std::uint32_t due_ = 0;
    bool running_ = false;
};

PollingTimers::PollingTimers() : previous_(SetTimerBackend(this)) {}

PollingTimers::~PollingTimers()
{
    // Timers that outlive the loop simply never tick again.
    for (Timer* timer : timers_)
        timer->owner_ = nullptr;
    SetTimerBackend(previous_);
}

std::unique_ptr<PeriodicTimer> PollingTimers::CreateTimer(TimerClient& client)
{
    return std::make_unique<Timer>(this, client);
}

PollingTimers::Timer* PollingTimers::NextDue(std::uint32_t now) const
{
    Timer* next = nullptr;
    for (Timer* timer : timers_) {
        if (!timer->running_ || timer->Remaining(now) > 0)
            continue;
        if (!next || timer->Remaining(now) < next->Remaining(now))
            next = timer;
    }
    return next;
}

void PollingTimers::FireDue()
{
    const std::uint32_t now = NowMs();
    while (Timer* timer = NextDue(now))
        timer->Fire(now);
}

std::uint32_t PollingTimers::SleepBudget(std::uint32_t now, std::uint32_t cap) const
{
    std::uint32_t budget = cap;
    for (const Timer* timer : timers_) {
        if (timer->running_)
            budget = std::min(budget, static_cast<std::uint32_t>(std::max(timer->Remaining(now), 0)));
    }
    return budget;
}

bool PollingTimers::RunWhile(const std::function<bool()>& busy, std::uint32_t limitMs)
{
    const std::uint32_t start = NowMs();
    while (busy()) {
        const std::uint32_t now = NowMs();
        if (now - start >= limitMs)
            return false;
        FireDue();
        if (!busy())
            break;
        const std::uint32_t sleep = SleepBudget(NowMs(), 10);
        if (sleep > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(sleep));
    }
    return true;
}
