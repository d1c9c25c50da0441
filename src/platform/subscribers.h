#pragma once

#include "platform/handle.h"

#include <functional>
#include <vector>

namespace zoo {

// Callbacks that are told of something, in the order they subscribed, while their handles live.
template <typename... Arguments>
class Subscribers {
public:
    using Callback = std::function<void(Arguments...)>;

    Handle add(Callback callback) {
        std::erase_if(callbacks_, [](const auto& each) { return each.expired(); });
        auto kept = std::make_shared<Callback>(std::move(callback));
        callbacks_.push_back(kept);
        return Handle(std::move(kept));
    }

    void notify(Arguments... arguments) const {
        const auto callbacks = callbacks_; // a callback may subscribe another
        for (const auto& each : callbacks) {
            if (const auto callback = each.lock())
                (*callback)(arguments...);
        }
    }

private:
    std::vector<std::weak_ptr<Callback>> callbacks_;
};

} // namespace zoo
