/*
 * Shows or hides a button by the rating box's stored state, and hides it when the box announces a
 * rating or a spent review limit.
 */
#include "ads/rate_us_btn.h"

namespace zoo {

RateUsBtn::RateUsBtn(Stage& stage, const Symbol& symbol, RateBoxExample* rateBox)
    : Clip(stage, symbol), rateBox_(rateBox) {
    setButtonMode(true);
    setPointerChildren(false);
    listen(*this, Event::ADDED_TO_STAGE, &RateUsBtn::onAdded);
    listen(*this, Event::CLICK, &RateUsBtn::displayRating);
}

void RateUsBtn::onAdded() {
    // One pass only: a later return to the stage must not add the listeners twice.
    unlisten(*this, Event::ADDED_TO_STAGE, &RateUsBtn::onAdded);
    if (!rateBox_)
        return;
    listen(*rateBox_, RateBoxExample::DID_RATE, &RateUsBtn::withdraw);
    listen(*rateBox_, RateBoxExample::REVIEW_LIMIT_REACHED, &RateUsBtn::withdraw);
    setVisible(!rateBox_->didRateCurrentVersion() && !rateBox_->isRatingControllerLimitReached());
}

void RateUsBtn::displayRating() {
    if (rateBox_)
        rateBox_->showRatingDialog();
}

} // namespace zoo
