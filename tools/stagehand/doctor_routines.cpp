/*
 * Takes one turn per call on the screens for packing, dressing and replaying, so a caller has to
 * repeat it.
 */
#include "stagehand/doctor_routines.h"

#include "stagehand/routines.h"

namespace zoo {

void packTheBox(Player& player) {
    if (player.sees("a2"))
        player.drag(player.arrowTarget().value(), player.aimAt(player.game().clip("box")));
    else
        followTheGuide(player);
}

void dressTheDoctor(Player& player) {
    if (player.tapIfSeen("nextmc") || !player.sees("donemc"))
        return;
    for (const outfit::Category category : outfit::categories) {
        const Clip& slot = player.game().clip(numbered("char_mc.item", category));
        // A slot that is no longer on 1 counts as changed. Each call fills the first unchanged
        // slot and returns, and Done is tapped once none is left.
        if (!slot.isOn(1))
            continue;
        const int neverLocked = player.random().between(0, 1) == 0 ? 2 : 6;
        Clip& choice = player.game().scene().clip("obj", outfit::clipNumber(category, neverLocked));
        return player.drag(player.aimAt(choice), slot.stageBounds().center());
    }
    player.tapIfSeen("donemc");
}

void pressReplay(Player& player) { player.tapIfSeen("replaymc"); }

} // namespace zoo
