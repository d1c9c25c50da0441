/*
 * Treats the crocodile's mouth step by step, using the dental steps inherited from DentistLevel.
 * openMouth() turns him to the mouth view, whose frame handler calls showTroubles() to leave only
 * what this variant treats. From there arm() sets up each step and its callback leads to the next,
 * except after the ointment, where the end of the dripping does so. prepareFor() sends full dishes
 * away and restores the tray between steps.
 */
#include "game/levels_step/crocodile_level.h"

namespace zoo {
namespace {

// After the greeting, the steps up to secondFilling make up the first part and those from badTeeth
// on the second. The story runs through both.
enum Step {
    greeting,
    objects,
    paste,
    brushing,
    rinsing,
    firstCavity,
    firstFilling,
    secondCavity,
    secondFilling,
    badTeeth,
    ointment,
    tongue,
    end,
};

// Frames in scenes/crocodile.xml.
enum class View { whole = 1, mouth, begging };
// Frames that both dishes share. A dish starts on filling, prepareFor() sends it to leaving, and
// the handler for the animation there moves it on to gone.
enum class Dish { filling = 1, leaving, gone };
// Frame 2 is the brush with paste on it, which squeezePaste() sets.
enum class Brush { bare = 1, scrubbing = 4 };
enum class Water { idle = 1, pouring };
constexpr int secondTray = 2;
constexpr int foamRinsing = 2;
constexpr int fillerSqueezing = 12;
constexpr int holeFilled = 2;
constexpr int pearlTooth = 8;
constexpr int ointmentDripping = 2;

constexpr int objectCount = 4;
constexpr int toothCount = 4;
constexpr std::string_view trayArrow = "a1";
constexpr std::string_view objectDish = "char_mc.plate2";
constexpr std::string_view toothDish = "char_mc.plate1";

} // namespace

CrocodileLevel::CrocodileLevel(GameScene& scene)
    : DentistLevel(scene, {.trayArrow = trayArrow,
                           .dishArrow = "a2",
                           .chooserArrow = "a3",
                           .tapHint = "clickfunds8",
                           .rubHint = "clickremovd8",
                           .meter = "l69"}) {
    // Runs when he is sent to the mouth view, so openMouth() need not call showTroubles() itself.
    onFrame("Mossbay_537_766", View::mouth, &CrocodileLevel::showTroubles); // the patient
    // The two dishes start empty.
    onFrame("Mossbay_558_784", Dish::filling,
            [this] { hideNumbered("char_mc.plate2.m", objectCount); });
    onFrame("Mossbay_566_786", Dish::filling,
            [this] { hideNumbered("char_mc.plate1.b", toothCount); });
    constexpr std::string_view drippingOintment = "Mossbay_553_778";
    for (const int frame : {2, 16, 26, 36, 47})
        onFrame(drippingOintment, frame, [this] { game.dropsound(); });
    // dabTongue() has put tongue in itemCnt by now, so this goes on to that step.
    onFrame(drippingOintment, lastFrame, [this] { moveLevelItems(); });
    // A full dish being carried off.
    onFrame("Mossbay_556_802", lastFrame,
            [](Clip& leaving) { leaving.parent()->gotoAndStop(Dish::gone); });

    // While feeding he does not use the mouth view: he is whole when food is offered and begging
    // once it is taken.
    feeding_.onOffer = [this] { clip("char_mc").gotoAndStop(View::whole); };
    feeding_.onTake = [this] { clip("char_mc").gotoAndStop(View::begging); };
}

void CrocodileLevel::enter() {
    beginSteps();
    feeding_.prepare();
    hide({"plate2", "teeth", names.tapHint, names.rubHint, names.meter});
    hideArrows(3);

    switch (variant()) {
    case Variant::story:
    // These belong to the second tray, which the story lays out only in pullTeeth().
    case Variant::firstPart: hide({"tool", "oinment"}); break;
    case Variant::secondPart: layOutSecondTray(); break;
    // Returns instead of breaking, because moveLevelItems() below is for the variants with a
    // treatment.
    case Variant::feeding:
        clearTray();
        hide({"char_mc.worry"});
        feed(feeding_, end);
        return;
    }
    moveLevelItems();
}

void CrocodileLevel::arm(int step) {
    const Tool filler{"filling", "fill", trayArrow};
    // For cavity 1 and 50 moves this gives {1, 50, 1, 12}: one unit of the meter for each move,
    // and a squeeze that plays from frame 12.
    const auto filling = [](int cavity, int moves) {
        return Filling{cavity, moves, /*meterPerMove=*/1, fillerSqueezing};
    };
    // Hides the close-up and shows the hole filled. The first cavity is closed when the next step
    // is armed, the second in its own callback, which may go on to either badTeeth or end.
    const auto closeCavity = [this](int cavity) {
        hide({"teeth"});
        clip("char_mc.hole", cavity).gotoAndStop(holeFilled);
    };

    switch (step) {
    case greeting: awaitClick("char_mc.hit", "a1", [this] { openMouth(); }); break;
    case objects: offer({"tool1", "too1", trayArrow}, [this] { takeOutObjects(); }); break;
    case paste: squeezePaste("paste1", "brush", brushing); break;
    case brushing: offer({.icon = "brush", .arrow = trayArrow}, [this] { brushTeeth(); }); break;
    case rinsing:
        show({names.rubHint});
        offer({.icon = "water", .arrow = trayArrow, .above = Above{.gap = 30, .pivot = true}},
              [this] { rinse(); });
        break;
    case firstCavity: openCavity(1, mouthArrow, firstFilling); break;
    case firstFilling:
        fillCavity(filler, filling(1, 50), [this] { advanceTo(secondCavity); });
        break;
    case secondCavity:
        closeCavity(1);
        openCavity(2, mouthArrow, secondFilling);
        break;
    case secondFilling:
        // closeCavity is captured by copy, because the callback runs after arm() has returned.
        fillCavity(filler, filling(2, 99), [this, closeCavity] {
            closeCavity(2);
            advanceTo(inStory() ? badTeeth : end);
        });
        break;
    case badTeeth: pullTeeth(); break;
    case ointment: offer({.icon = "oinment", .arrow = trayArrow}, [this] { dabTongue(); }); break;
    // Nothing is offered from the tray here: the clip is put in hand at once, and a click on it
    // starts the rubbing.
    case tongue:
        pointAt(mouthArrow, "char_mc.tongue");
        show({names.tapHint});
        hold(clip("tudss"));
        awaitClick(held(), [this] { rubTongue(); });
        break;
    case end:
        clearTray();
        // The view has to change first, since the clips below are looked up under char_mc as it
        // then stands.
        clip("char_mc").gotoAndStop(View::whole);
        clip("char_mc.arrHit").gotoAndStop("grin");
        hide({"char_mc.worry"});
        cheer();
        endSteps();
        break;
    default: break;
    }
}

void CrocodileLevel::prepareFor(int step) {
    switch (step) {
    case paste: clip(objectDish).gotoAndStop(Dish::leaving); break;
    case brushing:
        // squeezePaste() emptied the tube's slot and hid the tube. Both are undone here, so that
        // the tray is complete again for the brushing.
        restoreSlot();
        show({"paste1"});
        break;
    case ointment: clip(toothDish).gotoAndStop(Dish::leaving); break;
    default: break;
    }
}

// Clears first, so that no tool of the first half stays on the new tray. In the second part it
// runs from enter() and again from pullTeeth(), with the same result.
void CrocodileLevel::layOutSecondTray() {
    clearTray();
    clip("plate").gotoAndStop(secondTray);
    show({"plate", "tool", "oinment"});
}

void CrocodileLevel::clearTray() {
    hide({"plate", "tool1", "paste1", "brush", "water", "filling", "tool", "oinment"});
}

void CrocodileLevel::openMouth() {
    game.crocodilesound();
    clip("char_mc").gotoAndStop(View::mouth);
    // The second part skips the first half and begins with the bad teeth.
    advanceTo(variant() == Variant::secondPart ? badTeeth : objects, 1ms);
}

// The mouth shows only the troubles that this visit is to treat.
void CrocodileLevel::showTroubles() {
    hide({mouthArrow, "char_mc.bubble", objectDish, toothDish});
    // The first part leaves out the tongue and the four bad teeth and shows t1 to t4 as good ones.
    // Otherwise t1 to t4 stay hidden until selectTeeth() shows them one by one.
    if (variant() == Variant::firstPart) {
        hide({"char_mc.tongue"});
        hideNumbered("char_mc.b", toothCount);
        setAll("char_mc.t", toothCount, pearlTooth);
    } else {
        hideNumbered("char_mc.t", toothCount);
    }
    // Makes the first half look done: no dust, no objects, and both cavities filled.
    if (variant() == Variant::secondPart) {
        hide({"char_mc.dust"});
        hideNumbered("char_mc.w", objectCount);
        setAll("char_mc.hole", 2, holeFilled);
    }
}

void CrocodileLevel::takeOutObjects() {
    show({names.tapHint});
    pointAt(mouthArrow, "char_mc.w1", {.gap = 30});
    takeAndLay({.things = "char_mc.w",
                .count = objectCount,
                .dish = objectDish,
                .thingArrow = mouthArrow,
                .dishArrow = names.dishArrow,
                .laid = [this] {
                    clip(objectDish).clip("m", objCnt).show();
                    // False once the fourth object lies in the dish, and only then does the step
                    // end.
                    if (!nextThing(100ms, {.gap = 30, .pivot = true})) {
                        tidyUp();
                        advanceTo(paste);
                    }
                }});
}

void CrocodileLevel::brushTeeth() {
    show({names.rubHint});
    pointAt(mouthArrow, "char_mc.dust");
    rub({.target = "char_mc.dust",
         .moves = 99,
         .sound = &GameSounds::brushSound,
         .meter = names.meter,
         .meterFull = 99,
         .eachMove =
             [this] {
                 held().gotoAndStop(Brush::scrubbing);
                 // The count of moves doubles as the foam's frame, so while cnt is 40, bub stands
                 // on frame 40.
                 clip("char_mc.bubble.bub").gotoAndStop(cnt);
                 show({"char_mc.bubble"});
             }},
        [this] {
            // Must come before tidyUp(), which puts the brush back, so that held() still means the
            // brush.
            held().gotoAndStop(Brush::bare);
            hide({mouthArrow});
            tidyUp();
            advanceTo(rinsing);
        });
}

void CrocodileLevel::rinse() {
    pointAt(mouthArrow, "char_mc.bubble");
    clip("char_mc.bubble").gotoAndStop(foamRinsing);
    rub({.target = "char_mc.bubble",
         .moves = 99,
         .sound = &GameSounds::brushSound,
         .picture = "char_mc.bubble.bub",
         .meter = names.meter,
         .meterFull = 99,
         .eachMove =
             [this] {
                 held().gotoAndStop(Water::pouring);
                 game.shower1Sound();
             }},
        [this] {
            held().gotoAndStop(Water::idle);
            // The moves start the shower sound, so it is stopped here and does not run on into the
            // next step.
            game.stopSound();
            hide({mouthArrow});
            tidyUp();
            advanceTo(firstCavity);
        });
}

// Leaves pulled unset, which replaceTeeth() allows. laid shows b1 to b4 in the dish, one for each
// tooth pulled.
void CrocodileLevel::pullTeeth() {
    layOutSecondTray();
    show({names.tapHint});
    replaceTeeth({"tool", "too", trayArrow},
                 {.count = toothCount,
                  .designs = 8,
                  .dish = toothDish,
                  .laid = [this] { clip(toothDish).clip("b", objCnt).show(); }},
                 ointment);
}

// The last drop to fall advances the level.
void CrocodileLevel::dabTongue() {
    show({names.rubHint});
    pointAt(mouthArrow, "char_mc.tongue");
    applyByClick("char_mc.tongue", [this] {
        // Names the next step without going to it. It has to be set before the dripping starts,
        // because the last frame of that animation reads on from here.
        itemCnt = tongue;
        hide({mouthArrow});
        tidyUp();
        clip("char_mc.oinment").gotoAndPlay(ointmentDripping);
    });
}

void CrocodileLevel::rubTongue() {
    game.clickSndsound();
    hide({names.tapHint});
    show({names.rubHint});
    rub({.target = "char_mc.oinment.mc",
         .moves = 100,
         .meter = names.meter,
         .meterFull = 100,
         .eachMove = [this] { clip("char_mc.tongue").gotoAndStop(cnt); }},
        [this] {
            held().stopDrag(); // the bird hovers where she is
            // tidyUp() would also put the held clip back, so the hints are hidden here instead.
            hide({mouthArrow, names.rubHint, names.meter});
            advanceTo(end);
        });
}

} // namespace zoo
