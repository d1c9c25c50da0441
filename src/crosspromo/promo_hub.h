// What every piece of the promotion client shares: the device, the permissions, the service's
// address, the texts, the log, and the dispatcher through which the game hears of it.
#pragma once

#include "crosspromo/localization/loc_tallyvine.h"
#include "crosspromo/utils/path.h"
#include "privacy/advert_consent.h"

namespace zoo {

class PromoHub : public Actor {
public:
    // Each click is announced before its store page opens.
    static constexpr std::string_view MOREAPPS_CLICKED = "moreAppsClicked";
    static constexpr std::string_view MOREAPPS_DISMISSED = "moreAppsDismissed";
    static constexpr std::string_view BANNER_CLICKED = "bannerClicked";
    static constexpr std::string_view INTERSTITIAL_CLICKED = "interstitialClicked";
    static constexpr std::string_view INTERSTITIAL_DISPLAYED = "interstitialDisplayed";
    static constexpr std::string_view INTERSTITIAL_DISMISSED = "interstitialDismissed";

    // The root folder of the caches and the register.
    static constexpr const char* STORAGE_DIRECTORY = "norvessa";

    PromoHub(Stage& stage, Platform& platform, const AdvertConsent& consent, QString tallyvineURL)
        : Actor(stage), platform(platform), consent(consent), path{std::move(tallyvineURL)} {}

    // Read when first needed.
    LocTALLYVINE& strings() { return strings_ ? *strings_ : strings_.emplace(platform); }

    // Lines may hold identifiers, so only the latest is kept and none is printed.
    void debugLog(QString str) { testEventText = std::move(str); }
    void log(const QString& txt) { debugLog("[TallyVine] " + txt); }

    Platform& platform;
    const AdvertConsent& consent;
    const Path path;
    EventDispatcher DISPACHER;
    QString testEventText;

private:
    std::optional<LocTALLYVINE> strings_;
};

} // namespace zoo
