/*
 * Turns reachability notifications into reloads, acting only on a change from unreachable to
 * reachable and putting the work off while the app is deactivated.
 */
#include "ads/network_info_state.h"

#include "platform/log.h"

namespace zoo {

NetworkInfoState::NetworkInfoState(Network& network, AdMobAsV3& admobInstance,
                                   std::function<void()> hndNewWork)
    : admob_(admobInstance), hndNewWork_(std::move(hndNewWork)) {
    if (network.isSupported())
        subscription_ = network.subscribe([this](bool reachable) { onChange(reachable); });
}

void NetworkInfoState::onChange(bool reachable) {
    trace(QString("[NetworkInfoState] reachable %1").arg(reachable));
    // An empty optional does not equal false, so a first notification of true reloads nothing.
    // False and then true reloads; true and then true does not.
    const bool wasUnreachable = std::exchange(previousNetworkState_, reachable) == false;
    if (!reachable || !wasUnreachable)
        return;
    if (admob_.deactivateMode())
        listen(admob_, AdMobAsV3::ACTIVATE_ON, &NetworkInfoState::reload);
    else
        reload();
}

void NetworkInfoState::reload() {
    trace("[NetworkInfoState] reloading");
    // Makes the wait a single one; otherwise each later return to the foreground would reload
    // again.
    unlisten(admob_, AdMobAsV3::ACTIVATE_ON, &NetworkInfoState::reload);
    admob_.loadInterstitialAd();
    admob_.rewardVideoLoadNewOne();
    hndNewWork_();
}

} // namespace zoo
