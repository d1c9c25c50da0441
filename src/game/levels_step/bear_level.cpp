/*
 * Runs the bear's visit as a chain of numbered steps. enter() picks the first step from the
 * variant, arm() sets up one step at a time, and a step ends either by naming the next one in a
 * call such as advanceTo() or by leaving it in itemCnt for moveLevelItems(). The second way is
 * used where an animation has to finish first: the frame handlers registered in the constructor
 * then make that call, so itemCnt must be set before the animation runs out.
 */
#include "game/levels_step/bear_level.h"

namespace zoo {
namespace {

// The order counts: prepareFor() compares with firstCut, so a step that needs the paw's tools back
// on the tray has to stand at or after it.
enum Step {
    greeting,
    leftDrops,
    leftDropsFalling,
    rightDrops,
    rightDropsFalling,
    leftWipe,
    rightWipe,
    injection,
    firstCut,
    secondCut,
    splinters,
    firstStitches,
    secondStitches,
    leftClaws,
    rightClaws,
    end,
};

// Frames in scenes/bear_level.xml.
enum class View { poorly = 1, sorePaw, injected, cut, stitched, claws, well };
enum class Eyes { sore = 1, leftDripping, rightDripping, dusty };
// Frames of char_mc.part1, counted from 1, so open is 2 and stitching is 3. Reaching open also
// runs the handler that empties the dish.
enum class Paw { cut = 1, open, stitching };
enum class Mood { brave = 2, relieved = 28 }; // each plays, and then his face is as before
constexpr int cheering = 2;
constexpr int rednessFading = 2;
constexpr int bareClaws = 1;

// Moves needed for one eye, and also the reading at which the right eye's meter starts.
constexpr int wipesPerEye = 100;
constexpr int splinterCount = 8;
constexpr int stitchCount = 6;
constexpr int colourCount = 8;

constexpr std::string_view eyeTrayArrow = "plate1.a1";
constexpr std::string_view pawTrayArrow = "plate2.a1";
constexpr std::string_view tapHint = "clickfunds2";
constexpr std::string_view rubHint = "animats2";
constexpr std::string_view meter = "l5";
constexpr std::string_view needle = "plate2.scissor";

// Hides item1 to item8 and then the plate. It runs when the paw opens, so that takeOutSplinters()
// can show one item for each splinter laid, and again before the sewing.
void clearDish(Clip& paw) {
    for (int number = 1; number <= splinterCount; ++number)
        paw.clip("item", number).hide();
    paw.clip("plate").hide();
}

} // namespace

BearLevel::BearLevel(GameScene& scene) : StepLevel(scene) {
    // Five drops fall into an eye, and then its redness fades.
    const auto dripping = [this](std::string_view drops, std::initializer_list<int> splashes,
                                 std::string_view redness) {
        for (const int frame : splashes)
            onFrame(drops, frame, [this] { game.dropsound(); });
        // The handler keeps redness as a view, so pass only text that outlives the level, such as
        // the literals below. The list of splashes is read during the call alone.
        onFrame(drops, lastFrame, [this, redness] { clip(redness).gotoAndPlay(rednessFading); });
    };
    dripping("Mossbay_665_578", {2, 7, 12, 18, 24}, "eye.ldust");
    dripping("Mossbay_666_579", {1, 6, 11, 17, 23}, "eye.rdust");
    onFrame("Mossbay_667_574", lastFrame, &BearLevel::eyeSoothed);

    // The patient, the syringe at work, the opened paw and its first row of stitches.
    onFrame("Mossbay_658_512", View::injected, [](Clip& bear) { bear.clip("line").hide(); });
    // The injection step has already put firstCut in itemCnt, so this call goes on to the first
    // cut.
    onFrame("Mossbay_674_532", lastFrame, [this] { moveLevelItems(); });
    onFrame("Mossbay_641_540", Paw::open, [](Clip& paw) {
        clearDish(paw);
        paw.clip("a1").hide();
        paw.clip("a2").hide();
    });
    // offerNeedle() has set itemCnt to secondStitches, so the end of the first row leads on to
    // stitchAcross().
    onFrame("Mossbay_698_552", lastFrame, [this] {
        putBack();
        react(Mood::relieved);
        moveLevelItems();
    });
}

void BearLevel::enter() {
    beginSteps();
    feeding_.prepare();
    hide({"plate1", "plate2", "plate3", "eye", meter, tapHint, rubHint});
    hideArrows(7);
    game.bearSound();

    switch (variant()) {
    case Variant::story: advanceTo(greeting); break;
    // This variant treats the eyes alone; finishEyes() then goes straight to end.
    case Variant::firstPart:
        hide({"char_mc.soreness"});
        advanceTo(greeting);
        break;
    // The eye steps, which would have turned him to the paw view, are skipped, so it is set here.
    case Variant::secondPart:
        showPaw();
        advanceTo(injection);
        break;
    case Variant::feeding:
        clip("char_mc").gotoAndStop(View::well);
        feed(feeding_, end);
        break;
    }
}

// Sets up what the player can do in one step. The callbacks passed on from here run later, and
// they decide which step follows.
void BearLevel::arm(int step) {
    switch (step) {
    case greeting: awaitClick("char_mc.hit", "a1", [this] { lookAtEyes(); }); break;
    case leftDrops:
        offer({.icon = "plate1.drops", .arrow = eyeTrayArrow}, [this] { dripLeftEye(); });
        break;
    // Reached when the delay in letDropsFall() is over. It shows the bottle again and sets itemCnt
    // to rightDrops, so that moveLevelItems() in eyeSoothed() goes on to the right eye.
    case leftDropsFalling:
        show({"plate1.drops", "a3"});
        itemCnt = rightDrops;
        break;
    case rightDrops: dripRightEye(); break;
    // The same handover as for the left eye, except that the bottle stays hidden.
    case rightDropsFalling: itemCnt = leftWipe; break;
    case leftWipe:
        clip("eye").gotoAndStop(Eyes::dusty);
        offer({"plate1.cotton", "cotton", eyeTrayArrow}, [this] {
            show({"a2"});
            // The cotton is not put back between the eyes: rightWipe makes no offer of its own,
            // and finishEyes() puts it away.
            wipeEye("eye.lcot", 0, [this] { continueWith(rightWipe); });
        });
        break;
    case rightWipe:
        hide({"a2"});
        show({"a3"});
        wipeEye("eye.rcot", wipesPerEye, [this] { finishEyes(); });
        break;
    case injection:
        showPaw();
        useOnPaw("plate2.injection", "a4", &GameSounds::needleSound, [this] {
            itemCnt = firstCut; // the syringe advances the level when it is empty
            clip("char_mc").gotoAndStop(View::injected);
        });
        break;
    case firstCut:
        // The handler for the injected view hid this line, so it appears only when the cutting
        // begins.
        show({"char_mc.line"});
        useOnPaw("plate2.knife1", "a5", &GameSounds::knifeSound, [this] {
            clip("char_mc").gotoAndStop(View::cut);
            advanceTo(secondCut);
        });
        break;
    case secondCut:
        useOnPaw("plate2.knife2", "a5", &GameSounds::knifeSound, [this] {
            clip("char_mc.part1").gotoAndStop(Paw::open);
            advanceTo(splinters);
        });
        break;
    case splinters:
        offer({"plate2.item1", "item1", pawTrayArrow}, [this] { takeOutSplinters(); });
        break;
    case firstStitches: offerNeedle(); break;
    case secondStitches: stitchAcross(); break;
    case leftClaws:
        hide({"plate2"});
        paintClaws("char_mc.lfin", "a6", rightClaws);
        break;
    case rightClaws: paintClaws("char_mc.rfin", "a7", end); break;
    case end:
        clip("char_mc.pose").gotoAndStop(cheering);
        endSteps();
        game.bearSound();
        break;
    default: break;
    }
}

// useOnPaw() and offerNeedle() hide the tool that was used. This brings the whole set back when
// the level moves to firstCut or any later step.
void BearLevel::prepareFor(int step) {
    if (step >= firstCut)
        show({"plate2.injection", "plate2.knife1", "plate2.knife2", "plate2.item1", needle});
}

// The mood clip is looked up at each call, so change the view first and react afterwards.
void BearLevel::react(Frame mood) { clip("char_mc.mood").gotoAndPlay(mood); }

void BearLevel::lookAtEyes() {
    game.clickSndsound();
    show({"eye", "plate1"});
    hide({eyeTrayArrow});
    advanceTo(leftDrops, 1000ms);
}

void BearLevel::dripLeftEye() {
    show({"a2", tapHint});
    applyByRelease("eye.hit", [this] { letDropsFall(Eyes::leftDripping, leftDropsFalling); });
}

// No tool is offered in this step: it counts on the bottle from the left eye still being in hand,
// and puts it back after the hit.
void BearLevel::dripRightEye() {
    show({tapHint});
    onToolClick([this] {
        game.clickSndsound();
        // A click beside the eye returns before anything has changed, so the player can try again.
        if (!toolIsOn("eye.hit"))
            return;
        putBack();
        letDropsFall(Eyes::rightDripping, rightDropsFalling);
    });
}

// The close-up shows a bottle of its own meanwhile.
void BearLevel::letDropsFall(Frame eye, int step) {
    // Set before the timer starts, because what follows goes by it. For the left eye itemCnt is
    // leftDropsFalling now and rightDrops after 900 ms; the end of the animation then moves on to
    // the right eye.
    itemCnt = step;
    hide({"plate1.drops", "a2", "a3", tapHint});
    clip("eye").gotoAndStop(eye);
    schedule(900ms, [this] { callAfterDelay(); });
}

// Should the animation ever be quicker than the timer, the timer's work is done here.
void BearLevel::eyeSoothed() {
    // If itemCnt still names a falling step, the timer has not done its part, and moveLevelItems()
    // would find that step instead of the one after it.
    if (itemCnt == leftDropsFalling || itemCnt == rightDropsFalling)
        callAfterDelay();
    moveLevelItems();
}

// Both wipes use the same meter. The left eye starts it at 0 and the right eye at 100, so the
// second wipe carries on from the first instead of emptying the meter.
void BearLevel::wipeEye(std::string eye, int meterStart, Action done) {
    rub({.target = std::move(eye),
         .moves = wipesPerEye,
         .sound = &GameSounds::wipeSound,
         .meter = meter,
         .meterStart = meterStart,
         .eachMove = [this] { show({rubHint}); }},
        std::move(done));
}

void BearLevel::finishEyes() {
    putBack();
    hide({rubHint, meter, "a3", "eye", "plate1"});
    // Only the story goes on to the paw. Otherwise he is shown well and the level ends.
    clip("char_mc").gotoAndStop(inStory() ? View::sorePaw : View::well);
    advanceTo(inStory() ? injection : end);
}

void BearLevel::showPaw() {
    clip("char_mc").gotoAndStop(View::sorePaw);
    show({"plate2"});
}

// One click on the paw uses the tool. Its slot stays empty until the level advances.
void BearLevel::useOnPaw(std::string_view tool, std::string_view arrow, SoundEffect sound,
                         const Action& used) {
    // The capture copies the Action behind the reference, so the callbacks do not depend on the
    // caller's object. The names are copied only as views and must outlive the step, as literals
    // do.
    offer({.icon = tool, .arrow = pawTrayArrow}, [=, this] {
        show({arrow, tapHint});
        applyByClick("char_mc.hit", [=, this] {
            game.playEffect(sound);
            putBack();
            hide({tool, arrow, tapHint});
            // Runs before the reaction, since it may send char_mc to another frame, and react()
            // should find the mood clip there.
            used();
            react(Mood::brave);
        });
    });
}

void BearLevel::takeOutSplinters() {
    show({"char_mc.part1.a1", tapHint});
    takeAndLay({.things = "char_mc.part1.obj",
                .count = splinterCount,
                .dish = "char_mc.part1.plate",
                .thingArrow = "char_mc.part1.a1",
                .dishArrow = "char_mc.part1.a2",
                .laid = [this] {
                    // objCnt numbers the splinter just laid, so the third one shows item3.
                    // nextThing() is true while splinters are left; after the eighth the tool goes
                    // back and the sewing starts.
                    clip("char_mc.part1.item", objCnt).show();
                    react(Mood::relieved);
                    if (nextThing(1000ms))
                        return;
                    putBack();
                    hide({tapHint});
                    advanceTo(firstStitches);
                }});
}

// The first row is sewn with the paw's own needle, so the one on the tray only stands aside.
void BearLevel::offerNeedle() {
    clearDish(clip("char_mc.part1"));
    lightUp(clip(needle));
    pointAt(pawTrayArrow, needle);
    awaitClick(needle, pawTrayArrow, [this] {
        itemCnt = secondStitches; // the last stitch advances the level
        emptySlot();
        // prepareFor() shows it again on the way to secondStitches, where stitchAcross() takes it
        // in hand.
        hide({needle});
        show({tapHint});
        stitchShut();
    });
}

// Each hit moves the seam on by one frame and no count is kept, so the seam's own timeline decides
// how many stitches there are. The handler for its last frame ends the row.
void BearLevel::stitchShut() {
    clip("char_mc.part1").gotoAndStop(Paw::stitching);
    hold(clip("char_mc.part1.seam.scissor"));
    onToolClick([this] {
        if (!toolIsOn("char_mc.part1.seam.hit"))
            return;
        game.stitchSound();
        clip("char_mc.part1.seam").nextFrame();
    });
}

void BearLevel::stitchAcross() {
    clip("char_mc").gotoAndStop(View::stitched);
    show({"a5"});
    lightUp(clip(needle));
    emptySlot();
    hold(clip(needle));
    // The counter is not local to this method and may still hold an earlier count.
    cnt = 0;
    onToolClick([this] {
        if (!toolIsOn("char_mc.hit"))
            return;
        game.stitchSound();
        // The count is also the frame: the first hit shows frame 1 of the wound and the sixth
        // shows frame 6, which completes the row.
        clip("char_mc.wound").gotoAndStop(++cnt);
        if (cnt < stitchCount)
            return;
        putBack();
        hide({"a5", tapHint});
        clip("char_mc").gotoAndStop(View::claws);
        advanceTo(leftClaws);
    });
}

void BearLevel::paintClaws(std::string_view claws, std::string_view arrow, int nextStep) {
    awaitClick(claws, arrow, [=, this] {
        choose(
            "plate3", colourCount,
            [=, this](int colour) {
                // Frame 1 is kept for bare claws, so colour 3 puts them on frame 4.
                clip(claws).gotoAndStop(bareClaws + colour);
                // Here the mood clip lies under pose, so react(), which looks for char_mc.mood,
                // does not fit.
                clip("char_mc.pose.mood").gotoAndPlay(Mood::relieved);
            },
            [=, this] { advanceTo(nextStep); });
    });
}

} // namespace zoo
