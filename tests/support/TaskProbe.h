#pragma once
// A task for tests whose callback counts its calls and then runs an optional action.
#include <functional>

#include "base/cmcTask.h"

struct TaskProbe {
    int calls = 0;
    std::function<void(cmcTask*)> action;
    cmcTaskPtr task = cmcTask::Create();

    TaskProbe() { task->SetCallback([this](cmcTask* self) { Tick(self); }); }

    void Tick(cmcTask* self)
    {
        ++calls;
        if (action)
            action(self);
    }
};
