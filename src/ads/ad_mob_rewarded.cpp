// The wrapper's rewarded video.
#include "ads/ad_mob_as_v3.h"
#include "engine/stage.h"
#include "nnetwork/nnetwork.h"

namespace zoo {

FullScreenAd::Events AdMobAsV3::rewardedEvents() {
    return {
        .loaded = [this] { onRewardedLoaded(); },
        .failedToShow = [this](int code) { fail(QString("video failed to show: %1").arg(code)); },
        .shown = [this] { onRewardedShown(); },
        .dismissed = [this] { onRewardedDismissed(); },
        .rewardEarned = std::bind_front(&AdMobAsV3::onRewardEarned, this)};
}

// Does nothing while a loaded video waits, or before makeAds has made the ad. An error from load
// is only logged, without the FAILED_LOAD that loadInterstitialAd would raise.
void AdMobAsV3::rewardVideoLoadNewOne() {
    if (rewardAdLoaded_ || !rewardedVideoAd_)
        return;
    try {
        rewardedVideoAd_->load(buildRequest());
    } catch (const std::exception& error) {
        log(error.what());
    }
}

void AdMobAsV3::showRewardAd() {
    // First of all: even a request that goes unanswered must not inherit the last one's reward.
    rewardReceived_ = false;
    if (!showAds_)
        return;
    if (!network_ || !network_->supportsRewarded())
        return fail("Reward Ad not supported");
    // A loaded video can be refused here too: a request 1.5 s after a return fails the 2000 ms
    // guard and ends in FAILED_LOAD.
    if (mayShow(rewardedVideoAd_.get(), ACTIVATE_TIME_DELAY_REWARD)) {
        log("Show Reward Ad");
        return rewardedVideoAd_->show();
    }
    fail("The rewarded video is not yet preloaded!");
    // The dialog is for a known loss of connection; where reachability cannot be told, it stays
    // away.
    if (connection_.isSupported() && !connection_.isReachable())
        NNetwork(stage()).showDialog();
}

void AdMobAsV3::onRewardedLoaded() {
    rewardAdLoaded_ = true;
    log("Reward Received");
    dispatchEvent(REWARDED_RECEIVED);
}

void AdMobAsV3::onRewardedShown() {
    log("Reward Opened");
    dispatchEvent(REWARDED_OPENED);
    rewardReceived_ = false;
    // A video is used up once shown, so the next rewardVideoLoadNewOne may load another.
    rewardAdLoaded_ = false;
}

void AdMobAsV3::onRewardEarned(int amount, const QString& type) {
    log(QString("earned %1 %2").arg(amount).arg(type));
    rewardReceived_ = true;
    dispatchEvent(REWARDED_REWARDED);
}

// rewardReceived_ is left alone, so a listener for REWARDED_CLOSED can still read
// didReceiveReward. rewardAdLoaded_ has to be false before the reload, which would otherwise
// return at once.
void AdMobAsV3::onRewardedDismissed() {
    log("Rewarded video closed.");
    dispatchEvent(REWARDED_CLOSED);
    rewardAdLoaded_ = false;
    showAds_ = true;
    log("Preloading next reward");
    rewardVideoLoadNewOne();
}

} // namespace zoo
