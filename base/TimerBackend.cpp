#include "base/TimerBackend.h"

#include "base/MessageBox.h"

namespace {
TimerBackend* installed = nullptr;
} // namespace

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
