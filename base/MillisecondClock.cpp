/*
 * Serves millisecond time from an installed test clock when one is set, else from the steady clock
 * cut to 32 bits.
 */
#include "base/MillisecondClock.h"

#include <chrono>

namespace {

MillisecondClock* installed = nullptr;

std::uint32_t SystemNow()
{
    auto since = std::chrono::steady_clock::now().time_since_epoch();
    // Keeping only the low 32 bits is what makes the count wrap.
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

} // namespace

MillisecondClock* SetMillisecondClock(MillisecondClock* clock)
{
    MillisecondClock* previous = installed;
    installed = clock;
    return previous;
}

std::uint32_t NowMs() { return installed ? installed->Now() : SystemNow(); }
