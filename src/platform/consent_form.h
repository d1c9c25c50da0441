// The ad network's own consent form. It keeps the user's choices in the device's default
// preferences, under the keys of IAB TCF v2. Every answer comes later, through the frame loop.
#pragma once

#include "platform/handle.h"

#include <QString>

#include <functional>

namespace zoo {

enum class ConsentStatus { unknown = 0, notRequired = 1, required = 2, obtained = 3 };

class ConsentForm {
public:
    using Done = std::function<void(const QString& error)>; // empty on success

    virtual ~ConsentForm() = default;

    // Asks the network what this user needs; status() and isAvailable() then tell.
    virtual Handle requestUpdate(bool underAgeOfConsent, Done done) = 0;
    virtual ConsentStatus status() const = 0;
    virtual bool isAvailable() const = 0;

    virtual Handle load(Done done) = 0;
    virtual Handle show(std::function<void()> onDismissed) = 0;
};

} // namespace zoo
