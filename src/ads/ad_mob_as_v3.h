// The game's one wrapper over the ad network. It waits for consent, then keeps one interstitial and
// one rewarded video loaded, each asked for with the flags that consent calls for. It shows nothing
// in the background or just after a return from it. On a device without a network it is inert.
//
// A caller listens for the two events that can end its request before it asks, because FAILED_LOAD
// may come inside the call. That one event serves both kinds of ad.
#pragma once

#include "ads/ad_settings.h"
#include "ads/loading_overlay.h"
#include "platform/ad_network.h"
#include "platform/platform.h"
#include "privacy/consent_facts.h"

namespace zoo {

class AdMobAsV3 : public Actor, public EventDispatcher {
public:
    // The ad will not show, or a preload was refused.
    static constexpr std::string_view FAILED_LOAD = "FAILED_LOAD";
    static constexpr std::string_view DESTROY_BANNER = "DESTROY_BANNER";
    static constexpr std::string_view ACTIVATE_ON = "ACTIVATE_ON";

    static constexpr std::string_view SCREEN_PRESENTED = "SCREEN_PRESENTED";
    static constexpr std::string_view SCREEN_DISMISSED = "SCREEN_DISMISSED";
    // The loading overlay ended without an interstitial; follows FAILED_LOAD.
    static constexpr std::string_view TIMER_ENDED = "TIMER_ENDED";

    static constexpr std::string_view REWARDED_RECEIVED = "REWARDED_RECEIVED"; // a video has loaded
    static constexpr std::string_view REWARDED_OPENED = "REWARDED_OPENED";
    static constexpr std::string_view REWARDED_REWARDED = "REWARDED_REWARDED";
    static constexpr std::string_view REWARDED_CLOSED = "REWARDED_CLOSED";

    // How long after a return to the foreground each kind of ad is held back.
    static constexpr Milliseconds ACTIVATE_TIME_DELAY = 7000ms;
    static constexpr Milliseconds ACTIVATE_TIME_DELAY_REWARD = 2000ms;
    static constexpr int interstialShowedUpMax = 8; // in one run

    AdMobAsV3(Stage& stage, Platform& platform, ConsentFacts& consent, bool& preloaderActive,
              const AdSettings& settings);
    ~AdMobAsV3() override;

    // Whether this run has made its wrapper.
    static bool isInit();
    bool isSupported() const { return network_ != nullptr; }
    // Whether the app is in the background.
    bool deactivateMode() const { return deactivateMode_; }

    void destroyAd();
    void setVisibility(bool visibility);

    void loadInterstitialAd();
    // Covers the stage for three seconds, and only then decides. Ends with SCREEN_DISMISSED or
    // FAILED_LOAD; in the background it does nothing at all.
    void showInterstitialAd();

    void rewardVideoLoadNewOne();
    // Ends with REWARDED_CLOSED or FAILED_LOAD; in the background it does nothing at all.
    void showRewardAd();
    // Of the latest request only.
    bool didReceiveReward() const { return rewardReceived_; }

private:
    void initialise();
    void makeAds();
    AdRequest buildRequest();
    bool mayShow(const FullScreenAd* ad, Milliseconds guard) const;
    void onDeactivate();
    void onExiting() { showAds_ = false; }
    void onActivate();
    void fail(const QString& reason);
    static void log(const QString& line);

    FullScreenAd::Events interstitialEvents();
    void onOverlayFilled();
    void onInterstitialFailedToShow(int errorCode);
    void onInterstitialShown();
    void onInterstitialDismissed();

    FullScreenAd::Events rewardedEvents();
    void onRewardedLoaded();
    void onRewardedShown();
    void onRewardEarned(int amount, const QString& type);
    void onRewardedDismissed();

    AdNetwork* network_;
    const Network& connection_;
    ConsentFacts& consent_;
    bool& preloaderActive_;
    AdSettings settings_;
    AdUnits units_;
    MaxAdContentRating contentRating_ = MaxAdContentRating::T;
    Handle initialisation_;

    bool showAds_ = true;
    bool deactivateMode_ = false;
    Milliseconds timerLastActivate_{0};

    std::unique_ptr<BannerView> adView_;
    bool bannerVisible_ = true;

    std::unique_ptr<FullScreenAd> interstitial_;
    std::optional<LoadingOverlay> overlay_; // of the latest request
    int interstialShowedUp_ = 0;

    std::unique_ptr<FullScreenAd> rewardedVideoAd_;
    bool rewardAdLoaded_ = false;
    bool rewardReceived_ = false;
};

} // namespace zoo
