#pragma once
// A task for tests whose callback counts its calls and then runs an optional action.
#include <functional>

#include "base/cmcTask.h"

struct TaskProbe {
    int calls = 0;
    std::function<void(cmcTask*)> action;
    cmcTaskPtr task = cmcTask::Create();

    TaskProbe() { task->SetCallback(&TaskProbe::Tick, this); }

    static void Tick(void* context, cmcTask* task)
    {
        auto* probe = static_cast<TaskProbe*>(context);
        ++probe->calls;
        if (probe->action)
            probe->action(task);
    }
};
