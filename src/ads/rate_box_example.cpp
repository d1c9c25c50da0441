/*
 * Chooses between the store's review sheet and the rating extension's dialog, and remembers the
 * outcome in a store named after the app and its version. showRatingDialog compares the stored
 * counter with reviewsAllowed, then either calls requestReview, which raises the counter, or opens
 * the dialog. The extension's answers come back through onNotice, where a choice to rate is stored
 * and announced as DID_RATE. Without the extension rating_ and storage_ are both null, so the
 * public methods test for that first.
 */
#include "ads/rate_box_example.h"

#include "engine/stage.h"
#include "localization/localization_gametitle.h"
#include "platform/log.h"

namespace zoo {
namespace {

constexpr auto counterKey = "reviewControllerCounter";
constexpr auto didRateKey = "didRate";
// The sheet does not say when it has gone, or whether it came at all.
constexpr Milliseconds timeForReview = 10000ms;

void log(const QString& line) { trace("[RateBox] " + line); }

// An empty translation falls back to the English. Only the first letter is raised: "rate now"
// becomes "Rate now".
QString translated(const char* key, const QString& english) {
    const QString found = LocalizationGAMETITLE::instance().getTxt(key);
    const QString text = found.isEmpty() ? english : found;
    return text.left(1).toUpper() + text.mid(1);
}

RatingSettings ratingSettings() {
    return {.autoPrompt = false,
            .launchesUntilPrompt = 2,
            .daysUntilPrompt = -1,
            .daysBeforeReminding = 1,
            .significantEventsUntilPrompt = 1,
            .message = translated(GameKeys::IDS_TR_RATE_AND_COMMENT,
                                  "Rate and/or Comment this game if you like it!"),
            .title = translated(GameKeys::IDS_TR_RATE_US, "RATE US"),
            .rateLabel = translated(GameKeys::IDS_TR_RATE_NOW, "Rate Now"),
            .laterLabel = translated(GameKeys::IDS_TR_NOT_NOW, "Not Now"),
            .neverLabel = translated(GameKeys::IDS_TR_DO_NOT_ASK_AGAIN, "Don't ask again")};
}

StoreRating::Implementation implementationFor(InstallerStore store) {
    const bool apple = store == InstallerStore::appStore || store == InstallerStore::unknown;
    return apple ? StoreRating::Implementation::ios : StoreRating::Implementation::android;
}

} // namespace

RateBoxExample::RateBoxExample(Stage& stage, Platform& platform, bool& preloaderActive,
                               const QString& appId)
    : Actor(stage), rating_(platform.storeRating), preloaderActive_(preloaderActive) {
    if (!rating_) {
        log("RateBox is not supported on this platform (not android or ios!)");
        return;
    }
    rating_->setApplicationId(appId, implementationFor(rating_->installerStore()));
    rating_->retrieveApplicationId();
    rating_->configure(ratingSettings());
    // Registered only once rating_ is known to exist, because onActivate uses it unchecked. Each
    // activation is reported as a launch.
    listen(stage, Event::ACTIVATE, &RateBoxExample::onActivate);
    subscription_ = rating_->subscribe(std::bind_front(&RateBoxExample::onNotice, this));

    const DeviceFacts& app = platform.device.facts();
    const QString storeName = app.appId + '_' + app.appVersion;
    storage_ = &platform.stores.open(storeName);
    log("store " + storeName);
}

void RateBoxExample::incrementEventCounter() {
    if (!rating_)
        return;
    rating_->significantEvent();
    log("incremented event count.");
}

void RateBoxExample::showRatingDialog() {
    if (!rating_)
        return;
    log(QString("in-app review %1, installer store %2, counter %3")
            .arg(rating_->supportsInAppReview())
            .arg(static_cast<int>(rating_->installerStore()))
            .arg(reviewControllerCounter()));
    // On the App Store counts 0 to 3 give the sheet and 4 gives the dialog; on Google Play the
    // dialog starts at 2.
    if (rating_->supportsInAppReview() && reviewControllerCounter() < reviewsAllowed())
        requestReview();
    else
        rating_->showRateDialog();
}

void RateBoxExample::requestReview() {
    preloaderActive_ = true;
    // The earlier timer must go, or it would clear the flag too soon: with requests at 0 s and 6
    // s, at 10 s instead of 16 s.
    cancel(myTimerRateUs_);
    myTimerRateUs_ = after(timeForReview, [this] { preloaderActive_ = false; });
    rating_->requestReview();
    // Counts requests, not sheets seen. The event below comes with the App Store's fourth; Google
    // Play's count stops at 2 and does not reach it.
    storage_->set(counterKey, reviewControllerCounter() + 1);
    if (reviewControllerCounter() >= LIMIT_INAPP_REVIEW_IOS)
        dispatchEvent(REVIEW_LIMIT_REACHED);
    storage_->flush();
}

int RateBoxExample::reviewsAllowed() const {
    switch (rating_->installerStore()) {
    case InstallerStore::appStore: return LIMIT_INAPP_REVIEW_IOS;
    case InstallerStore::googlePlay:
    case InstallerStore::unknown: return LIMIT_INAPP_REVIEW_GOOGLE;
    default: return 0;
    }
}

// On Google Play one request is enough for a newly added button to stay hidden, while
// reviewsAllowed still grants a second sheet to a button already on show.
bool RateBoxExample::isRatingControllerLimitReached() const {
    if (!rating_)
        return false;
    switch (rating_->installerStore()) {
    case InstallerStore::appStore: return reviewControllerCounter() >= LIMIT_INAPP_REVIEW_IOS;
    case InstallerStore::googlePlay: return reviewControllerCounter() > 0;
    default: return false;
    }
}

// Needs storage_, so callers test rating_ first.
int RateBoxExample::reviewControllerCounter() const { return storage_->get(counterKey).toInt(); }

bool RateBoxExample::didRateCurrentVersion() const {
    return storage_ && storage_->get(didRateKey).toInt() != 0;
}

void RateBoxExample::onNotice(StoreRating::Notice notice) {
    using enum StoreRating::Notice;
    switch (notice) {
    case laterChosen: return log("later chosen");
    case declineChosen: return log("decline chosen");
    case dialogDisplayed: return log("dialog displayed");
    case reviewComplete: return log("review complete");
    // The one case that does not return, so only a choice to rate reaches the lines below.
    case rateChosen: log("rate chosen");
    }
    dispatchEvent(DID_RATE);
    storage_->set(didRateKey, 1);
    storage_->flush();
}

} // namespace zoo
