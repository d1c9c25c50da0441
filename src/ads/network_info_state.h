// Reloads what a lost connection may have cost, once the network is back: both ads, and whatever
// `hndNewWork` does. In the background that waits for the app's return.
#pragma once

#include "ads/ad_mob_as_v3.h"

namespace zoo {

class NetworkInfoState : public Owner {
public:
    NetworkInfoState(Network& network, AdMobAsV3& admobInstance, std::function<void()> hndNewWork);

private:
    void onChange(bool reachable);
    void reload();

    AdMobAsV3& admob_;
    std::function<void()> hndNewWork_;
    Handle subscription_;
    std::optional<bool> previousNetworkState_; // empty until the first notification
};

} // namespace zoo
