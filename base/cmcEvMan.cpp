#include "base/cmcEvMan.h"

#include <utility>

namespace {

cmcEvent MakeEvent(ev::Code code, EvMode mode, std::intptr_t object, std::intptr_t value)
{
    cmcEvent event;
    event.code = code;
    event.mode = mode;
    event.object = object;
    event.value = value;
    return event;
}

cmcEvent MakeTextEvent(ev::Code code, EvMode mode, std::intptr_t object, std::intptr_t value, std::string_view text)
{
    cmcEvent event = MakeEvent(code, mode, object, value);
    event.data.assign(text.begin(), text.end());
    event.data.push_back(0);
    return event;
}

} // namespace

cmcEvMan::cmcEvMan() : task_(cmcTask::Create())
{
    task_->SetCallback([this](cmcTask*) { Dispatch(); });
    task_->SetPeriod(DispatchPeriodMs);
}

cmcEvMan::~cmcEvMan()
{
    // The task goes first so that no tick can reach a half-destroyed manager; the queue,
    // listeners and answers then go without anything being delivered.
    task_.reset();
}

void cmcEvMan::AddListener(Listener callback, void* context)
{
    if (!callback)
        return;
    MarkRemoved(callback, context);
    listeners_.push_front({callback, context, false});
}

void cmcEvMan::RemoveListener(Listener callback, void* context)
{
    if (callback)
        MarkRemoved(callback, context);
}

void cmcEvMan::MarkRemoved(Listener callback, void* context)
{
    for (ListenerEntry& entry : listeners_) {
        if (entry.callback == callback && entry.context == context)
            entry.removed = true;
    }
}

void cmcEvMan::Send(ev::Code code, std::intptr_t object, std::intptr_t value)
{
    Deliver(MakeEvent(code, EvMode::Sent, object, value));
}

void cmcEvMan::Post(ev::Code code, std::intptr_t object, std::intptr_t value)
{
    queue_.push_back({MakeEvent(code, EvMode::Posted, object, value), true, false});
}

void cmcEvMan::SendText(ev::Code code, std::intptr_t object, std::intptr_t value, std::string_view text)
{
    Deliver(MakeTextEvent(code, EvMode::Sent, object, value, text));
}

void cmcEvMan::PostText(ev::Code code, std::intptr_t object, std::intptr_t value, std::string_view text)
{
    queue_.push_back({MakeTextEvent(code, EvMode::Posted, object, value, text), true, false});
}

void cmcEvMan::PostData(ev::Code code, const void* data, int length)
{
    cmcEvent event = MakeEvent(code, EvMode::Posted, 0, 0);
    if (data && length > 0) {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        event.data.assign(bytes, bytes + length);
    }
    queue_.push_back({std::move(event), true, false});
}

const cmcEvAns* cmcEvMan::Request(ev::Code code, std::intptr_t object, std::intptr_t value)
{
    cmcEvAns* outer = frames_.Open();
    Deliver(MakeEvent(code, EvMode::Request, object, value));
    return frames_.Close(outer);
}

void cmcEvMan::Answer(std::intptr_t first, std::int32_t second, const void* data, int length)
{
    frames_.Answer(first, second, data, length);
}

void cmcEvMan::Dispatch()
{
    for (QueueEntry& entry : queue_)
        entry.isNew = false;
    // Events posted during this walk are appended with the new mark and are skipped.
    for (QueueEntry& entry : queue_) {
        if (entry.done || entry.isNew)
            continue;
        Deliver(entry.event);
        entry.done = true;
    }
    queue_.remove_if([](const QueueEntry& entry) { return entry.done; });
    // A send whose listener runs a modal loop may still be walking the listeners below us.
    if (deliveries_ == 0)
        listeners_.remove_if([](const ListenerEntry& entry) { return entry.removed; });
}

void cmcEvMan::Deliver(const cmcEvent& event)
{
    // Listeners added meanwhile sit before the walk's position and are not called by it.
    ++deliveries_;
    for (ListenerEntry& entry : listeners_) {
        if (!entry.removed)
            entry.callback(entry.context, event);
    }
    --deliveries_;
}
