/*
 * Passes calls to a native extension context and turns its status messages into engine events.
 * service() is the way to the context: it makes one when there is none and hooks onStatus() to it.
 * dispose() undoes both, so a later call starts over.
 */
#include "crosspromo/extension/tallyvine.h"

#include <QJsonDocument>
#include <QJsonValue>

#include <stdexcept>

namespace zoo::extension {

NativeContext& Tallyvine::service() {
    if (context_)
        return *context_;
    context_ = plugins_ ? plugins_->createContext(EXT_CONTEXT_ID) : nullptr;
    if (!context_)
        throw std::runtime_error("The native extension context could not be created");
    context_->onStatus = std::bind_front(&Tallyvine::onStatus, this);
    return *context_;
}

void Tallyvine::dispose() {
    // Unhooked before it is let go: the context is shared and may live on, while the callback
    // holds a bare pointer to this object.
    if (const auto context = std::exchange(context_, nullptr))
        context->onStatus = nullptr;
}

QString Tallyvine::uniqueId(const QString& type) {
    return service().call("deviceUniqueId", type).toString();
}

QString Tallyvine::textOr(const QString& call, const QString& fallback, const QString& argument) {
    // The context is made inside the try, so a missing plugin also ends in the fallback.
    try {
        return service().call(call, argument).toString();
    } catch (const std::exception&) {
        return fallback;
    }
}

void Tallyvine::onStatus(const QString& code, const QString& level) {
    if (code == "extension:error") {
        ErrorEvent event(level);
        dispatchEvent(event);
    } else if (code == PackageManagerEvent::PACKAGE_REMOVED.data()) {
        const QJsonDocument details = QJsonDocument::fromJson(level.toUtf8());
        if (!details.isObject())
            return;
        PackageManagerEvent event(PackageManagerEvent::PACKAGE_REMOVED,
                                  details["packageName"].toString());
        dispatchEvent(event);
    }
}

} // namespace zoo::extension
