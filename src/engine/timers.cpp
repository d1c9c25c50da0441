/*
 * Keeps the pending timers sorted by due time, so that the front one is always next. Both a new
 * timer and the next round of an interval go in through enqueue. One call of runNext runs at most
 * one timer, so a caller repeats it with the same limit until it returns false.
 */
#include "engine/timers.h"

#include "engine/event.h"

#include <algorithm>

namespace zoo {

TimerId Timers::start(Milliseconds delay, Repeat repeat, std::weak_ptr<void> owner,
                      std::function<void()> action) {
    // At least a millisecond, so that timers that start timers cannot hold the clock still.
    delay = std::max(delay, 1ms);
    enqueue({++lastId_, now_ + delay, repeat == Repeat::forever ? delay : 0ms, std::move(owner),
             std::move(action)});
    return lastId_;
}

void Timers::cancel(TimerId id) {
    std::erase_if(queue_, [id](const Timer& timer) { return timer.id == id; });
}

std::optional<Milliseconds> Timers::nextDue() const {
    return queue_.empty() ? std::nullopt : std::optional(queue_.front().due);
}

bool Timers::runNext(Milliseconds limit) {
    if (queue_.empty() || queue_.front().due > limit) {
        now_ = std::max(now_, limit);
        return false;
    }
    const Timer timer = std::move(queue_.front());
    queue_.erase(queue_.begin());
    now_ = timer.due;
    if (timer.owner.expired())
        return true;
    // The interval is queued again before its action runs, so that the action can cancel it by its
    // own id.
    if (timer.period > 0ms)
        enqueue({timer.id, now_ + timer.period, timer.period, timer.owner, timer.action});
    runGuarded(timer.action);
    return true;
}

void Timers::enqueue(Timer timer) {
    // Equal due times keep their order of arrival.
    const auto place = std::ranges::upper_bound(queue_, timer.due, {}, &Timer::due);
    queue_.insert(place, std::move(timer));
}

} // namespace zoo
