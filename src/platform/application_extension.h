// What a phone tells an application about itself.
#pragma once

#include <QString>

namespace zoo {

class ApplicationExtension {
public:
    virtual ~ApplicationExtension() = default;

    virtual QString deviceUniqueId() const = 0;
    // This application's folder on shared storage; its path holds the application identifier.
    virtual QString externalFilesFolder() const = 0;

    // The default preferences, which libraries in the application share. Empty for a missing key.
    virtual QString preference(const QString& key) const = 0;
    virtual void setPreference(const QString& key, const QString& value) = 0;
};

} // namespace zoo
