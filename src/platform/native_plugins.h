// Native code that is packaged with the application. A plugin is reached through a context, which
// takes calls by name and sends statuses back.
#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace zoo {

class NativeContext {
public:
    virtual ~NativeContext() = default;

    // Throws if the call fails.
    virtual QVariant call(const QString& name, const QString& argument = {}) = 0;

    std::function<void(const QString& code, const QString& level)> onStatus;
};

class NativePlugins {
public:
    virtual ~NativePlugins() = default;

    // Null if there is no such plugin.
    virtual std::shared_ptr<NativeContext> createContext(const QString& id) = 0;
};

} // namespace zoo
