#include "stagehand/routines.h"

#include "stagehand/advert_routine.h"
#include "stagehand/consent_routine.h"
#include "stagehand/doctor_routines.h"
#include "stagehand/promotion_routine.h"
#include "stagehand/shell_routines.h"

namespace zoo {
namespace {

// The arrow does not say which tooth to choose, and it leaves a patch once the rubbing has begun.
void visitTheDentist(Player& player) {
    if (player.sees("plate2")) {
        if (!player.tapIfSeen("plate2.okmc"))
            player.tapIfSeen(numbered("plate2.obj", player.random().between(1, 8)));
        return;
    }
    if (player.arrowTarget() || player.seesAll("rubHint").empty()) {
        followTheGuide(player);
        return;
    }
    for (const auto* path :
         {"teeth.hit", "char_mc.dust1", "char_mc.dust2", "char_mc.clean1", "char_mc.clean2"}) {
        constexpr int rubbedAway = 100;
        if (const Clip* patch = player.sees(path); patch && !patch->isOn(rubbedAway)) {
            player.rub(patch->stageBounds().center());
            return;
        }
    }
}

// The claws' colour is the player's to choose, and the rubbing hint comes only with the first wipe.
void treatTheBear(Player& player) {
    const auto target = player.arrowTarget();
    if (player.sees("plate3")) {
        player.tapIfSeen(numbered("plate3.obj", player.random().between(1, 8)));
        player.tapIfSeen("plate3.okmc");
    } else if (target && player.game().clip("cotton").dragging()) {
        player.rub(*target);
    } else {
        followTheGuide(player);
    }
}

// The arrow leaves the ointment once the rubbing has begun.
void treatTheElephant(Player& player) {
    if (player.game().clip("handits").dragging())
        player.rub(player.game().clip("ear.oin").stageBounds().center());
    else
        followTheGuide(player);
}

// Screens on which following the guide is not enough.
const std::map<std::string_view, Routine> routines{
    {"s1", packTheBox},           {"lev1", dressTheDoctor},   {"lev_01", dressTheDoctor},
    {"cong", pressReplay},        {"lev6", visitTheDentist},  {"lev7", treatTheBear},
    {"lev8", treatTheElephant},   {"lev10", visitTheDentist}, {"start", pressPlay},
    {"select1", chooseTheDoctor},
};

// Topmost first. Each returns whether its overlay is up.
const std::vector<bool (*)(Player&)> overlays{answerSample, waitForTheOverlay, dismissDialog,
                                              closePromotion, answerConsent};

} // namespace

Routine routineFor(std::string_view label) {
    const auto found = routines.find(label);
    return found == routines.end() ? followTheGuide : found->second;
}

bool answerOverlay(Player& player) {
    return std::ranges::any_of(overlays, [&](auto answer) { return answer(player); });
}

void followTheGuide(Player& player) {
    if (player.tapIfSeen("nextmc"))
        return;
    if (const auto target = player.arrowTarget())
        player.seesAll("rubHint").empty() ? player.tap(*target) : player.rub(*target);
}

} // namespace zoo
