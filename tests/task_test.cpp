/*
 * Tests cmcTask on a hand-driven clock: which periods start or stop it and how many ticks a span
 * of time gives. It also covers what happens when a callback runs a nested loop or destroys its
 * own task, and checks that creating a task with no timer backend is a fatal stop. TaskProbe owns
 * the task and counts its calls; ManualTime moves the clock.
 */
#include <gtest/gtest.h>

#include "base/cmcTask.h"
#include "support/ManualTime.h"
#include "support/MessageCapture.h"
#include "support/TaskProbe.h"

namespace {

TEST(cmcTask, PeriodsAndTicks)
{
    struct Case {
        const char* name;
        int period;
        bool stopped;
        // Expected calls after 25 ms: period 10 ticks at 10 and 20 for 2 calls. Period 0 runs
        // every 1 ms for 25, and period 30 has not fired yet.
        int callsAfter25ms;
    } cases[] = {
        {"negative stops", -1, true, 0},
        {"zero runs at 1 ms", 0, false, 25},
        {"one", 1, false, 25},
        {"ten", 10, false, 2},
        {"longer than the wait", 30, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManualTime time;
        TaskProbe probe;
        // SetPeriod returns whether the task ended up stopped, and Period reports the value given,
        // even 0 or -1.
        EXPECT_EQ(probe.task->SetPeriod(c.period), c.stopped);
        EXPECT_EQ(probe.task->IsStopped(), c.stopped);
        EXPECT_EQ(probe.task->Period(), c.period);
        time.Advance(25);
        EXPECT_EQ(probe.calls, c.callsAfter25ms);
    }
}

TEST(cmcTask, StartsOnlyWithAPeriodAndStopForgetsTheCallback)
{
    ManualTime time;
    TaskProbe probe;
    EXPECT_TRUE(probe.task->IsStopped());
    time.Advance(10);
    EXPECT_EQ(probe.calls, 0);

    // Period 2 over 4 ms ticks at 2 and 4.
    probe.task->SetPeriod(2);
    time.Advance(4);
    EXPECT_EQ(probe.calls, 2);

    probe.task->Stop();
    EXPECT_TRUE(probe.task->IsStopped());
    EXPECT_EQ(probe.task->Period(), -1);
    // After Stop the callback is gone, so a new period adds no calls.
    probe.task->SetPeriod(2);
    time.Advance(10);
    EXPECT_EQ(probe.calls, 2);
}

TEST(cmcTask, SettingTheSamePeriodAgainKeepsTheCount)
{
    ManualTime time;
    TaskProbe probe;
    // At 6 ms, setting 10 again keeps the count running, so the tick still lands at 10 ms: one
    // call.
    probe.task->SetPeriod(10);
    time.Advance(6);
    probe.task->SetPeriod(10);
    time.Advance(4);
    EXPECT_EQ(probe.calls, 1);

    // A different period starts counting again from now.
    probe.task->SetPeriod(5);
    // Counting from 10 ms, period 5 first fires at 15 ms, so there is nothing at 14 ms and one
    // call at 15 ms.
    time.Advance(4);
    EXPECT_EQ(probe.calls, 1);
    time.Advance(1);
    EXPECT_EQ(probe.calls, 2);
}

TEST(cmcTask, TicksDuringAModalLoopInTheCallbackAreDropped)
{
    ManualTime time;
    TaskProbe modal;
    TaskProbe other;
    int callsSeenInsideLoop = -1;
    modal.action = [&](cmcTask*) {
        // This runs only on the first call. The 50 ms advanced inside are ticks this task drops
        // while its callback runs, so it still sees a count of 1.
        if (modal.calls == 1) {
            time.Advance(50); // the message loop of a modal box keeps running timers
            callsSeenInsideLoop = modal.calls;
        }
    };
    modal.task->SetPeriod(1);
    other.task->SetPeriod(10);

    time.Advance(1);
    EXPECT_EQ(callsSeenInsideLoop, 1);
    // The other task keeps ticking: its period of 10 fits five times into the nested loop's 50 ms.
    EXPECT_EQ(other.calls, 5);
    // Once the callback has returned, the task ticks again.
    time.Advance(1);
    EXPECT_EQ(modal.calls, 2);
}

TEST(cmcTask, DisposedFromItsOwnCallbackItOutlivesTheCallback)
{
    struct Case {
        const char* name;
        bool stopFirst;  // the callback stops the task before its owner lets go of it
        bool modalAfter; // and then runs a modal loop, still inside the callback
    } cases[] = {
        {"running", false, false},
        {"already stopped", true, false},
        {"modal loop after the release", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManualTime time;
        TaskProbe probe;
        int periodAfterRelease = 0;
        probe.action = [&](cmcTask* task) {
            if (c.stopFirst)
                task->Stop();
            probe.task.reset(); // the owner goes away inside the callback
            if (c.modalAfter)
                time.Advance(5);
            periodAfterRelease = task->Period(); // the task must still be alive here
        };
        probe.task->SetPeriod(3);
        time.Advance(3);
        EXPECT_EQ(probe.calls, 1);
        // Releasing the task inside its callback leaves it at a period of 1 ms, as DeleteLater
        // does, so it reads 1 rather than 3, even when stopped first.
        EXPECT_EQ(periodAfterRelease, 1);
        // Still there, ticking once more to free itself; the callback is never called again.
        EXPECT_EQ(time.RunningTimers(), 1);
        time.Advance(1);
        EXPECT_EQ(time.RunningTimers(), 0);
        time.Advance(10);
        EXPECT_EQ(probe.calls, 1);
    }
}

TEST(cmcTask, DisposedOutsideItsCallbackItGoesAtOnce)
{
    ManualTime time;
    TaskProbe probe;
    probe.task->SetPeriod(5);
    EXPECT_EQ(time.RunningTimers(), 1);
    // Reset outside a callback removes the timer at once, with no extra tick.
    probe.task.reset();
    EXPECT_EQ(time.RunningTimers(), 0);
    time.Advance(10);
    EXPECT_EQ(probe.calls, 0);
}

TEST(cmcTask, DeleteLaterFreesOnTheNextTick)
{
    ManualTime time;
    TaskProbe probe;
    probe.task->SetPeriod(50);
    // release hands ownership to the raw pointer; DeleteLater then frees the task on the next
    // tick, so the test never deletes it.
    cmcTask* task = probe.task.release();
    task->DeleteLater();
    // Until then it looks running with a 1 ms period, yet its callback never fires.
    EXPECT_FALSE(task->IsStopped());
    EXPECT_EQ(task->Period(), 1);
    time.Advance(1);
    EXPECT_EQ(time.RunningTimers(), 0);
    EXPECT_EQ(probe.calls, 0);
}

TEST(cmcTask, WithoutATimerBackendCreationIsAFatalStop)
{
    MessageCapture messages;
    // The previous backend is put back so later tests still have timers.
    TimerBackend* previous = SetTimerBackend(nullptr);
    EXPECT_THROW(cmcTask::Create(), FatalStopped);
    SetTimerBackend(previous);
}

} // namespace
