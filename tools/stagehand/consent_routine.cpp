/*
 * Takes one turn at the consent questions: an open policy is closed first, otherwise the last
 * popup found gets an answer.
 */
#include "stagehand/consent_routine.h"

namespace zoo {

bool answerConsent(Player& player) {
    if (player.tapIfSeen("privacyPolicy.btnClose"))
        return true;
    if (!player.sees("ctrlEU.cover"))
        return false;

    constexpr char ageFive[] = "b14";
    if (const auto ages = player.seesAll("McAge20"); !ages.empty())
        player.tap(ages.back()->clip(ageFive));
    else if (const auto sums = player.seesAll("McParentsTask"); !sums.empty())
        player.tap(sums.back()->clip("b", player.random().between(0, 5)));
    else
        player.tapIfSeen("ctrlEU.curPopUp.btn_decline");
    // True whenever the cover shows, even if nothing could be tapped.
    return true;
}

} // namespace zoo
