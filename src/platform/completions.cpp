#include "platform/completions.h"

#include "platform/log.h"

namespace zoo {

Handle Completions::post(std::function<void()> completion) {
    auto kept = std::make_shared<std::function<void()>>(std::move(completion));
    posted_.push_back(kept);
    return Handle(std::move(kept));
}

void Completions::deliver() {
    for (const auto& posted : std::exchange(posted_, {})) {
        const auto completion = posted.lock();
        if (!completion)
            continue;
        try {
            // Handles are kept long after the answer, and must not keep it too.
            std::exchange(*completion, nullptr)();
        } catch (const std::exception& error) {
            logError(error.what());
        }
    }
}

} // namespace zoo
