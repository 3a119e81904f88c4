#pragma once
// The program's timer backend: Qt timers of one object on the GUI thread, so ticks arrive as
// timer events between messages, also inside modal dialogs; input watches are socket notifiers
// on the same thread. Installed while it lives; it must be created after the application
// object and outlive every task.
#include <QObject>

#include <map>

#include "base/TimerBackend.h"

class QtTimerBackend final : public QObject, public TimerBackend {
public:
    QtTimerBackend();
    ~QtTimerBackend() override;
    QtTimerBackend(const QtTimerBackend&) = delete;
    QtTimerBackend& operator=(const QtTimerBackend&) = delete;

    std::unique_ptr<PeriodicTimer> CreateTimer(TimerClient& client) override;
    std::unique_ptr<InputWatch> WatchInput(int handle, std::function<void()> onInput) override;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    class Timer;
    class Watch;
    std::map<int, TimerClient*> clients_; // by Qt timer id
    TimerBackend* previous_;
};
