#pragma once
// Periodic timers that tick on the GUI thread between messages, and watches that call on the
// same thread when a file handle has bytes to read. Core code owns timers and watches only
// through this interface: the program installs a backend on the GUI toolkit's timers, tests
// install one driven by a manual clock.
#include <functional>
#include <memory>

class TimerClient {
public:
    // One tick. It may destroy the timer that called it, and itself: the caller touches
    // neither afterwards.
    virtual void OnTimer() = 0;

protected:
    ~TimerClient() = default;
};

class PeriodicTimer {
public:
    virtual ~PeriodicTimer() = default;
    // Starts ticking every `intervalMs` ms (values below 1 count as 1), counted from now; a
    // running timer starts counting again.
    virtual void Start(int intervalMs) = 0;
    virtual void Stop() = 0;
};

// Watches its handle while it lives.
class InputWatch {
public:
    virtual ~InputWatch() = default;
};

class TimerBackend {
public:
    virtual ~TimerBackend() = default;
    // A stopped timer that calls `client` on each tick once started.
    virtual std::unique_ptr<PeriodicTimer> CreateTimer(TimerClient& client) = 0;
    // Calls `onInput` between messages whenever `handle` has bytes to read, as long as the
    // watch lives and the bytes stay unread; `onInput` may destroy the watch. nullptr when the
    // backend watches no handles: the reader then relies on its timers alone.
    virtual std::unique_ptr<InputWatch> WatchInput(int handle, std::function<void()> onInput);
};

// Installs a backend and returns the previous one (nullptr: none).
TimerBackend* SetTimerBackend(TimerBackend* backend);
// The installed backend; a fatal stop when there is none, which is a wiring error.
TimerBackend& ActiveTimerBackend();
