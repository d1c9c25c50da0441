// Whether the internet can be reached. The device reports what it learns; subscribers hear of
// changes through the frame loop.
#pragma once

#include "platform/completions.h"
#include "platform/subscribers.h"

namespace zoo {

class Network {
public:
    explicit Network(Completions& completions) : completions_(completions) {}

    // False on a device that cannot tell, which counts as reachable.
    bool isSupported() const { return supported_; }
    bool isReachable() const { return reachable_; }
    // The first report is of the state at subscription.
    Handle subscribe(std::function<void(bool reachable)> onChange);

    // For the device's side.
    void setSupported(bool supported) { supported_ = supported; }
    void setReachable(bool reachable);

private:
    Completions& completions_;
    Subscribers<bool> subscribers_;
    Handle announcement_;
    bool supported_ = false;
    bool reachable_ = true;
};

} // namespace zoo
