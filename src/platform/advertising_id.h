// The identifier that a phone offers to advertisers, and the user's say over it.
#pragma once

#include "platform/handle.h"

#include <QString>

#include <functional>

namespace zoo {

enum class TrackingStatus { notDetermined, restricted, denied, authorised };

class AdvertisingId {
public:
    virtual ~AdvertisingId() = default;

    virtual TrackingStatus status() const = 0;
    // Shows the system's prompt.
    virtual Handle requestAuthorisation(std::function<void(TrackingStatus)> done) = 0;
    virtual Handle requestId(std::function<void(const QString& id, bool limitAdTracking)> done) = 0;
};

} // namespace zoo
