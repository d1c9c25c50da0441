#include "stagehand/advert_routine.h"

namespace zoo {

bool answerSample(Player& player) {
    if (player.sees("sampleVideo")) {
        player.tapIfSeen("sampleVideo.collect");
        return true;
    }
    return player.tapIfSeen("sampleInterstitial.close") ||
           player.tapIfSeen("sampleRateDialog.later") ||
           player.tapIfSeen("sampleReviewSheet.close") ||
           player.tapIfSeen("sampleConsentForm.refuse");
}

// They take presses until they have gone, so they count even while they fade.
bool waitForTheOverlay(Player& player) {
    const Stage& stage = player.game().stage();
    return stage.find("loadingMessageAd") || stage.find("transitionRec");
}

} // namespace zoo
