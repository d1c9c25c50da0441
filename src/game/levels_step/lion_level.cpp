/*
 * Plays the lion's visit to the dentist on top of DentistLevel, which is given the names of the
 * arrows, hints and meter to use. The variant decides the route: the story takes all the steps,
 * firstPart stops after the fillings, secondPart jumps from the greeting to the bad teeth, and
 * feeding has only the meal. arm sets up each step and prepareFor changes the scene for some of
 * them. Most steps move on from their own callbacks. The injections instead store the next step in
 * itemCnt and let the last frame of the syringe's animation move the level on.
 */
#include "game/levels_step/lion_level.h"

namespace zoo {
namespace {

// brushOff goes on by adding one to itemCnt, so the two dirt steps must stay together with objects
// next, and the two stain steps with firstCavity next.
enum Step {
    greeting,
    firstDirt,
    secondDirt,
    objects,
    paste,
    firstStain,
    secondStain,
    firstCavity,
    firstFilling,
    secondCavity,
    secondFilling,
    badTeeth,
    firstInjection,
    secondInjection,
    end,
};

// Frames in scenes/lion.xml.
enum class View { whole = 1, mouth, injections };
enum class Mood { poorly = 1, hungry, well };
enum class Tray { cleaning = 1, teeth };
constexpr int cleanDish = 1;
constexpr int brushScrubbing = 2;
constexpr int fillerSqueezing = 2;
constexpr int sparklingTooth = 2;
constexpr int spotInjected = 2;
constexpr int spotPlastered = 3;
constexpr int patchGone = 100;
constexpr int meterHalf = 100;

constexpr int objectCount = 3;
constexpr int toothCount = 3;
constexpr std::string_view trayArrow = "plate1.a1";

} // namespace

LionLevel::LionLevel(GameScene& scene)
    : DentistLevel(scene, {.trayArrow = trayArrow,
                           .dishArrow = "a5",
                           .chooserArrow = "a6",
                           .tapHint = "clickfunds",
                           .rubHint = "animats",
                           .meter = "l1"}) {
    // The troubles are set when the patient's clip reaches the mouth frame, so openMouth only has
    // to send it there.
    onFrame("Mossbay_437_361", View::mouth, &LionLevel::showTroubles); // the patient
    // The syringe at work in a spot, and the spot's soreness shrinking under it.
    onFrame("Mossbay_494_404", lastFrame, [this] { moveLevelItems(); });
    // The soreness is a child of its spot. When it has shrunk away, it moves the spot from the
    // injected frame 2 to the plastered frame 3.
    onFrame("Mossbay_454_414", lastFrame,
            [](Clip& soreness) { soreness.parent()->gotoAndStop(spotPlastered); });
}

void LionLevel::enter() {
    beginSteps();
    feeding_.prepare();
    hide({"char_mc.plate3", "char_mc.plate4", "plate2", "teeth", "bubble", "injection", trayArrow,
          names.tapHint, names.rubHint, names.meter});
    hideArrows(9);
    game.lionSound();

    switch (variant()) {
    case Variant::story: break;
    // This part ends before the injections, so the place they would treat is not shown.
    case Variant::firstPart: hide({"char_mc.pimp"}); break;
    case Variant::secondPart:
        clip("plate1").gotoAndStop(Tray::teeth);
        show({"injection"});
        break;
    case Variant::feeding:
        hide({"plate1", "char_mc.pimp"});
        clip("char_mc.mood").gotoAndStop(Mood::hungry);
        feed(feeding_, end);
        // The meal leads to the end by itself, so the treatment's first step must not be started
        // as well.
        return;
    }
    moveLevelItems();
}

void LionLevel::arm(int step) {
    const Tool filler{"plate1.filling", "filling", trayArrow};
    // Both cavities take the same work: 29 moves at 4 on the meter each, 116 in all.
    const auto filling = [](int cavity) {
        return Filling{cavity, /*moves=*/29, /*meterPerMove=*/4, fillerSqueezing};
    };

    switch (step) {
    case greeting: awaitClick("char_mc.hit", "a1", [this] { openMouth(); }); break;
    case firstDirt: offer({"plate1.brush1", "brush1", trayArrow}, [this] { scrubDirt(1); }); break;
    // The brush is still in hand from the first patch, so it is not offered again. The second
    // stain works the same way.
    case secondDirt: scrubDirt(2); break;
    case objects: offer({"plate1.tool2", "tool2", trayArrow}, [this] { takeOutObjects(); }); break;
    case paste: squeezePaste("plate1.paste1", "plate1.brush", firstStain); break;
    case firstStain: offer({"plate1.brush", "brush", trayArrow}, [this] { brushStain(1); }); break;
    case secondStain: brushStain(2); break;
    case firstCavity: openCavity(1, "a3", firstFilling); break;
    case firstFilling: fillCavity(filler, filling(1), [this] { advanceTo(secondCavity); }); break;
    case secondCavity:
        hide({"teeth", "char_mc.hole1"});
        openCavity(2, "a4", secondFilling);
        break;
    case secondFilling:
        fillCavity(filler, filling(2), [this] {
            // The first hole is hidden when the second cavity is armed. No later step would do
            // that for this one, so it is done here.
            hide({"char_mc.hole2"});
            advanceTo(inStory() ? badTeeth : end);
        });
        break;
    case badTeeth: pullTeeth(); break;
    // secondInjection has no case of its own, because inject has already set up the second spot by
    // the time that step comes.
    case firstInjection:
        clip("char_mc").gotoAndStop(View::injections);
        offer({.icon = "injection", .arrow = "a9", .above = {}}, [this] { inject(); });
        break;
    case end:
        recover();
        cheer();
        endSteps();
        game.lionSound();
        break;
    default: break;
    }
}

void LionLevel::prepareFor(int step) {
    switch (step) {
    case firstStain:
        restoreSlot();
        show({"plate1.paste1"});
        break;
    // The first prick has hidden the syringe, so it is brought back with the arrow for the second
    // spot.
    case secondInjection: show({"injection", "a8"}); break;
    case end: recover(); break;
    default: break;
    }
}

void LionLevel::openMouth() {
    game.clickSndsound();
    clip("char_mc").gotoAndStop(View::mouth);
    advanceTo(variant() == Variant::secondPart ? badTeeth : firstDirt, 1ms);
}

// The mouth shows only the troubles that this visit is to treat.
void LionLevel::showTroubles() {
    hide({mouthArrow});
    // firstPart does not reach the bad teeth, so it shows the row "char_mc.t" sparkling and hides
    // "char_mc.b". The other variants start with "char_mc.t" hidden.
    if (variant() == Variant::firstPart) {
        hideNumbered("char_mc.b", toothCount);
        setAll("char_mc.t", toothCount, sparklingTooth);
    } else {
        hideNumbered("char_mc.t", toothCount);
    }
    // secondPart skips the cleaning, the objects and the fillings, so whatever those steps would
    // have dealt with is removed.
    if (variant() == Variant::secondPart) {
        for (const auto* pair : {"char_mc.hole", "char_mc.dust", "char_mc.clean"})
            hideNumbered(pair, 2);
        hideNumbered("char_mc.w", objectCount);
    }
}

// Dirt and stains both come in twos, and the second takes up the meter from half way.
void LionLevel::brushOff(std::string_view kind, int patch, int moves, Action eachMove) {
    const std::string target = numbered(kind, patch);
    const std::string_view arrow = patch == 1 ? "a1" : "a2";
    pointAt(arrow, target);
    show({names.rubHint});
    // A patch has gone after 100 frames, so dirt with 100 moves goes one frame per move and a
    // stain with 50 goes two. The division is in whole numbers, so moves should divide 100 evenly.
    // For the dirt the meter starts at 0 and then at 100, with 200 as full.
    rub({.target = target,
         .moves = moves,
         .sound = &GameSounds::brushSound,
         .framesPerMove = patchGone / moves,
         .arrow = arrow,
         .meter = names.meter,
         .meterStart = (patch - 1) * meterHalf,
         .meterFull = meterHalf + moves,
         .eachMove = std::move(eachMove)},
        [this, patch] {
            hide({"bubble"});
            // After the first patch the brush and the meter stay for the second. Only the second
            // one tidies up.
            if (patch == 1) {
                continueWith(itemCnt + 1);
            } else {
                tidyUp();
                advanceTo(itemCnt + 1);
            }
        });
    if (patch == 1)
        showMeter();
}

void LionLevel::scrubDirt(int patch) {
    brushOff("char_mc.dust", patch, 100, [this] {
        // The bubble follows the brush on each move, and brushOff hides it when the patch is done.
        clip("bubble").setPosition(held().position());
        show({"bubble"});
    });
}

void LionLevel::brushStain(int stain) {
    brushOff("char_mc.clean", stain, 50, [this] { held().gotoAndStop(brushScrubbing); });
}

void LionLevel::takeOutObjects() {
    constexpr std::string_view dish = "char_mc.plate4";
    show({names.tapHint});
    pointAt(mouthArrow, "char_mc.w1", {.gap = 10, .pivot = true});
    takeAndLay({.things = "char_mc.w",
                .count = objectCount,
                .dish = dish,
                .thingArrow = mouthArrow,
                .dishArrow = names.dishArrow,
                .regrips = false,
                .taken = [this, dish] { clip(dish).gotoAndStop(cleanDish); },
                .laid =
                    [this, dish] {
                        // Frame 1 is the clean dish, so the frame is one above the count: an
                        // objCnt of 1 gives frame 2.
                        clip(dish).gotoAndStop(objCnt + 1);
                        // While another object is left, nextThing carries on with it and the step
                        // stays open.
                        if (!nextThing(100ms)) {
                            tidyUp();
                            advanceTo(paste);
                        }
                    }});
}

void LionLevel::pullTeeth() {
    constexpr std::string_view dish = "char_mc.plate3";
    hide({"teeth"});
    // secondPart has had this tray since enter. In the story it still holds the cleaning tools and
    // is changed here.
    clip("plate1").gotoAndStop(Tray::teeth);
    show({"injection"});
    replaceTeeth({"plate1.tool", "tool", trayArrow},
                 {.count = toothCount,
                  .designs = 9,
                  .dish = dish,
                  .pulled = [this, dish] { clip(dish).gotoAndStop(cleanDish); },
                  .laid =
                      [this, dish] {
                          clip(dish).gotoAndStop(objCnt + 1);
                          hide({names.tapHint});
                      }},
                 firstInjection);
}

// Each spot plays its own injection, and the end of that advances the level.
void LionLevel::inject() {
    const auto prick = [this](std::string_view spot, std::string_view arrow, Step next) {
        // The step is stored before the spot's animation starts, because the end of that animation
        // moves the level on.
        itemCnt = next;
        game.needleSound();
        clip(spot).gotoAndStop(spotInjected);
        hide({"injection", arrow, names.tapHint});
    };
    show({"a7", names.tapHint});
    applyByRelease("char_mc.mc1", [this, prick] {
        prick("char_mc.mc1", "a7", secondInjection);
        // Set up only once the first spot has been hit, which fixes the order of the two. prick is
        // a local, so the callbacks keep copies of it.
        applyByRelease("char_mc.mc2", [this, prick] {
            // The same syringe serves both spots, so it is put back only at the second, before
            // prick hides it.
            putBack();
            prick("char_mc.mc2", "a8", end);
        });
    });
}

// Called for end by both prepareFor and arm. It only sets fixed frames and hides things, so a
// second call gives the same picture.
void LionLevel::recover() {
    clip("char_mc").gotoAndStop(View::whole);
    clip("char_mc.mood").gotoAndStop(Mood::well);
    hide({"plate1", "teeth", "char_mc.pimp"});
}

} // namespace zoo
