#pragma once
// A millisecond stopwatch for short waits and timeouts: Start an interval, then Remaining
// counts down to 0, which also ends the interval. Elapsed time is the modular difference of
// two clock readings, so an interval may span the clock's 32-bit wrap.
#include <cstdint>

class cmcTick {
public:
    void Start(std::uint32_t ms);
    // 0 when no interval runs; otherwise the ms left, and 0 (ending the interval) once it
    // has passed.
    std::uint32_t Remaining();

private:
    std::uint32_t duration_ = 0;
    std::uint32_t start_ = 0;
    bool running_ = false;
};
