#pragma once
// SIGTERM, SIGINT and SIGHUP (a shutdown, Ctrl+C in a terminal, a desktop logout) reach the GUI
// thread, where the program ends in order, so that the settings are written back on the way out.
#include <QObject>
#include <functional>

class QSocketNotifier;

class TerminationSignals : public QObject {
public:
    // `onSignal` runs on the GUI thread, once per signal received, with the signal's number.
    explicit TerminationSignals(std::function<void(int)> onSignal);
    ~TerminationSignals() override;

private:
    std::function<void(int)> onSignal_;
    QSocketNotifier* notifier_ = nullptr;
};
