/*
 * Keeps the one installed timer backend, which the accessor requires, and gives backends a default
 * that watches no handles.
 */
#include "base/TimerBackend.h"

#include "base/MessageBox.h"

namespace {
TimerBackend* installed = nullptr;
} // namespace

std::unique_ptr<InputWatch> TimerBackend::WatchInput(int, std::function<void()>)
{
    return nullptr;
}

TimerBackend* SetTimerBackend(TimerBackend* backend)
{
    TimerBackend* previous = installed;
    installed = backend;
    return previous;
}

TimerBackend& ActiveTimerBackend()
{
    if (!installed)
        FatalStop("No timer backend installed");
    return *installed;
}
