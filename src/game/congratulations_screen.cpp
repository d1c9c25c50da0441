/*
 * Shows the closing heading and an interstitial advert, then waits for Replay to go to the map.
 */
#include "game/congratulations_screen.h"

#include "ads/ad_mob_as_v3.h"
#include "crosspromo/tally_vine.h"

namespace zoo {

void CongratulationsScreen::enter() {
    game.LOC->locText(game.field("heading"), GameKeys::IDS_TR_CONGRATULATIONS, 1);
    listen(clip("replaymc"), Event::CLICK, &CongratulationsScreen::replayGame);
    game.adMob->setVisibility(false);
    game.tallyVine.showInterstitialAds();
}

void CongratulationsScreen::replayGame() {
    // The stars were left by the last level, so they are removed before the map opens.
    game.stars.takeOffScene();
    game.clickSndsound();
    game.gotoAndStop("map");
}

} // namespace zoo
