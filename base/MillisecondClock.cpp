#include "base/MillisecondClock.h"

#include <chrono>
#include <thread>

namespace {

MillisecondClock* installed = nullptr;

std::uint32_t SystemNow()
{
    auto since = std::chrono::steady_clock::now().time_since_epoch();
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

void SleepMs(std::uint32_t ms)
{
    if (installed)
        installed->Sleep(ms);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
