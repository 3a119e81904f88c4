#include "support/ManualTime.h"

#include <algorithm>

ManualTime::ManualTime(std::uint32_t start) : start_(start), previousClock_(SetMillisecondClock(this))
{
}

// The scheduler goes after this body; it reads no clock on its way out.
ManualTime::~ManualTime()
{
    SetMillisecondClock(previousClock_);
}

std::uint32_t ManualTime::Now()
{
    elapsed_ += stepOnRead_;
    return static_cast<std::uint32_t>(start_ + elapsed_);
}

void ManualTime::Advance(std::uint32_t ms)
{
    // Jumps from one due time to the next; the callbacks see the clock at their due time.
    const std::uint64_t target = elapsed_ + ms;
    for (auto in = timers_.NextDueIn(); in && elapsed_ + *in <= target; in = timers_.NextDueIn()) {
        elapsed_ += *in;
        timers_.FireDue();
    }
    elapsed_ = std::max(elapsed_, target);
}
