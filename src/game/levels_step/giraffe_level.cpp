/*
 * Plays the giraffe's meal and her treatment as two chains of callbacks. The meal loops between
 * startEating and dragFoodItems, with objCnt as its place in the shuffled foods. The treatment
 * follows itemCnt: arm sets up what happens in a step, and prepareFor changes the scene for it. A
 * step moves on through advanceTo, through the timer of armNextAfter, or through the last frame of
 * an animation that the constructor has tied to moveLevelItems. In that last case the callback
 * that starts the animation must first put the coming step in itemCnt.
 */
#include "game/levels_step/giraffe_level.h"

#include <utility>

namespace zoo {
namespace {

// The order counts, because turnScanner and armNextAfter go on by adding one. The scanner's views
// must stay in a row with scannerOff after them, and each step that only sets the scene must stand
// right before the one it sets up.
enum Step {
    tablet,
    scannerComes,
    firstView,
    secondView,
    thirdView,
    scannerOff,
    caseComes,
    caseOpens,
    injection,
    oxygenComes,
    oxygen,
    monitorComes,
    heart,
    arrival,
    towel,
    milk,
    end,
};

// Frames in scenes/giraffe*.xml.
enum class Mother { waiting = 1, braced, injected, resting, eating };
enum class TabletTray { coming = 2, offered, done };
enum class Case { coming = 2, offered, open, empty, done };
enum class Calf { arriving = 2, wet, drinking, well };
// Foods 1 to 4 are shown on frames 2 to 5 of the feeder, which leaves 6 for the empty one.
constexpr Frame emptyFeeder = 6;
constexpr Frame idleScanner = 1;
constexpr Frame atWork = 2; // the tablet, the mask, its bubbles and the heart monitor
constexpr Frame delivered = 2;

constexpr std::string_view tapHint = "clickfunds4";
constexpr std::string_view rubHint = "animats4";

// The classes of the animations that end a step.
constexpr std::string_view injecting = "Mossbay_363_704";
constexpr std::string_view breathing = "Mossbay_370_747";
constexpr std::string_view listening = "Mossbay_374_754";
constexpr std::string_view arriving = "Mossbay_368_712";
constexpr std::string_view drinking = "Mossbay_375_719";

// Ties one sound to the frames of an animation at which it is to be heard, so that sound and
// picture stay together without timers.
struct Cue {
    std::string_view className;
    SoundEffect effect;
    std::vector<int> frames;
};

const std::vector<Cue> cues{
    {"Mossbay_356_722", &GameSounds::knifeSound, {10, 20, 31, 43, 53}}, // the bites of each food
    {"Mossbay_357_724", &GameSounds::knifeSound, {11, 21, 33, 44, 54}},
    {"Mossbay_358_726", &GameSounds::knifeSound, {10, 19, 31, 42, 51}},
    {"Mossbay_360_728", &GameSounds::knifeSound, {10, 19, 30, 42, 52}},
    {"Mossbay_391_743", &GameSounds::panelSound, {5}}, // the tablet going down
    {injecting, &GameSounds::panelSound, {13}},
    {arriving, &GameSounds::giraffeSound, {6}},
    {drinking, &GameSounds::needleSound, {9, 22, 37, 53, 69, 85, 102}},
};

} // namespace

GiraffeLevel::GiraffeLevel(GameScene& scene) : StepLevel(scene) {
    for (const Cue& cue : cues)
        for (const int frame : cue.frames)
            onFrame(cue.className, frame, [this, effect = cue.effect] { game.playEffect(effect); });
    // These five animations end their steps themselves. The step that follows is already in
    // itemCnt by then; inject, for instance, puts oxygenComes there. Three of them also have a
    // sound among the cues.
    for (const std::string_view act : {injecting, breathing, listening, arriving, drinking})
        onFrame(act, lastFrame, [this] { moveLevelItems(); });
}

void GiraffeLevel::enter() {
    beginSteps();
    // objCnt counts the foods eaten and is the index of the next one, so it must be back at 0
    // before the meal starts.
    objCnt = 0;
    generateRandom();
    hideArrows(11);
    hide({"tablet1", "scan", "scan.a1", "oxygen", "l1", "hb", "plate3", "l54", rubHint, tapHint});
    hide({"baby"}); // the nest takes the basket's place
    clip("char_mc").gotoAndStop(Mother::resting);
    clip("placefood").gotoAndStop(emptyFeeder);

    // The story begins with the meal and goes on to the treatment from startEating. In free play
    // an odd randNum1 gives the meal and an even one the treatment.
    if (hasMeal()) {
        schedule(1000ms, [this] { startLevelsEat(); });
    } else {
        hide({"obj1", "obj2", "obj3", "obj4", "placefood"});
        schedule(1000ms, [this] { startLevels4(); });
    }
}

void GiraffeLevel::generateRandom() { game.platform.random.shuffle(random_arry); }

// Adds a second to the one that enter has waited, so the first food is offered about two seconds
// after the level opens.
void GiraffeLevel::startLevelsEat() {
    schedule(1000ms, [this] { startEating(); });
}

// Offers the next food, or closes the meal.
void GiraffeLevel::startEating() {
    // The previous bite has left her eating with her neck down and food in the feeder, so every
    // round first puts these back.
    clip("char_mc").gotoAndStop(Mother::waiting);
    clip("placefood").gotoAndStop(emptyFeeder);
    setMood("calm");
    bendNeck(false);
    // With four foods, objCnt from 0 to 3 offers one and 4 closes the meal.
    if (objCnt < std::ssize(random_arry)) {
        const int food = random_arry.at(static_cast<std::size_t>(objCnt));
        show({tapHint});
        offer({.icon = numbered("obj", food),
               .arrow = "a1",
               .above = Above{.gap = 170, .pivot = true},
               .sound = &GameSounds::objDragSound},
              [this, food] { dragFoodItems(food); });
    } else if (hasTreatment()) {
        schedule(2000ms, [this] { startLevels4(); });
    } else {
        schedule(1500ms, [this] { continueWith(end); });
    }
}

void GiraffeLevel::dragFoodItems(int food) {
    setMood("hungry");
    applyOnce("placefood", "a2", [this, food] {
        game.objDropSound();
        clip("char_mc").gotoAndStop(Mother::eating);
        setMood("chewing");
        bendNeck(true);
        // The feeder's frame is one above the food's number: food 3 is on frame 4.
        clip("placefood").gotoAndStop(food + 1);
        // Counted only once the food has reached the feeder, and before the timer, so that
        // startEating finds the next one.
        ++objCnt;
        schedule(1600ms, [this] { startEating(); });
    });
}

// Opens the treatment.
void GiraffeLevel::startLevels4() {
    hide({"placefood"});
    flyIn(clip("baby"), Side::right, 500ms);
    setMood("poorly");
    clip("plate1").gotoAndStop(TabletTray::coming);
    bringIn("plate1");
    schedule(1000ms, [this] { callAfterDelay(); });
}

// Steps that wait for the player set up a click or offer a tool. Those that only bring something
// in call armNextAfter and need no input.
void GiraffeLevel::arm(int step) {
    const Above aboveTray{.gap = 20};
    switch (step) {
    case tablet:
        clip("plate1").gotoAndStop(TabletTray::offered);
        pointAt("a1", "plate1", aboveTray);
        offer({.icon = "plate1.tablet", .arrow = "a1", .above = {}}, [this] { giveTablet(); });
        break;
    case scannerComes:
        clip("plate1").gotoAndStop(TabletTray::done);
        bringIn("scan");
        armNextAfter(1000ms);
        break;
    case firstView: awaitClick("scan.hit", "a4", [this] { turnScanner(); }); break;
    // These steps share one handler, which tells the clicks apart by itemCnt.
    case secondView:
    case thirdView:
    case scannerOff:
        pointAt("scan.a1", "scan.hit");
        awaitClick("scan.hit", "scan.a1", [this] { turnScanner(); });
        break;
    case caseComes:
        hide({"scan"});
        setMood("poorly");
        clip("plate2").gotoAndStop(Case::coming);
        bringIn("plate2");
        armNextAfter(1000ms);
        break;
    case caseOpens:
        clip("plate2").gotoAndStop(Case::offered);
        pointAt("a1", "plate2", aboveTray);
        // plate2.hit serves twice: this click opens the case, and a second later the same place is
        // where the syringe is picked up.
        awaitClick("plate2.hit", "a1", [this] {
            game.clickSndsound();
            clip("plate2").gotoAndStop(Case::open);
            advanceTo(injection, 1000ms);
        });
        break;
    case injection:
        offer({.icon = "plate2.hit", .held = "injection", .arrow = "a5", .above = {}},
              [this] { inject(); });
        break;
    case oxygenComes:
        bringIn("oxygen");
        armNextAfter(500ms);
        break;
    case oxygen:
        hide({tapHint});
        awaitClick("oxygen.hit", "a7", [this] { giveOxygen(); });
        break;
    case monitorComes:
        hide({"l1", "oxygen", "hb.tr"});
        setMood("calm");
        bringIn("hb");
        armNextAfter(500ms);
        break;
    case heart:
        offer({.icon = "hb.obj", .arrow = "a8", .above = {}}, [this] { checkHeart(); });
        break;
    case arrival:
        hide({"hb"});
        setMood("calm");
        awaitClick("baby.hit", "a10", [this] {
            game.clickSndsound();
            hide({tapHint});
            // Set before the calf's animation starts, because the last frame of that animation
            // moves the level on.
            itemCnt = towel;
            clip("baby").gotoAndStop(Calf::arriving);
        });
        break;
    case towel:
        hide({tapHint});
        bringIn("plate3");
        offer({.icon = "plate3.towel", .held = "towel", .arrow = "plate3.a1", .above = {}},
              [this] { dryCalf(); });
        break;
    case milk:
        hide({tapHint});
        offer({.icon = "plate3.milk", .arrow = "plate3.a1", .above = aboveTray},
              [this] { giveMilk(); });
        break;
    case end:
        hide({tapHint, "plate3"});
        setMood("well");
        // A visit with only the meal also ends here. The calf's clip was hidden in enter and took
        // no part in it, so it is left alone.
        if (hasTreatment())
            clip("baby").gotoAndStop(Calf::well);
        endSteps(1000ms);
        break;
    default: break;
    }
}

void GiraffeLevel::prepareFor(int step) {
    game.stopSound(); // the oxygen and the heartbeat go on until they are stopped
    // The hint is turned on for whatever step is coming, so steps that do not want it, such as
    // oxygen and towel, hide it again in arm.
    show({tapHint});
    switch (step) {
    case scannerComes: setMood("calm"); break;
    case oxygenComes:
        clip("plate2").gotoAndStop(Case::done);
        clip("char_mc").gotoAndStop(Mother::resting);
        show({"char_mc.patch"});
        setMood("poorly");
        break;
    case towel:
        clip("baby").gotoAndStop(Calf::wet);
        clip("char_mc.body").gotoAndStop(delivered);
        setMood("dreamy");
        bendNeck(true);
        break;
    default: break;
    }
}

void GiraffeLevel::giveTablet() {
    setMood("hungry");
    applyOnce("tablet1", "a3", [this] {
        show({"tablet1"});
        clip("tablet1").gotoAndPlay(atWork);
        setMood("chewing");
        // The tablet's animation has a sound cue but no handler on its last frame, so this delay
        // is what ends the step.
        advanceTo(scannerComes, 2000ms);
    });
}

// Three clicks show the three views, and the fourth switches it off.
void GiraffeLevel::turnScanner() {
    // itemCnt tells which click this is. From the idle frame 1, the three views step the scanner
    // to frames 2, 3 and 4, and the click at scannerOff returns it to 1.
    if (itemCnt == scannerOff) {
        game.clickSndsound();
        clip("scan").gotoAndStop(idleScanner);
    } else {
        game.zoomSound();
        clip("scan").nextFrame();
        setMood("well");
    }
    hide({tapHint});
    advanceTo(itemCnt + 1, 2000ms);
}

void GiraffeLevel::inject() {
    clip("plate2").gotoAndStop(Case::empty);
    clip("char_mc").gotoAndStop(Mother::braced);
    applyOnce("char_mc.hit", "a6", [this] {
        // There is no advanceTo here. The injected frame plays the injection, and its end moves on
        // to the step stored in this line.
        itemCnt = oxygenComes;
        game.needleSound();
        clip("char_mc").gotoAndStop(Mother::injected);
        setMood("wince");
    });
}

// Nothing is held in this step, so the click on the oxygen starts it directly, without applyOnce.
// The end of the breathing animation closes it.
void GiraffeLevel::giveOxygen() {
    itemCnt = monitorComes;
    game.air1Sound();
    game.clickSndsound();
    clip("oxygen").gotoAndStop(atWork);
    show({"l1"});
    clip("l1").gotoAndPlay(atWork);
    setMood("dreamy");
}

void GiraffeLevel::checkHeart() {
    // hb.tr shows only while the player is looking for the place: monitorComes hides it
    // beforehand, and the click on hb.hit hides it again.
    show({"hb.tr"});
    applyOnce("hb.hit", "a9", [this] {
        itemCnt = arrival;
        game.beatSound();
        hide({"hb.tr"});
        clip("hb").gotoAndStop(atWork);
        setMood("dreamy");
    });
}

void GiraffeLevel::dryCalf() {
    setMood("well");
    bendNeck(false);
    show({"a11", "l54", rubHint});
    rub({.target = "baby.hit",
         .moves = 100,
         .sound = &GameSounds::wipeSound,
         .picture = "baby.clean",
         .meter = "l54"},
        [this] {
            hide({"a11", "l54", rubHint});
            // rub does not go through applyOnce, so the towel has to be put back here before the
            // milk is offered from the same tray.
            putBack();
            advanceTo(milk);
        });
}

void GiraffeLevel::giveMilk() {
    applyOnce("baby.hit", "a11", [this] {
        // The drinking animation closes the treatment, so its last frame has to find end here.
        itemCnt = end;
        clip("baby").gotoAndStop(Calf::drinking);
        setMood("dreamy");
        bendNeck(true);
    });
}

void GiraffeLevel::bringIn(std::string_view path) const { flyIn(clip(path), Side::left, 500ms); }

// She reaches down to eat and to nuzzle the calf.
void GiraffeLevel::bendNeck(bool down) {
    // exchange stores the new position and returns the old one, so the neck moves only on a
    // change. startEating can therefore ask for a raised neck in every round, and the first time
    // nothing plays.
    if (std::exchange(neckDown_, down) != down)
        clip("char_mc.neck").gotoAndPlay(down ? "bend" : "rise");
}

// For the steps that only set the scene.
void GiraffeLevel::armNextAfter(Milliseconds delay) {
    // Goes straight to the next value of Step, before the timer, so that callAfterDelay finds the
    // new step.
    ++itemCnt;
    schedule(delay, [this] { callAfterDelay(); });
}

// Shows where the thing in hand belongs. A click there uses it up.
void GiraffeLevel::applyOnce(std::string target, std::string_view arrow, Action applied) {
    show({arrow, tapHint});
    // arrow is kept as a view until the click, so it must refer to text that lives that long, as
    // the callers' literals do.
    applyByClick(std::move(target), [this, arrow, applied = std::move(applied)] {
        putBack();
        held().hide();
        hide({arrow, tapHint});
        // Runs last, when the tool and the hints are already gone, so the action may start an
        // animation or set up the next step on a tidy scene.
        applied();
    });
}

} // namespace zoo
