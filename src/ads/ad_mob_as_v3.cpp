// The wrapper's set-up, request flags, activation state and banner.
#include "ads/ad_mob_as_v3.h"

#include "engine/stage.h"
#include "platform/log.h"

namespace zoo {
namespace {

// Counts living wrappers, not successful set-ups: the constructor adds one even where there is no
// network, and the destructor takes it back, so isInit turns false once the last is gone.
int wrappers = 0;

const AdUnits& unitsFor(const DeviceFacts& device, const AdSettings& settings) {
    if (settings.testEnabled)
        return device.isIos() ? settings.iosTest : settings.androidTest;
    return device.isIos() ? settings.ios : settings.android;
}

// The match is exact: "PG" gives PG, while "pg" or an unknown name gives unspecified.
MaxAdContentRating ratingNamed(const QString& name) {
    using enum MaxAdContentRating;
    static const std::map<QString, MaxAdContentRating> ratings{
        {"G", G}, {"PG", PG}, {"T", T}, {"MA", MA}};
    const auto found = ratings.find(name);
    return found == ratings.end() ? unspecified : found->second;
}

} // namespace

AdMobAsV3::AdMobAsV3(Stage& stage, Platform& platform, ConsentFacts& consent, bool& preloaderActive,
                     const AdSettings& settings)
    : Actor(stage), network_(platform.adNetwork), connection_(platform.network), consent_(consent),
      preloaderActive_(preloaderActive), settings_(settings),
      units_(unitsFor(platform.device.facts(), settings)) {
    ++wrappers;
    if (!network_) {
        log("AdMob is not supported on this platform.");
        return;
    }
    network_->selectAdMob();
    if (consent.isInit())
        initialise();
    else
        listen(consent, ConsentFacts::CONSENT_ACQUIRE, &AdMobAsV3::initialise);
}

AdMobAsV3::~AdMobAsV3() { --wrappers; }

bool AdMobAsV3::isInit() { return wrappers > 0; }

void AdMobAsV3::initialise() {
    log(QString("consent is settled, isIBA %1").arg(consent_.isIBA()));
    // Without this a later CONSENT_ACQUIRE would run the whole set-up again, stage listeners
    // included.
    unlisten(consent_, ConsentFacts::CONSENT_ACQUIRE, &AdMobAsV3::initialise);
    initialisation_ = network_->initialise([this] { makeAds(); });
    listen(stage(), Event::DEACTIVATE, &AdMobAsV3::onDeactivate);
    listen(stage(), Event::EXITING, &AdMobAsV3::onExiting);
    listen(stage(), Event::ACTIVATE, &AdMobAsV3::onActivate);
}

void AdMobAsV3::makeAds() {
    log("initialised");
    if (network_->supportsInterstitials()) {
        interstitial_ = network_->makeInterstitial(units_.interstitial, interstitialEvents());
        if (settings_.preloadInterstital)
            loadInterstitialAd();
    }
    if (!units_.rewarded.isEmpty() && network_->supportsRewarded()) {
        rewardedVideoAd_ = network_->makeRewarded(units_.rewarded, rewardedEvents());
        rewardVideoLoadNewOne();
    }
    if (!units_.banner.isEmpty()) {
        adView_ = network_->makeBanner(units_.banner);
        // Applies a wish made before the banner existed, when setVisibility could only store it.
        setVisibility(bannerVisible_);
    }
}

AdRequest AdMobAsV3::buildRequest() {
    // An empty rating leaves the last one in force, which is T until consent names another.
    if (const QString rating = consent_.getContentRating(); !rating.isEmpty())
        contentRating_ = ratingNamed(rating);
    AdConfiguration configuration = network_->configuration();
    configuration.maxContentRating = contentRating_;
    configuration.testDevices = settings_.testDevices;

    // Where the network's own form was the way to consent, the network knows the answer.
    const bool askedByNetwork = consent_.isFundingChoice() && !consent_.isSkipFundingChoice();
    // The first matching rule wins, and only the last branch touches personalisation. There, isIBA
    // false makes the request non-personalised unless the network's own form did the asking;
    // isCoppaWR makes it so either way.
    AdRequest request;
    if (consent_.isCoppaEU())
        configuration.underAgeOfConsent = true;
    else if (consent_.isCoppa())
        configuration.childDirected = true;
    else
        request.nonPersonalised = consent_.isCoppaWR() || (!consent_.isIBA() && !askedByNetwork);
    // These flags are set on the network, not carried by the request, so they must be in place
    // before the caller passes the request to load.
    network_->setConfiguration(configuration);
    return request;
}

// The guard is strict: after a return at 10 s, a guard of 7000 ms still refuses at 17 s and allows
// the ad just after.
bool AdMobAsV3::mayShow(const FullScreenAd* ad, Milliseconds guard) const {
    return ad && ad->isLoaded() && showAds_ && stage().now() - timerLastActivate_ > guard;
}

// The loading overlay holds a reference to deactivateMode_, so setting it here also halts its bar.
void AdMobAsV3::onDeactivate() {
    log("deactivated");
    showAds_ = false;
    deactivateMode_ = true;
}

// The event comes last because NetworkInfoState may reload on it, and loadInterstitialAd refuses
// while showAds_ is false.
void AdMobAsV3::onActivate() {
    log("activated");
    timerLastActivate_ = stage().now();
    showAds_ = true;
    deactivateMode_ = false;
    dispatchEvent(ACTIVATE_ON);
}

void AdMobAsV3::destroyAd() {
    adView_.reset();
    dispatchEvent(DESTROY_BANNER);
}

void AdMobAsV3::setVisibility(bool visibility) {
    bannerVisible_ = visibility;
    try {
        if (adView_)
            adView_->setVisible(visibility);
    } catch (const std::exception&) {
        log("cant change visibility - do you have an ad loaded?");
    }
}

void AdMobAsV3::fail(const QString& reason) {
    log(reason);
    dispatchEvent(FAILED_LOAD);
}

void AdMobAsV3::log(const QString& line) { trace("[AdMob] " + line); }

} // namespace zoo
