#include "platform/ui/QtTimerBackend.h"

#include <QPointer>
#include <QTimerEvent>

#include <algorithm>

class QtTimerBackend::Timer final : public PeriodicTimer {
public:
    Timer(QtTimerBackend& owner, TimerClient& client) : owner_(&owner), client_(client) {}
    ~Timer() override { Stop(); }

    void Start(int intervalMs) override
    {
        Stop();
        if (!owner_)
            return;
        id_ = owner_->startTimer(std::max(intervalMs, 1), Qt::PreciseTimer);
        owner_->clients_[id_] = &client_;
    }

    void Stop() override
    {
        if (id_ == 0 || !owner_)
            return;
        owner_->killTimer(id_);
        owner_->clients_.erase(id_);
        id_ = 0;
    }

private:
    QPointer<QtTimerBackend> owner_; // guards a task that outlives the backend at exit
    TimerClient& client_;
    int id_ = 0;
};

QtTimerBackend::QtTimerBackend() : previous_(SetTimerBackend(this)) {}

QtTimerBackend::~QtTimerBackend() { SetTimerBackend(previous_); }

std::unique_ptr<PeriodicTimer> QtTimerBackend::CreateTimer(TimerClient& client)
{
    return std::make_unique<Timer>(*this, client);
}

void QtTimerBackend::timerEvent(QTimerEvent* event)
{
    auto found = clients_.find(event->timerId());
    if (found != clients_.end())
        found->second->OnTimer(); // may destroy its timer: nothing here is touched afterwards
}
