/*
 * Makes every timer and input watch of a session run its callbacks inside a Scope. The Scope
 * installs the session as the timer backend and its sink as the message sink, then restores the
 * previous ones. The context is shared with each timer and watch, so they can outlive the session.
 */
#include "cli/SessionTimers.h"

SessionTimers::Scope::Scope(std::shared_ptr<Context> context) : context_(std::move(context))
{
    // Once the session is destroyed its backend is null, and late ticks run without switching.
    if (!context_->backend)
        return;
    previousBackend_ = SetTimerBackend(context_->backend);
    previousSink_ = SetMessageSink(context_->messages);
    active_ = true;
}

void SessionTimers::Scope::Leave()
{
    if (!active_)
        return;
    // The previous sink and backend are restored in the reverse order of installing.
    SetMessageSink(previousSink_);
    SetTimerBackend(previousBackend_);
    active_ = false;
}

// A timer of the loop whose ticks reach the client as the session.
class SessionTimers::Timer final : public PeriodicTimer, private TimerClient {
public:
    Timer(TimerBackend& loop, TimerClient& client, std::shared_ptr<Context> context)
        : client_(client), context_(std::move(context)), inner_(loop.CreateTimer(*this))
    {
    }

    void Start(int intervalMs) override { inner_->Start(intervalMs); }
    void Stop() override { inner_->Stop(); }

private:
    // The client may destroy this timer: nothing of it is touched after the tick.
    void OnTimer() override
    {
        // The Scope holds its own reference to the context, so the context stays alive even if the
        // client destroys this timer.
        const Scope within(context_);
        client_.OnTimer();
    }

    TimerClient& client_;
    std::shared_ptr<Context> context_;
    std::unique_ptr<PeriodicTimer> inner_;
};

SessionTimers::SessionTimers(TimerBackend& loop, MessageSink& messages)
    : loop_(loop), context_(std::make_shared<Context>(Context{this, &messages}))
{
}

SessionTimers::~SessionTimers()
{
    // Timers and watches that outlive the session then stop running as it.
    context_->backend = nullptr;
}

std::unique_ptr<PeriodicTimer> SessionTimers::CreateTimer(TimerClient& client)
{
    return std::make_unique<Timer>(loop_, client, context_);
}

std::unique_ptr<InputWatch> SessionTimers::WatchInput(int handle, std::function<void()> onInput)
{
    // The lambda captures the context by value, so the watch does not depend on this object.
    return loop_.WatchInput(handle, [context = context_, onInput = std::move(onInput)] {
        const Scope within(context);
        onInput();
    });
}

void SessionTimers::Within(const std::function<void()>& work)
{
    const Scope within(context_);
    work();
}
