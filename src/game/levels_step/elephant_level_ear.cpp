// The first half of the elephant's treatment.
#include "game/levels_step/elephant_level.h"

namespace zoo {

// Each case sets up what the player can do in one step, and its callback leads on to the next
// step. Steps of the trunk's half end in default and do nothing here.
void ElephantLevel::armEar(int step) {
    switch (step) {
    case greeting:
        awaitClick("char_mc.hit", "a1", [this] {
            game.clickSndsound();
            show({"ear"});
            advanceTo(closerLook, 1ms);
        });
        break;
    case closerLook:
        awaitClick("ear.hit", "a2", [this] {
            game.clickSndsound();
            show({"ear2"});
            // The lice are treated on ear2, so the ear itself goes to its frame without lice
            // already now. It then matches when ear2 is hidden for the mud.
            clip("ear.lice").gotoAndStop(noLice);
            advanceTo(lice, 1ms);
        });
        break;
    case lice: offer({"plate1.killer", "killer", earTrayArrow}, [this] { sprayLice(); }); break;
    case mud:
        hide({"ear2"});
        offer({"plate1.cotton1", "cotton1", earTrayArrow}, [this] {
            hide({"ear.hit"});
            rubPatches({.stem = "ear.c",
                        .count = 4,
                        .arrow = earArrow,
                        .gap = 25,
                        .moves = 14,
                        .sound = &GameSounds::wipeSound},
                       [this] { advanceTo(ointment); });
        });
        break;
    case ointment:
        offer({"plate1.oinment", "oinment", earTrayArrow}, [this] { squeezeOintment(); });
        break;
    case rubbingIn: offerHand(); break;
    case germs:
        offer({"plate1.cotton2", "cotton2", earTrayArrow}, [this] {
            // ear.o with the number objCnt keeps pace with the germs: both go three frames per
            // move, so a cnt of 4 puts it on frame 12.
            rubPatches({.stem = "ear.w",
                        .count = 4,
                        .arrow = earArrow,
                        .gap = 20,
                        .moves = 10,
                        .framesPerMove = 3,
                        .sound = &GameSounds::wipeSound,
                        .eachMove = [this] { clip("ear.o", objCnt).gotoAndStop(3 * cnt); }},
                       [this] { finishEar(); });
        });
        break;
    default: break;
    }
}

// They may be sprayed in any order; the arrow only suggests one.
void ElephantLevel::sprayLice() {
    show({tapHint});
    pointAt("a2", "ear2.lice1");
    onRelease([this] {
        // A release away from the lice, or over one already treated, finds nothing and changes
        // nothing.
        const auto louse = untreated("ear2.lice", /*underTool=*/true);
        if (!louse)
            return;
        game.virusSound();
        clip(*louse).gotoAndStop(Trouble::treated);
        held().gotoAndStop(Use::busy);
        // This search ignores where the tool is. If lice 1 and 3 are treated, the arrow goes to
        // louse 2 and the step stays open.
        if (const auto next = untreated("ear2.lice", /*underTool=*/false)) {
            pointAt("a2", *next);
            return;
        }
        // Earlier hits leave the tool on busy, so it is set back to idle before tidyUp puts it
        // away.
        held().gotoAndStop(Use::idle);
        hide({"a2"});
        tidyUp();
        advanceTo(mud);
    });
}

void ElephantLevel::squeezeOintment() {
    show({tapHint});
    pointAt(earArrow, "ear.wound", {20});
    applyByClick("ear.drop", [this] {
        tidyUp();
        hide({"plate1.oinment"}); // the ear shows a tube of its own meanwhile
        clip("ear.drop").gotoAndPlay(ointmentSqueezing);
        // The second's delay leaves time for the squeezing to be seen before the hand is offered.
        advanceTo(rubbingIn, 1000ms);
    });
}

// The hand has no slot on the tray: it appears at the pointer, and a click anywhere takes it.
void ElephantLevel::offerHand() {
    show({tapHint});
    pointAt(earArrow, "ear.wound");
    clip("ear.oin").gotoAndStop(ointmentReady);
    clip("handits").setPosition(stage().pointer().position());
    awaitClick(stage(), [this] { rubOintmentIn(); });
}

void ElephantLevel::rubOintmentIn() {
    hold(clip("handits"));
    hide({tapHint});
    show({rubHint});
    // The wound's frame follows cnt, so it heals as the rubbing goes on: a cnt of 5 puts it on
    // frame 5.
    rub({.target = "ear.oin",
         .moves = 20,
         .sound = &GameSounds::wipeSound,
         .arrow = earArrow,
         .eachMove = [this] { clip("ear.wound").gotoAndStop(cnt); }},
        [this] {
            tidyUp();
            hide({"ear.oin"});
            advanceTo(germs);
        });
}

void ElephantLevel::finishEar() {
    // In the story the trunk is still to be treated, so it is shown poorly and the level goes on
    // to secondGreeting. Otherwise the visit ends with the ear.
    showWhole(inStory() ? Health::poorly : Health::well);
    game.elephantSound();
    advanceTo(inStory() ? secondGreeting : end);
}

} // namespace zoo
