/*
 * Tests the Qt timer backend and the event manager by running a real event loop from a single
 * QApplication that the whole suite shares. Each test makes TaskProbe tasks, sets their periods
 * and spins the loop with RunUntil until a call counter reaches its target. A second "witness"
 * task keeps the loop busy, so a stopped or released task staying silent shows something. A modal
 * dialog opened inside one task's callback checks that other tasks keep ticking while that task
 * does not re-enter.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>

#include <functional>

#include "base/cmcEvMan.h"
#include "base/cmcTask.h"
#include "platform/ui/QtTimerBackend.h"
#include "support/TaskProbe.h"

namespace {

// Qt needs argc and argv to stay valid as long as the QApplication lives, so they sit at namespace
// scope.
int argc = 1;
char arg0[] = "qttimers_test";
char* argv[] = {arg0, nullptr};

class QtTimers : public ::testing::Test {
protected:
    // Qt allows one QApplication per process, so the suite creates it once instead of once per
    // test.
    static void SetUpTestSuite() { app_ = new QApplication(argc, argv); }
    static void TearDownTestSuite() { delete app_; }

    // Runs the message loop until `done`; the deadline only keeps a broken build from hanging.
    static bool RunUntil(const std::function<bool()>& done)
    {
        QDeadlineTimer deadline(10000);
        while (!done() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        // `done` is checked again, so a condition met on the last pass still counts; the result is
        // false only when the deadline came first.
        return done();
    }

    static QApplication* app_;
    // Each test gets its own backend, built before the test body and destroyed after it.
    QtTimerBackend backend_;
};

QApplication* QtTimers::app_ = nullptr;

TEST_F(QtTimers, PeriodZeroTicksAndStopEndsTicking)
{
    TaskProbe probe;
    EXPECT_FALSE(probe.task->SetPeriod(0));
    ASSERT_TRUE(RunUntil([&] { return probe.calls >= 5; }));

    // Period -1 stops the task; the witness's five ticks prove the loop ran on while the probe's
    // count stayed at stoppedAt.
    probe.task->SetPeriod(-1);
    int stoppedAt = probe.calls;
    TaskProbe witness;
    witness.task->SetPeriod(1);
    ASSERT_TRUE(RunUntil([&] { return witness.calls >= 5; }));
    EXPECT_EQ(probe.calls, stoppedAt);
}

TEST_F(QtTimers, ModalDialogInTheCallbackBlocksOnlyItsOwnTask)
{
    QDialog dialog;
    TaskProbe modal;
    TaskProbe other;
    int modalCallsWhileOpen = -1;
    modal.action = [&](cmcTask*) {
        // exec runs a nested event loop inside the modal task's first call; the other task's ticks
        // are delivered there.
        if (modal.calls == 1)
            dialog.exec();
    };
    other.action = [&](cmcTask*) {
        // After five of its own ticks, the other task records the modal count and closes the
        // dialog; a count of 1 shows the modal task was not re-entered while its dialog was open.
        if (dialog.isVisible() && other.calls >= 5) {
            modalCallsWhileOpen = modal.calls;
            dialog.accept();
        }
    };
    modal.task->SetPeriod(1);
    other.task->SetPeriod(2);

    ASSERT_TRUE(RunUntil([&] { return modal.calls >= 3; }));
    EXPECT_EQ(modalCallsWhileOpen, 1);
}

TEST_F(QtTimers, TaskReleasedInsideItsCallbackIsNotCalledAgain)
{
    TaskProbe probe;
    // The task is released from inside its own callback; ten witness ticks later it has still been
    // called only once.
    probe.action = [&](cmcTask*) { probe.task.reset(); };
    probe.task->SetPeriod(1);
    TaskProbe witness;
    witness.task->SetPeriod(1);
    ASSERT_TRUE(RunUntil([&] { return witness.calls >= 10; }));
    EXPECT_EQ(probe.calls, 1);
}

TEST_F(QtTimers, EventManagerDispatchesPostedEventsFromTheLoop)
{
    cmcEvMan man;
    int heard = 0;
    man.AddListener([](void* context, const cmcEvent& event) {
        if (event.code == ev::ShowAbout)
            ++*static_cast<int*>(context);
    }, &heard);
    man.Post(ev::ShowAbout);
    // Post does not deliver at once; the listener hears the event only when the loop runs.
    EXPECT_EQ(heard, 0);
    ASSERT_TRUE(RunUntil([&] { return heard == 1; }));
}

} // namespace
