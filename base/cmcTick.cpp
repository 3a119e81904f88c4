/*
 * Start stamps the clock reading, and each Remaining call measures elapsed time from that stamp.
 */
#include "base/cmcTick.h"

#include "base/MillisecondClock.h"

void cmcTick::Start(std::uint32_t ms)
{
    duration_ = ms;
    start_ = NowMs();
    running_ = true;
}

std::uint32_t cmcTick::Remaining()
{
    if (!running_)
        return 0;
    std::uint32_t elapsed = NowMs() - start_; // unsigned: modulo 2^32 across the wrap
    // Start at 0xFFFFFFF0 with 50 ms and read at 0x10: elapsed is 32, so 18 remain.
    if (elapsed < duration_)
        return duration_ - elapsed;
    running_ = false;
    return 0;
}
