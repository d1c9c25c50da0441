/*
 * Delivers an event to the listeners of its type by falling priority, and keeps the list sorted so
 * that dispatching only has to walk it. Adding, dispatching and asking all judge by a listener's
 * `alive` whether its owner has ended.
 */
#include "engine/event.h"

#include "platform/log.h"

#include <QVarLengthArray>

#include <algorithm>

namespace zoo {

void runGuarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        logError(QString::fromUtf8(error.what()));
    }
}

void EventDispatcher::dispatchEvent(Event& event) {
    // Work on a copy: a handler may change the list, or destroy this dispatcher.
    QVarLengthArray<std::shared_ptr<Listener>, 8> audience;
    for (const auto& listener : listeners_)
        if (listener->type == event.type)
            audience.append(listener);

    for (const auto& listener : audience) {
        if (event.stoppedAtOnce)
            break;
        // Checked right before the call, since an earlier handler may have ended the owner or
        // removed the listener after the copy was made.
        if (!listener->alive.expired())
            runGuarded([&] { listener->call(event); });
    }
}

void EventDispatcher::dispatchEvent(std::string_view type) {
    Event event(type);
    dispatchEvent(event);
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return std::ranges::any_of(listeners_, [&](const auto& listener) {
        return listener->type == type && !listener->alive.expired();
    });
}

void EventDispatcher::add(Listener listener) {
    // Ended listeners go first: a new owner may have the address of an old one and would then pass
    // for known.
    std::erase_if(listeners_, [](const auto& old) { return old->alive.expired(); });
    const bool known = std::ranges::any_of(listeners_, [&](const auto& old) {
        return old->type == listener.type && old->owner == listener.owner &&
               old->member == listener.member;
    });
    if (known)
        return;
    // Stopping at the first lower priority puts equals in the order they came: 0 added to 5, 0, -1
    // goes after the 0.
    const auto place = std::ranges::find_if(
        listeners_, [&](const auto& old) { return old->priority < listener.priority; });
    listeners_.insert(place, std::make_shared<Listener>(std::move(listener)));
}

void EventDispatcher::remove(std::string_view type, const Owner* owner, const MemberKey& member) {
    std::erase_if(listeners_, [&](const auto& listener) {
        const bool match =
            listener->type == type && listener->owner == owner && listener->member == member;
        if (match)
            listener->alive.reset(); // a dispatch under way skips it too
        return match;
    });
}

} // namespace zoo
