#pragma once

#include "stagehand/player.h"

namespace zoo {

// The samples' views: closes an interstitial, watches a video to its end, puts a rating off and
// refuses the ad network's form.
bool answerSample(Player& player);
// The loading screen and the black cover around an interstitial.
bool waitForTheOverlay(Player& player);

} // namespace zoo
