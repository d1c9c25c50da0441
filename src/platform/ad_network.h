// An advertising network. An ad is loaded ahead and shown later; while it shows, the network has
// the screen and the application counts as in the background. Every event comes later, through the
// frame loop, and a load that fails raises none.
#pragma once

#include "platform/handle.h"

#include <QStringList>

#include <functional>

namespace zoo {

enum class MaxAdContentRating { unspecified, G, PG, T, MA };

// Holds for every load that starts after it is set.
struct AdConfiguration {
    MaxAdContentRating maxContentRating = MaxAdContentRating::unspecified;
    bool underAgeOfConsent = false;
    bool childDirected = false;
    QStringList testDevices;
};

struct AdRequest {
    bool nonPersonalised = false;
};

// An interstitial or a rewarded video. Its events end with it.
class FullScreenAd {
public:
    struct Events {
        std::function<void()> loaded;
        std::function<void(int errorCode)> failedToShow;
        std::function<void()> shown;
        std::function<void()> dismissed;
        std::function<void(int amount, const QString& type)> rewardEarned{}; // videos only
    };

    virtual ~FullScreenAd() = default;

    // May throw if the load cannot be started.
    virtual void load(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
};

// A strip as wide as suits the screen. It starts hidden and leaves the screen when it ends.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void setVisible(bool visible) = 0;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    // An extension may serve several networks. This comes before any other use, the form's too.
    virtual void selectAdMob() = 0;
    virtual Handle initialise(std::function<void()> done) = 0;

    virtual bool supportsInterstitials() const = 0;
    virtual bool supportsRewarded() const = 0;
    virtual std::unique_ptr<FullScreenAd> makeInterstitial(const QString& unit,
                                                           FullScreenAd::Events events) = 0;
    virtual std::unique_ptr<FullScreenAd> makeRewarded(const QString& unit,
                                                       FullScreenAd::Events events) = 0;
    virtual std::unique_ptr<BannerView> makeBanner(const QString& unit) = 0;

    virtual AdConfiguration configuration() const = 0;
    virtual void setConfiguration(const AdConfiguration& configuration) = 0;
};

} // namespace zoo
