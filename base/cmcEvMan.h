#pragma once
// The event manager: windows announce numbered events here instead of calling each other.
// An event is delivered at once (Send), queued for the next dispatch tick (Post), or
// delivered at once as a request whose listeners may answer (Request). The queue is
// dispatched by a task every 10 ms, so a posted event is always handled after the handler
// that posted it has returned.
//
// Listeners may send, post, request, add or remove listeners while they handle an event:
// removed listeners are only marked during a delivery and unlinked later, and events posted
// during a dispatch wait for the next tick.
#include <cstdint>
#include <list>
#include <string_view>

#include "base/cmcEvAns.h"
#include "base/cmcEvent.h"
#include "base/cmcTask.h"

class cmcEvMan {
public:
    using Listener = void (*)(void* context, const cmcEvent& event);
    static constexpr int DispatchPeriodMs = 10;

    // Starts the dispatch task on the installed timer backend.
    cmcEvMan();
    // Frees queued events undelivered.
    ~cmcEvMan();
    cmcEvMan(const cmcEvMan&) = delete;
    cmcEvMan& operator=(const cmcEvMan&) = delete;

    // Newest first. Adding a listener again replaces its entry, which moves to the front.
    // A null callback is ignored.
    void AddListener(Listener callback, void* context);
    void RemoveListener(Listener callback, void* context);

    void Send(ev::Code code, std::intptr_t object = 0, std::intptr_t value = 0);
    void Post(ev::Code code, std::intptr_t object = 0, std::intptr_t value = 0);
    // With a copy of the text and a terminating zero as data.
    void SendText(ev::Code code, std::intptr_t object, std::intptr_t value, std::string_view text);
    void PostText(ev::Code code, std::intptr_t object, std::intptr_t value, std::string_view text);
    // With a copy of `length` bytes as data; none when `data` is null or `length` not positive.
    void PostData(ev::Code code, const void* data, int length);

    // Delivers at once; returns the first answer (see cmcEvAns for how long it stays valid)
    // or null when nobody answered.
    const cmcEvAns* Request(ev::Code code, std::intptr_t object = 0, std::intptr_t value = 0);
    // Called by a listener while it handles a request; ignored outside a request.
    void Answer(std::intptr_t first, std::int32_t second, const void* data = nullptr, int length = 0);

private:
    struct ListenerEntry {
        Listener callback;
        void* context;
        bool removed;
    };
    struct QueueEntry {
        cmcEvent event;
        bool isNew; // posted since the current dispatch began: waits for the next tick
        bool done;
    };

    void Dispatch();
    void Deliver(const cmcEvent& event);
    void MarkRemoved(Listener callback, void* context);

    std::list<QueueEntry> queue_; // oldest first
    cmcEvFrames frames_;
    std::list<ListenerEntry> listeners_; // newest first
    int deliveries_ = 0;                 // delivery walks on the stack
    cmcTaskPtr task_;
};
