// Texts that the applications of one maker share on a device.
#pragma once

#include "platform/handle.h"

#include <QString>

#include <functional>
#include <optional>

namespace zoo {

class AppGroupDefaults {
public:
    enum class Sharing { contentProvider };

    virtual ~AppGroupDefaults() = default;

    // `initialised` may run before this returns.
    virtual Handle setup(int setupValue, const QString& groupIdentifier, Sharing sharing,
                         std::function<void()> initialised) = 0;

    virtual std::optional<QString> value(const QString& key) const = 0;
    virtual bool setValue(const QString& key, const QString& value) = 0;
};

} // namespace zoo
