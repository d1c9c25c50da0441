#pragma once

#include <memory>
#include <utility>

namespace zoo {

// Keeps a request or a subscription alive. Once the handle is cancelled, replaced or destroyed, its
// callback never runs again, so a callback may safely capture the object that holds the handle.
class [[nodiscard]] Handle {
public:
    Handle() = default;
    explicit Handle(std::shared_ptr<void> work) : work_(std::move(work)) {}
    Handle(Handle&&) = default;
    Handle& operator=(Handle&&) = default;

    void cancel() { work_.reset(); }

private:
    std::shared_ptr<void> work_;
};

} // namespace zoo
