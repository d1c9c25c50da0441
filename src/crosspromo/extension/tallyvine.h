// The bridge to the maker's native plugin. Its context is made at the first use; on a device
// without the plugin each use tries again, and throws.
#pragma once

#include "engine/event.h"
#include "platform/native_plugins.h"

namespace zoo::extension {

struct PackageManagerEvent : Event {
    static constexpr std::string_view PACKAGE_REMOVED = "packagemanager:packageremoved";

    explicit PackageManagerEvent(std::string_view eventType, QString name = {})
        : Event(eventType), packageName(std::move(name)) {}

    QString packageName;
};

struct ErrorEvent : Event {
    static constexpr std::string_view ERROR = "error";

    explicit ErrorEvent(QString message) : Event(ERROR), text(std::move(message)) {}

    QString text;
};

class Tallyvine : private EventDispatcher {
public:
    static constexpr const char* EXT_CONTEXT_ID = "com.tallyvine.Plugin";
    static constexpr const char* VERSION = "1.1.129";
    static constexpr const char* VERSION_DEFAULT = "0";
    static constexpr const char* IMPLEMENTATION_DEFAULT = "unknown";
    static constexpr const char* VENDOR = "vendor";

    explicit Tallyvine(NativePlugins* plugins) : plugins_(plugins) {}
    ~Tallyvine() { dispose(); }

    void init() { service(); }
    bool isSupported() { return service().call("isSupported").toBool(); }
    // Ends the context; the next use makes another.
    void dispose();

    static QString version() { return VERSION; }
    // These two never throw.
    QString nativeVersion() { return textOr("version", VERSION_DEFAULT); }
    QString implementation() { return textOr("implementation", IMPLEMENTATION_DEFAULT); }
    QString uniqueId(const QString& type = VENDOR);

    // The plugin watches packages only once it knows that someone listens.
    template <class Listener>
    void addEventListener(std::string_view type, Listener& listener,
                          void (Listener::*handler)(Event&), int priority = 0) {
        listener.listen(*this, type, handler, priority);
        if (type == PackageManagerEvent::PACKAGE_REMOVED)
            textOr("addEventListener", {}, PackageManagerEvent::PACKAGE_REMOVED.data());
    }

private:
    NativeContext& service();
    QString textOr(const QString& call, const QString& fallback, const QString& argument = {});
    void onStatus(const QString& code, const QString& level);

    NativePlugins* plugins_;
    std::shared_ptr<NativeContext> context_;
};

} // namespace zoo::extension
