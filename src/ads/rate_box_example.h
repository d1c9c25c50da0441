// Asks the player to rate the game: on the store's review sheet while that store allows another,
// and otherwise in the rating extension's dialog. What has been asked and answered is kept for each
// version of the game, so a new version asks again. Without the extension it is inert.
#pragma once

#include "engine/actor.h"
#include "platform/platform.h"
#include "platform/store_rating.h"

namespace zoo {

class RateBoxExample : public Actor, public EventDispatcher {
public:
    static constexpr std::string_view DID_RATE = "didRate";
    static constexpr std::string_view REVIEW_LIMIT_REACHED = "reviewLimitReached";

    static constexpr int LIMIT_INAPP_REVIEW_GOOGLE = 2;
    static constexpr int LIMIT_INAPP_REVIEW_IOS = 4;

    // Without `appId` the extension finds the identifier itself.
    RateBoxExample(Stage& stage, Platform& platform, bool& preloaderActive,
                   const QString& appId = {});

    bool areRatingConditionsMet() const { return rating_ && rating_->conditionsMet(); }
    void incrementEventCounter();
    void showRatingDialog();
    // Whether the rate-us button has had its share of review sheets.
    bool isRatingControllerLimitReached() const;
    bool didRateCurrentVersion() const;

private:
    void onActivate() { rating_->applicationLaunched(); }
    void onNotice(StoreRating::Notice notice);
    int reviewControllerCounter() const;
    int reviewsAllowed() const;
    void requestReview();

    StoreRating* rating_;
    bool& preloaderActive_;
    Store* storage_ = nullptr;
    Handle subscription_;
    TimerId myTimerRateUs_{};
};

} // namespace zoo
