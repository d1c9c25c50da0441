/*
 * Drives the Tallyvine bridge against simulated native plugins: calls go down and are recorded,
 * results and statuses come back, and statuses reach a listener as events. A bridge without
 * plugins throws when it is used.
 */
#include "crosspromo/promo_rig.h"

namespace zoo::extension {
namespace {

struct Listener : Owner {
    // Each cast holds because the handler is registered for the one event type that it casts to.
    void onRemoved(Event& event) { heard << static_cast<PackageManagerEvent&>(event).packageName; }
    void onError(Event& event) { heard << static_cast<ErrorEvent&>(event).text; }

    QStringList heard;
};

TEST(NativePlugin, OnlyTheVersionAndTheImplementationForgiveAFailure) {
    Tallyvine absent(nullptr);
    EXPECT_THROW(absent.init(), std::runtime_error);
    EXPECT_THROW(absent.isSupported(), std::runtime_error);

    SimulatedPlugins plugins;
    Tallyvine bridge(&plugins);
    EXPECT_EQ(bridge.uniqueId(), "simulated-vendor-id");
    EXPECT_THAT(plugins.calls, testing::ElementsAre("deviceUniqueId(vendor)"));
    // With no result left, the second uniqueId throws, so the first answer was not kept.
    plugins.results.clear();
    EXPECT_THROW(bridge.uniqueId(), std::runtime_error);
    EXPECT_EQ(bridge.nativeVersion(), "0");
    EXPECT_EQ(bridge.implementation(), "unknown");
}

TEST(NativePlugin, StatusesBecomeEventsUntilItIsDisposedOf) {
    SimulatedPlugins plugins;
    Tallyvine bridge(&plugins);
    Listener listener;
    bridge.addEventListener(ErrorEvent::ERROR, listener, &Listener::onError);
    bridge.addEventListener(PackageManagerEvent::PACKAGE_REMOVED, listener, &Listener::onRemoved);
    // Listening for errors causes no native call; listening for removals does.
    EXPECT_THAT(plugins.calls,
                testing::ElementsAre("addEventListener(packagemanager:packageremoved)"));

    plugins.sendStatus("packagemanager:packageremoved", R"({"packageName": "org.gone"})");
    // Neither the unreadable text nor the unknown status reaches the listener.
    plugins.sendStatus("packagemanager:packageremoved", "not JSON");
    plugins.sendStatus("unknown", "{}");
    plugins.sendStatus("extension:error", "broken");
    bridge.dispose();
    plugins.sendStatus("extension:error", "too late");
    EXPECT_THAT(listener.heard, testing::ElementsAre("org.gone", "broken"));
    EXPECT_TRUE(bridge.isSupported());
}

} // namespace
} // namespace zoo::extension
