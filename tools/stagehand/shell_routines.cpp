/*
 * Gets through the opening screens and dialogs with at most one tap a call, so a portrait is
 * chosen in one turn and confirmed in a later one.
 */
#include "stagehand/shell_routines.h"

namespace zoo {

void pressPlay(Player& player) { player.tapIfSeen("playmc"); }

void chooseTheDoctor(Player& player) {
    constexpr int chosen = 2;
    Clip* portrait = player.sees(player.options().doctor == Doctor::boy ? "mod2" : "mod1");
    if (portrait && !portrait->isOn(chosen))
        player.tap(*portrait);
    else
        player.tapIfSeen("nextmc1");
}

bool dismissDialog(Player& player) {
    return player.tapIfSeen("leaveui.resume_ui") ||
           player.tapIfSeen("leaveui.leave_ui.leaveui_no") ||
           player.tapIfSeen("offlineNotice.okBtn");
}

} // namespace zoo
