/*
 * Looks for the interstitial first and taps its button only near y 0; while it slides, true still
 * holds back the screen's routine.
 */
#include "stagehand/promotion_routine.h"

namespace zoo {

bool closePromotion(Player& player) {
    const Clip* interstitial = player.game().stage().findClip("interstitial");
    if (!interstitial)
        return player.tapIfSeen("moreGames.mcHead.btnClose");
    constexpr double atRest = 3; // it slides in and out
    if (std::abs(interstitial->y()) < atRest)
        player.tap(interstitial->clip("btnClose"));
    return true;
}

} // namespace zoo
