#include "base/PollingTimers.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "base/MillisecondClock.h"

#include <poll.h>

namespace {

// The longest sleep of the loop, so that `busy` is looked at now and then.
constexpr std::uint32_t MaxSleepMs = 10;

} // namespace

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
        Arm();
    }

    void Stop() override { running_ = false; }

    // Milliseconds until due; negative once overdue. The clock wraps, so the difference is
    // taken modulo 2^32.
    std::int32_t Remaining(std::uint32_t now) const { return static_cast<std::int32_t>(due_ - now); }

    bool DueBefore(const Timer& other, std::uint32_t now) const
    {
        return std::pair(Remaining(now), order_) < std::pair(other.Remaining(now), other.order_);
    }

    // Rearms before the tick, so that one pass fires it once; the client may destroy this timer.
    void Fire()
    {
        Arm();
        client_.OnTimer();
    }

    PollingTimers* owner_;
    TimerClient& client_;
    std::uint32_t interval_ = 1;
    std::uint32_t due_ = 0;
    std::uint64_t order_ = 0;
    bool running_ = false;

private:
    void Arm()
    {
        due_ = NowMs() + interval_;
        if (owner_)
            order_ = ++owner_->armings_;
    }
};

class PollingTimers::Watch final : public InputWatch {
public:
    Watch(PollingTimers* owner, int handle, std::function<void()> onInput)
        : owner_(owner), handle_(handle), onInput_(std::move(onInput))
    {
        owner_->watches_.push_back(this);
    }

    ~Watch() override
    {
        if (owner_)
            std::erase(owner_->watches_, this);
    }

    PollingTimers* owner_;
    const int handle_;
    const std::function<void()> onInput_;
};

namespace {

bool HasInput(int handle)
{
    pollfd watched{handle, POLLIN, 0};
    return ::poll(&watched, 1, 0) > 0;
}

} // namespace

PollingTimers::PollingTimers() : previous_(SetTimerBackend(this)) {}

PollingTimers::~PollingTimers()
{
    // Timers and watches that outlive the loop simply never call again.
    for (Timer* timer : timers_)
        timer->owner_ = nullptr;
    for (Watch* watch : watches_)
        watch->owner_ = nullptr;
    SetTimerBackend(previous_);
}

std::unique_ptr<PeriodicTimer> PollingTimers::CreateTimer(TimerClient& client)
{
    return std::make_unique<Timer>(this, client);
}

std::unique_ptr<InputWatch> PollingTimers::WatchInput(int handle, std::function<void()> onInput)
{
    return std::make_unique<Watch>(this, handle, std::move(onInput));
}

PollingTimers::Timer* PollingTimers::NextDue(std::uint32_t now) const
{
    Timer* next = nullptr;
    for (Timer* timer : timers_) {
        if (!timer->running_ || timer->Remaining(now) > 0)
            continue;
        if (!next || timer->DueBefore(*next, now))
            next = timer;
    }
    return next;
}

void PollingTimers::FireDue()
{
    const std::uint32_t now = NowMs();
    while (Timer* timer = NextDue(now))
        timer->Fire();
}

std::optional<std::uint32_t> PollingTimers::NextDueIn() const
{
    const std::uint32_t now = NowMs();
    std::optional<std::uint32_t> next;
    for (const Timer* timer : timers_) {
        if (!timer->running_)
            continue;
        const auto in = static_cast<std::uint32_t>(std::max(timer->Remaining(now), 0));
        next = std::min(next.value_or(in), in);
    }
    return next;
}

int PollingTimers::RunningTimers() const
{
    return static_cast<int>(std::ranges::count_if(timers_, [](const Timer* timer) { return timer->running_; }));
}

bool PollingTimers::RunWhile(const std::function<bool()>& busy, std::uint32_t limitMs)
{
    const std::uint32_t start = NowMs();
    std::vector<int> resting; // handles whose bytes the last call left unread
    while (busy()) {
        // What fell due during a long wait still fires before the loop gives up.
        FireDue();
        if (!busy())
            break;
        if (NowMs() - start >= limitMs)
            return false;
        AwaitInput(std::min(NextDueIn().value_or(MaxSleepMs), MaxSleepMs), resting);
    }
    return true;
}

// Waits up to `ms` for input on the handles that do not rest and calls their watches. A call may
// destroy watches or make new ones, so each is looked up again just before it is called.
void PollingTimers::AwaitInput(std::uint32_t ms, std::vector<int>& resting)
{
    std::vector<pollfd> watched;
    for (const Watch* watch : watches_)
        if (std::ranges::find(resting, watch->handle_) == resting.end())
            watched.push_back({watch->handle_, POLLIN, 0});
    if (watched.empty()) {
        if (ms > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        resting.clear();
        return;
    }
    if (::poll(watched.data(), watched.size(), static_cast<int>(ms)) <= 0) {
        resting.clear(); // the next timer is due
        return;
    }
    for (const pollfd& ready : watched) {
        if (ready.revents == 0)
            continue;
        const auto watch = std::ranges::find(watches_, ready.fd, &Watch::handle_);
        if (watch == watches_.end())
            continue;
        const std::function<void()> onInput = (*watch)->onInput_;
        onInput();
        if (HasInput(ready.fd))
            resting.push_back(ready.fd);
    }
}
