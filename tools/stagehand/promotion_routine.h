#pragma once

#include "stagehand/player.h"

namespace zoo {

// Closes the house interstitial or the more-games screen. False if neither is up.
bool closePromotion(Player& player);

} // namespace zoo
