#pragma once
// The monotonic millisecond clock behind stopwatches. It wraps around every 2^32 ms, so
// durations are always taken as modular differences. Tests install a manual clock.
#include <cstdint>

class MillisecondClock {
public:
    virtual ~MillisecondClock() = default;
    virtual std::uint32_t Now() = 0;
};

// Installs a clock and returns the previous one; nullptr restores the system clock (and is
// what is returned while the system clock is in use).
MillisecondClock* SetMillisecondClock(MillisecondClock* clock);
std::uint32_t NowMs();
