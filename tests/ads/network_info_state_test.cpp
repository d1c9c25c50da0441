/*
 * Takes the device online and offline and counts how often the watcher calls its reload callback.
 * The fixture starts the ads before it attaches the watcher, and it checks the callback count
 * against the loads that reached both kinds of ad.
 */
#include "ads/network_info_state.h"
#include "support/ad_stage.h"

namespace zoo {
namespace {

struct NetworkWatcher : testing::Test, AdStage {
    void watch() {
        start();
        watcher.emplace(platform.network, *ads, [this] { ++reloads; });
        frames(1);
    }
    void goThrough(std::initializer_list<bool> states) {
        // A frame after each change lets the watcher meet every state in turn.
        for (const bool online : states) {
            device.setOnline(online);
            frames(1);
        }
    }
    void expectReloads(std::size_t count) {
        EXPECT_EQ(reloads, count);
        // The one extra load is the one that start makes.
        EXPECT_EQ(network.interstitial->loads.size(), count + 1);
        EXPECT_EQ(network.video->loads.size(), count + 1);
    }

    std::optional<NetworkInfoState> watcher;
    std::size_t reloads = 0;
};

TEST_F(NetworkWatcher, ReloadsOnlyWhenTheNetworkComesBack) {
    watch();
    goThrough({true, false});
    expectReloads(0);
    goThrough({true, true});
    expectReloads(1);
}

TEST_F(NetworkWatcher, AGameStartedOfflineReloadsWhenTheNetworkComes) {
    device.setOnline(false);
    watch();
    goThrough({true});
    expectReloads(1);
}

TEST_F(NetworkWatcher, ReturnsInTheBackgroundMakeOneReloadAtTheNextActivation) {
    watch();
    stage.setActive(false);
    // The network returns twice here, yet one reload is owed. The second activation below must not
    // repeat it.
    goThrough({false, true, false, true});
    expectReloads(0);
    stage.setActive(true);
    leaveAndReturn();
    expectReloads(1);
}

} // namespace
} // namespace zoo
