// What a simulated device has for the maker's applications: their app group and their plugin.
#pragma once

#include "platform/app_group_defaults.h"
#include "platform/native_plugins.h"
#include "platform/stores.h"

namespace zoo {

// Keeps its texts in a store that is named after the group.
class SimulatedAppGroup : public AppGroupDefaults {
public:
    explicit SimulatedAppGroup(Stores& stores) : stores_(stores) {}

    Handle setup(int setupValue, const QString& groupIdentifier, Sharing sharing,
                 std::function<void()> initialised) override;
    std::optional<QString> value(const QString& key) const override;
    bool setValue(const QString& key, const QString& value) override;

private:
    Stores& stores_;
    Store* group_ = nullptr;
};

class SimulatedPlugins : public NativePlugins {
public:
    std::shared_ptr<NativeContext> createContext(const QString& id) override;

    // To the context made last, if it is still there.
    void sendStatus(const QString& code, const QString& level) const;

    // A call that has no result here fails.
    QVariantMap results{{"isSupported", true},
                        {"version", "1.0"},
                        {"implementation", "simulated"},
                        {"deviceUniqueId", "simulated-vendor-id"},
                        {"addEventListener", {}}};
    QStringList calls; // each as "name(argument)"

private:
    class Context;

    std::weak_ptr<NativeContext> latest_;
};

} // namespace zoo
