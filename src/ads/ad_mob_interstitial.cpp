// The wrapper's interstitial: loaded ahead, shown behind the loading overlay, and loaded again.
#include "ads/ad_mob_as_v3.h"

namespace zoo {

FullScreenAd::Events AdMobAsV3::interstitialEvents() {
    return {.loaded = [] { log("interstitial loaded"); },
            .failedToShow = std::bind_front(&AdMobAsV3::onInterstitialFailedToShow, this),
            .shown = [this] { onInterstitialShown(); },
            .dismissed = [this] { onInterstitialDismissed(); }};
}

// Refusals differ: while showAds_ is false this only logs, but an unsupported kind or a spent
// limit raises FAILED_LOAD inside the call. An ad that is already loaded raises nothing.
void AdMobAsV3::loadInterstitialAd() {
    if (!showAds_)
        return log("show ads false");
    if (!network_ || !network_->supportsInterstitials())
        return fail("Interstitials not supported");
    if (interstialShowedUp_ >= interstialShowedUpMax)
        return fail("reached Maximum Interstitial Limit");
    if (!interstitial_ || interstitial_->isLoaded())
        return;
    try {
        interstitial_->load(buildRequest());
    } catch (const std::exception& error) {
        fail(error.what());
    }
}

void AdMobAsV3::showInterstitialAd() {
    if (!showAds_)
        return;
    if (!network_ || !network_->supportsInterstitials())
        return fail("Interstitials not supported");
    destroyAd();
    // A new overlay replaces, and so ends, the one of an earlier request.
    overlay_.emplace(stage(), deactivateMode_, [this] { onOverlayFilled(); });
}

void AdMobAsV3::onOverlayFilled() {
    // Asked only now, because the ad may finish loading while the bar fills.
    if (mayShow(interstitial_.get(), ACTIVATE_TIME_DELAY)) {
        log("show interstitial now");
        preloaderActive_ = true;
        interstitial_->show();
        ++interstialShowedUp_;
        return;
    }
    // The fade starts before the events go out: a listener that asks again replaces overlay_, and
    // the fade must not fall on the new one.
    overlay_->fadeAway();
    fail("no interstitial to show");
    dispatchEvent(TIMER_ENDED);
}

void AdMobAsV3::onInterstitialFailedToShow(int errorCode) {
    overlay_.reset();
    fail(QString("interstitial failed to show: %1").arg(errorCode));
}

void AdMobAsV3::onInterstitialShown() {
    dispatchEvent(SCREEN_PRESENTED);
    if (overlay_)
        overlay_->blackOut();
}

void AdMobAsV3::onInterstitialDismissed() {
    if (overlay_)
        overlay_->uncover();
    dispatchEvent(SCREEN_DISMISSED);
    if (settings_.preloadInterstital) {
        // loadInterstitialAd refuses while this is false, as it is if the app was deactivated
        // behind the ad. After the eighth show the limit refuses the preload, so FAILED_LOAD
        // follows SCREEN_DISMISSED.
        showAds_ = true;
        log("preloading next interstitial");
        loadInterstitialAd();
    }
}

} // namespace zoo
