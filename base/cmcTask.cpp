#include "base/cmcTask.h"

#include <algorithm>

void cmcTaskDisposer::operator()(cmcTask* task) const { cmcTask::Dispose(task); }

cmcTaskPtr cmcTask::Create() { return cmcTaskPtr(new cmcTask); }

cmcTask::cmcTask() : timer_(ActiveTimerBackend().CreateTimer(*this)) {}

cmcTask::~cmcTask() = default;

void cmcTask::SetCallback(Callback callback) { callback_ = std::move(callback); }

bool cmcTask::SetPeriod(int ms)
{
    period_ = ms;
    if (ms < 0) {
        if (interval_ != 0)
            timer_->Stop();
        interval_ = 0;
    } else {
        int interval = std::max(ms, 1);
        if (interval != interval_)
            timer_->Start(interval);
        interval_ = interval;
    }
    stopped_ = interval_ == 0;
    return stopped_;
}

void cmcTask::RunNow()
{
    if (!busy_ && !deletePending_)
        RunCallback();
}

void cmcTask::Stop()
{
    SetCallback(nullptr);
    SetPeriod(-1);
}

void cmcTask::DeleteLater()
{
    deletePending_ = true;
    SetPeriod(1);
}

void cmcTask::Dispose(cmcTask* task)
{
    if (!task)
        return;
    if (task->busy_) {
        task->Stop();
        task->DeleteLater();
    } else {
        delete task;
    }
}

void cmcTask::OnTimer()
{
    // A tick from a message loop that the callback runs (a modal box) is dropped; checked
    // before the pending deletion, because the callback is still on the stack.
    if (busy_)
        return;
    if (deletePending_) {
        delete this;
        return;
    }
    RunCallback();
}

void cmcTask::RunCallback()
{
    if (!callback_)
        return;
    busy_ = true;
    // A copy runs: the callback may replace or forget its own function (Stop).
    const Callback callback = callback_;
    callback(this);
    busy_ = false;
}
