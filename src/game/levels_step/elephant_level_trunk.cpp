// The second half of the elephant's treatment.
#include "game/levels_step/elephant_level.h"

namespace zoo {

// The trunk's picture moves on only by nextFrame here, so the steps must run in order and each
// improvement must count once. One fish, three ants, the dust, the hair and the spots make seven
// advances by the time the washing is armed.
void ElephantLevel::armTrunk(int step) {
    // Builds the action that follows the last patch of a row. next is copied, as improveFor is
    // into the callbacks below, because they run after armTrunk has returned.
    const auto improveFor = [this](Step next) {
        return [this, next] {
            clip("trunk").nextFrame();
            advanceTo(next);
        };
    };

    switch (step) {
    case secondGreeting:
        game.elephantSound();
        awaitClick("char_mc.hit", "a3", [this] {
            game.clickSndsound();
            show({"trunk", "plate2", tapHint});
            advanceTo(fish, 1ms);
        });
        break;
    case fish: offer({"plate2.net1", "net1", trunkTrayArrow}, [this] { catchFish(); }); break;
    case ants:
        clip("plate4").gotoAndStop(Vessel::gone);
        offer({"plate2.tool3", "tool3", trunkTrayArrow}, [this] { pickAnts(); });
        break;
    case dust:
        clip("plate3").gotoAndStop(Vessel::gone);
        offer({"plate2.tool2", "tool2", trunkTrayArrow}, [=, this] {
            rubPatches({.stem = "trunk.dust",
                        .count = 2,
                        .arrow = trunkArrow,
                        .moves = 12,
                        .framesPerMove = 2},
                       improveFor(hair));
        });
        break;
    case hair:
        offer({"plate2.tool4", "tool4", trunkTrayArrow}, [=, this] {
            rubPatches({.stem = "trunk.hair",
                        .count = 2,
                        .arrow = trunkArrow,
                        .moves = 7,
                        .eachMove = [this] { held().gotoAndStop(Use::busy); }},
                       improveFor(spots));
        });
        break;
    case spots: offer({"plate2.tool1", "tool1", trunkTrayArrow}, [this] { treatSpots(); }); break;
    case washing:
        // treatSpots leaves the trunk's frame alone, so the improvement for the spots is made
        // here, once the last dropper has had its time.
        clip("trunk").nextFrame();
        offer({"plate2.water5", "water5", trunkTrayArrow, Above{.gap = 30, .pivot = true}},
              [this] { wash(); });
        break;
    default: break;
    }
}

void ElephantLevel::catchFish() {
    pointAt(trunkArrow, "trunk.hit");
    // The release over plate4 is set up only after the click that catches the fish, so the bowl
    // takes no part before that.
    applyByClick("trunk.hit", [this] {
        takeFromTrunk("plate4");
        applyByRelease("plate4", [this] {
            game.objDropSound();
            clip("plate4").gotoAndStop(Vessel::inUse);
            tidyUp();
            advanceTo(ants, 1ms);
        });
    });
}

void ElephantLevel::pickAnts() {
    // objCnt is the number of the ant being moved and picks its clip in the jar, so it has to
    // start at 1.
    objCnt = 1;
    show({tapHint});
    pointAt(trunkArrow, "trunk.hit");
    onToolClick([this] {
        // The tool's frame tells whether it holds an ant. Idle lets it pick one up and busy lets
        // it lay one down, which keeps these two handlers from acting out of turn.
        if (held().isOn(Use::idle) && toolIsOn("trunk.hit"))
            takeFromTrunk("plate3");
    });
    onRelease([this] {
        if (held().isOn(Use::idle) || !toolIsOn("plate3"))
            return;
        game.objDropSound();
        clip("plate3.ant", objCnt).show();
        held().gotoAndStop(Use::idle);
        // After the first ant objCnt is 2 and the arrow returns to the trunk. After the third it
        // is 4, which is over antCount, and the step ends.
        if (++objCnt <= antCount) {
            hide({vesselArrow});
            pointAt(trunkArrow, "trunk.hit");
        } else {
            tidyUp();
            advanceTo(dust);
        }
    });
}

void ElephantLevel::takeFromTrunk(std::string_view vessel) {
    game.clickSndsound();
    // Each call uses up one frame of the trunk, so callers make sure that something is really
    // being taken.
    clip("trunk").nextFrame();
    held().gotoAndStop(Use::busy);
    hide({trunkArrow});
    show({vessel, vesselArrow});
}

// Each spot shows a dropper of its own, and the one in hand hides for that long.
void ElephantLevel::treatSpots() {
    // The result of untreated is used without a check, so this may run only while a spot is left.
    // The timer below is set only after a search has found one.
    const auto selectItems3 = [this] {
        held().show();
        pointAt(trunkArrow, *untreated("trunk.mc", /*underTool=*/false), {25});
    };
    show({tapHint});
    selectItems3();
    onToolClick([=, this] {
        const auto spot = untreated("trunk.mc", /*underTool=*/true);
        if (!spot)
            return;
        game.virusSound();
        clip(*spot).gotoAndStop(Trouble::treated);
        held().hide();
        hide({trunkArrow});
        if (untreated("trunk.mc", /*underTool=*/false)) {
            // The wait lets the spot's own dropper finish before the one in hand comes back.
            schedule(1300ms, selectItems3);
        } else {
            tidyUp();
            advanceTo(washing, 1600ms);
        }
    });
}

void ElephantLevel::wash() {
    show({rubHint});
    pointAt(trunkArrow, "trunk.hit");
    rub({.target = "trunk.hit",
         .moves = 19,
         .sound = &GameSounds::clickSndsound,
         .picture = "trunk.water",
         .eachMove =
             [this] {
                 game.brushSound();
                 held().gotoAndStop(Use::busy);
             }},
        [this] {
            tidyUp();
            advanceTo(end, 2000ms);
        });
}

} // namespace zoo
