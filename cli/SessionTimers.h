#pragma once
// The timers of one radio's session in a fleet run. They tick in the tool's one loop like every
// other timer, but whatever a tick or an input watch of the session calls runs as the session:
// timers and watches made on the way belong to it too, and its messages go to its own sink, so
// that each message is told to the radio it concerns.
#include <functional>
#include <memory>

#include "base/MessageBox.h"
#include "base/TimerBackend.h"

class SessionTimers final : public TimerBackend {
public:
    // `loop` runs the timers and must outlive every timer made here; `messages` must outlive this.
    SessionTimers(TimerBackend& loop, MessageSink& messages);
    ~SessionTimers() override;
    SessionTimers(const SessionTimers&) = delete;
    SessionTimers& operator=(const SessionTimers&) = delete;

    std::unique_ptr<PeriodicTimer> CreateTimer(TimerClient& client) override;
    std::unique_ptr<InputWatch> WatchInput(int handle, std::function<void()> onInput) override;

    // Runs `work` as the session, as its ticks run.
    void Within(const std::function<void()>& work);

    // What a tick needs to run as the session; it outlives the session for timers that do.
    struct Context {
        TimerBackend* backend; // nullptr once the session has gone
        MessageSink* messages;
    };

    // Runs as the session from its making until Leave or its end, and then restores the timer
    // backend and message sink that were installed before: how the session's objects are made.
    class Scope {
    public:
        explicit Scope(SessionTimers& timers) : Scope(timers.context_) {}
        explicit Scope(std::shared_ptr<Context> context);
        ~Scope() { Leave(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        void Leave();

    private:
        std::shared_ptr<Context> context_; // kept: a tick may end the timer that runs it
        TimerBackend* previousBackend_ = nullptr;
        MessageSink* previousSink_ = nullptr;
        bool active_ = false;
    };

private:
    class Timer;

    TimerBackend& loop_;
    std::shared_ptr<Context> context_;
};
