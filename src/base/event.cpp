/*
 * Keeps an event's listeners and calls them from copies of its lists. Removal both erases a
 * listener and sets its flag, because a raise under way still holds the erased ones in its copy.
 */
#include "base/event.h"

#include <algorithm>

namespace fennick {

struct EventBase::Listener {
    ListenerId id;
    Lifeline owner;
    Call call;
    MethodKey method;
    bool removed = false;
};

// Sets the flags too, so a raise whose listener destroys the event calls none of the remaining
// ones.
EventBase::~EventBase() { RemoveAllListeners(); }

ListenerId EventBase::AddCall(const Owner& owner, Call call, MethodKey method) {
    // One count serves all events and starts at 1, so no listener gets `ListenerId::None`.
    static std::uint64_t lastId = 0;
    RemoveWhere([](const Listener& listener) { return !listener.owner.IsAlive(); });
    listeners.push_back(
        std::make_shared<Listener>(Listener{ListenerId{++lastId}, owner.lifeline, std::move(call), method}));
    return listeners.back()->id;
}

void EventBase::Remove(ListenerId id) {
    RemoveWhere([id](const Listener& listener) { return listener.id == id; });
}

void EventBase::RemoveMethod(const Tracked& owner, const MethodKey& method) {
    // Searches from the back: after adding the same method twice, one removal leaves the earlier
    // one.
    const auto last = std::find_if(listeners.rbegin(), listeners.rend(), [&](const auto& listener) {
        return listener->owner.Get() == &owner && listener->method == method;
    });
    if (last != listeners.rend()) Remove((*last)->id);
}

void EventBase::RemoveOwnedBy(const Owner& owner) {
    RemoveWhere([&](const Listener& listener) { return listener.owner.Get() == owner.lifeline.Get(); });
}

void EventBase::RemoveAllListeners() {
    RemoveWhere([](const Listener&) { return true; });
}

void EventBase::RemoveWhere(const std::function<bool(const Listener&)>& matches) {
    // The assignment records the match in the shared listener as well as erasing it from this
    // list.
    std::erase_if(listeners, [&](const auto& listener) { return listener->removed = matches(*listener); });
}

void EventBase::RaiseCalls(const void* arguments, const void* firstArgument) const {
    // Copies, because a call may change the lists or free the event itself.
    const auto boundNow = bindings;
    const auto listeningNow = listeners;
    for (const auto& binding : boundNow) binding->Invoke(firstArgument);
    for (const auto& listener : listeningNow) {
        // Tested just before each call, since an earlier call may have removed this listener or
        // destroyed its owner.
        if (listener->removed || !listener->owner.IsAlive()) continue;
        Guarded(listener->owner, [&] { listener->call(arguments); });
    }
}

}  // namespace fennick
