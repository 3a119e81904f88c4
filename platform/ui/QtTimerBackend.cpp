#include "platform/ui/QtTimerBackend.h"

#include <QPointer>
#include <QSocketNotifier>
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

class QtTimerBackend::Watch final : public InputWatch {
public:
    Watch(QtTimerBackend& owner, int handle, std::function<void()> onInput)
        : notifier_(new QSocketNotifier(handle, QSocketNotifier::Read, &owner))
    {
        QObject::connect(notifier_, &QSocketNotifier::activated, notifier_,
                         [onInput = std::move(onInput)] { onInput(); });
    }

    // The watch may go while its notifier is on the stack: the notifier goes later.
    ~Watch() override
    {
        if (!notifier_)
            return;
        notifier_->setEnabled(false);
        notifier_->deleteLater();
    }

private:
    QPointer<QSocketNotifier> notifier_; // owned by the backend should it go first
};

QtTimerBackend::QtTimerBackend() : previous_(SetTimerBackend(this)) {}

QtTimerBackend::~QtTimerBackend() { SetTimerBackend(previous_); }

std::unique_ptr<PeriodicTimer> QtTimerBackend::CreateTimer(TimerClient& client)
{
    return std::make_unique<Timer>(*this, client);
}

std::unique_ptr<InputWatch> QtTimerBackend::WatchInput(int handle, std::function<void()> onInput)
{
    return std::make_unique<Watch>(*this, handle, std::move(onInput));
}

void QtTimerBackend::timerEvent(QTimerEvent* event)
{
    auto found = clients_.find(event->timerId());
    if (found != clients_.end())
        found->second->OnTimer(); // may destroy its timer: nothing here is touched afterwards
}
