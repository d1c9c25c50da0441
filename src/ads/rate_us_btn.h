// The title's rate-us button. It opens the rating prompt, and hides once there is nothing to ask.
#pragma once

#include "ads/rate_box_example.h"
#include "engine/clip.h"

namespace zoo {

class RateUsBtn : public Clip {
public:
    // `rateBox` is null in a game without ads.
    RateUsBtn(Stage& stage, const Symbol& symbol, RateBoxExample* rateBox);

    void displayRating();

private:
    void onAdded();
    void withdraw() { hide(); }

    Ref<RateBoxExample> rateBox_;
};

} // namespace zoo
