// Timeouts and intervals on the game's clock. Both share one space of identifiers and one way of
// cancelling. The clock moves only when the stage advances it, so it may be real or simulated.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zoo {

using Milliseconds = std::chrono::milliseconds;
using namespace std::chrono_literals;

// 0 names no timer.
using TimerId = int;

class Timers {
public:
    enum class Repeat { once, forever };

    // The timer ends early if `owner` expires.
    TimerId start(Milliseconds delay, Repeat repeat, std::weak_ptr<void> owner,
                  std::function<void()> action);
    // Does nothing for a timer that has run out.
    void cancel(TimerId id);

    Milliseconds now() const { return now_; }
    std::optional<Milliseconds> nextDue() const;

    // Runs the first timer due by `limit`, with the clock at its time. If there is none, moves the
    // clock to `limit` and returns false.
    bool runNext(Milliseconds limit);

private:
    struct Timer {
        TimerId id;
        Milliseconds due;
        Milliseconds period; // zero for a timeout
        std::weak_ptr<void> owner;
        std::function<void()> action;
    };

    void enqueue(Timer timer);

    std::vector<Timer> queue_; // by due time, then by order of arrival
    Milliseconds now_{0};
    TimerId lastId_ = 0;
};

} // namespace zoo
