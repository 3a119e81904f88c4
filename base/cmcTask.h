#pragma once
// A timer task: calls one function periodically from the GUI message loop. A tick that
// arrives while the callback runs (for instance inside a modal box the callback shows) is
// dropped, so a callback is never re-entered by its own task.
//
// Tasks live on the heap and are owned through cmcTaskPtr, whose deleter applies the safe
// destruction rule: a task whose callback is running on the stack is stopped and frees
// itself on its next tick instead of at once.
#include <functional>
#include <memory>

#include "base/TimerBackend.h"

class cmcTask;

struct cmcTaskDisposer {
    void operator()(cmcTask* task) const;
};
using cmcTaskPtr = std::unique_ptr<cmcTask, cmcTaskDisposer>;

class cmcTask final : private TimerClient {
public:
    using Callback = std::function<void(cmcTask* task)>;

    // A stopped task without a callback, on a timer of the installed backend.
    static cmcTaskPtr Create();

    cmcTask(const cmcTask&) = delete;
    cmcTask& operator=(const cmcTask&) = delete;

    // Stores the callback; does not start the timer.
    void SetCallback(Callback callback);
    // ms < 0 stops the timer; otherwise it runs every ms (0 taken as 1). Setting the period
    // it already runs at does not restart its count. Returns IsStopped().
    bool SetPeriod(int ms);
    // Runs the callback now, as a tick would, without moving the next tick; nothing while the
    // callback runs already or the task is going.
    void RunNow();
    // Forgets the callback and stops.
    void Stop();
    // The task frees itself on its next tick (it ticks again after 1 ms). Whoever calls this
    // gives up ownership: release() a cmcTaskPtr first.
    void DeleteLater();
    bool IsStopped() const { return stopped_; }
    int Period() const { return period_; }

    // Frees the task now, or, when called from inside its own callback, stops it and lets it
    // free itself on its next tick. cmcTaskPtr calls this.
    static void Dispose(cmcTask* task);

private:
    cmcTask();
    ~cmcTask();
    void OnTimer() override;
    void RunCallback();

    Callback callback_;
    int period_ = -1;
    int interval_ = 0; // the interval the timer runs at; 0 while stopped
    bool busy_ = false;
    bool deletePending_ = false;
    bool stopped_ = true;
    std::unique_ptr<PeriodicTimer> timer_;
};
