#include "support/ManualTime.h"

#include <algorithm>
#include <utility>

class ManualTime::Timer final : public PeriodicTimer {
public:
    Timer(ManualTime* owner, TimerClient& client) : owner_(owner), client_(client)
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
        interval_ = std::max(intervalMs, 1);
        running_ = true;
        Arm();
    }

    void Stop() override { running_ = false; }

    void Arm()
    {
        due_ = owner_->elapsed_ + static_cast<std::uint64_t>(interval_);
        order_ = ++owner_->armings_;
    }

    // Rearms first: the client may destroy this timer.
    void Fire()
    {
        Arm();
        client_.OnTimer();
    }

    bool DueBefore(const Timer& other) const { return std::pair(due_, order_) < std::pair(other.due_, other.order_); }

    ManualTime* owner_;
    TimerClient& client_;
    int interval_ = 1;
    bool running_ = false;
    std::uint64_t due_ = 0;
    std::uint64_t order_ = 0;
};

ManualTime::ManualTime(std::uint32_t start)
    : start_(start), previousClock_(SetMillisecondClock(this)), previousBackend_(SetTimerBackend(this))
{
}

ManualTime::~ManualTime()
{
    // Timers that outlive the test's time source simply never tick again.
    for (Timer* timer : timers_)
        timer->owner_ = nullptr;
    SetMillisecondClock(previousClock_);
    SetTimerBackend(previousBackend_);
}

std::uint32_t ManualTime::Now()
{
    elapsed_ += stepOnRead_;
    return static_cast<std::uint32_t>(start_ + elapsed_);
}

std::unique_ptr<PeriodicTimer> ManualTime::CreateTimer(TimerClient& client)
{
    return std::make_unique<Timer>(this, client);
}

void ManualTime::Advance(std::uint32_t ms)
{
    // Jumps from one due time to the next; the callbacks see the clock at their due time.
    const std::uint64_t target = elapsed_ + ms;
    while (Timer* timer = NextDue(target)) {
        elapsed_ = std::max(elapsed_, timer->due_);
        timer->Fire();
    }
    elapsed_ = std::max(elapsed_, target);
}

int ManualTime::RunningTimers() const
{
    return static_cast<int>(std::ranges::count_if(timers_, [](const Timer* timer) { return timer->running_; }));
}

ManualTime::Timer* ManualTime::NextDue(std::uint64_t limit) const
{
    Timer* next = nullptr;
    for (Timer* timer : timers_) {
        if (timer->running_ && timer->due_ <= limit && (!next || timer->DueBefore(*next)))
            next = timer;
    }
    return next;
}
