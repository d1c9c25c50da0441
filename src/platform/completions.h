// The platform never answers inside the call that asked. It posts a completion here, and the frame
// loop delivers it, so answers arrive at the same point of a frame on any clock.
#pragma once

#include "platform/handle.h"

#include <functional>
#include <vector>

namespace zoo {

class Completions {
public:
    Handle post(std::function<void()> completion);

    // Runs what was posted before this call, in order. An exception ends its completion only.
    void deliver();

private:
    std::vector<std::weak_ptr<std::function<void()>>> posted_;
};

} // namespace zoo
