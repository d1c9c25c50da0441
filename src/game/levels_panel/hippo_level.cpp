/*
 * Runs the hippo's treatment as a chain of small steps that schedule one another with after() or
 * wait for the player. The constructor ties animation frames to the steps that follow them,
 * enter() picks where the chain starts, and downfunn1() and moveFunn1() turn presses and strokes
 * into progress. What an input means depends on shared state: the tool in hand, the frame the
 * arrow is on, and the frames of the patient's clips. A step therefore has to set the tool and the
 * arrow before the matching input can take effect.
 */
#include "game/levels_panel/hippo_level.h"

namespace zoo {
namespace {

// Frames of the clips in scenes/hippo.xml.
enum class Tool {
    // The values run on from 2, so scissors is 3 and cotton is 10. A name inserted in the middle
    // would shift the frames of those after it.
    dropper = 2,
    scissors,
    spray,
    ointment,
    sponge,
    brush,
    iceBag,
    toothbrush,
    cotton
};
enum class Page { eyesAndEar = 1, dressings, washing, iceAndTeeth };
enum class Bar { oneSpot = 3, threeSpots, cooling };
// The arrow's frame is also the record of the current step: snip() reads it to choose the tuft,
// and wipe() to choose the spot.
enum class Arrow {
    atEyes = 2,
    atDropper,
    atEar,
    atScissors,
    atFirstTuft,
    atSecondTuft,
    atSpray,
    atGraze,
    atOintment,
    atArmSting,
    atFootSting,
    atSponge,
    atMud,
    atBrush,
    atWeed,
    atIceBag,
    atHeadBump,
    atToeBump,
    atToothbrush,
    atTeeth,
};
enum class Eye { waiting = 2, dripping };
// Bumps are iced at 21 and not wiped. The graze and the stings are dressed at 25 and wiped at 75.
enum class Spot { untreated = 1, iced = 21, dressed = 25, wiped = 75 };
constexpr Frame healed = 2; // the markers of the eyes and the ear
constexpr Frame trimmedTuft = 3;
constexpr Frame weedGone = 30;
constexpr Frame scrubbedClean = 50;
constexpr Frame toolAtWork = 2;

// The classes of the clips whose animations sound or lead on.
constexpr std::string_view firstEye = "Symbol24_944";
constexpr std::string_view secondEye = "Symbol25_945";
constexpr std::string_view graze = "Symbol43_176";
constexpr std::string_view armSting = "Symbol35_195";
constexpr std::string_view footSting = "Symbol36_185";
constexpr std::string_view mud = "Symbol34_183";
constexpr std::string_view teeth = "Symbol39_178";
constexpr std::string_view headBump = "Symbol50_190";
constexpr std::string_view toeBump = "Symbol50copy_194";

// The spots that one press of a tool sets playing.
struct Dressing {
    Tool tool;
    Arrow arrow;
    std::string_view spot;
    // Where the animation starts: the graze plays from its untreated frame 1, while the others
    // skip ahead to 3.
    int firstFrame;
};
// Ointment and ice bag have two rows each, so a tool alone does not identify a spot. No arrow is
// repeated, which lets wipe() find its row by the arrow alone.
constexpr std::array<Dressing, 5> dressings{{
    {Tool::spray, Arrow::atGraze, "inj01", 1},
    {Tool::ointment, Arrow::atArmSting, "inj011", 3},
    {Tool::ointment, Arrow::atFootSting, "inj012", 3},
    {Tool::iceBag, Arrow::atHeadBump, "inj041", 3},
    {Tool::iceBag, Arrow::atToeBump, "inj042", 3},
}};

} // namespace

HippoLevel::HippoLevel(GameScene& scene)
    : PanelLevel(scene, {.diner = FeedingGame::Diner::hippo,
                         .call = &GameSounds::hippoSound,
                         .mouth = "bgMcc.modelMc01.arrHit",
                         .face = "bgMcc.modelMc01.face",
                         .panelIn = 660,
                         .panelOut = 1000}) {
    // The end of the first drop hands the dropper over for the second eye, and the end of the
    // second closes the task.
    onFrame(firstEye, lastFrame, &HippoLevel::startFunn03);
    onFrame(secondEye, lastFrame, &HippoLevel::startFunn003);
    // The head bump leads to a second bag for the toe, and the toe bump to the cooling wait that
    // both share.
    onFrame(headBump, Spot::iced, &HippoLevel::startFunn020);
    onFrame(toeBump, Spot::iced, &HippoLevel::startFunn0020);

    // Builds the callback for frame 25. The name and the step are captured by value because the
    // callback outlives this call, and the name may be a view because the callers pass string
    // literals.
    const auto onceDressed = [this](std::string_view spotClass, std::string_view iconName,
                                    Milliseconds delay, void (HippoLevel::*next)()) {
        onFrame(spotClass, Spot::dressed, [=, this] {
            setIcon(iconName, Icon::idle);
            setMood("poorly");
            after(delay, next);
        });
    };
    onceDressed(graze, "ic3", 900ms, &HippoLevel::startFunn10);
    onceDressed(armSting, "ic4", 800ms, &HippoLevel::startFunn12);
    onceDressed(footSting, "ic4", 800ms, &HippoLevel::startFunn13);

    // The cues below 25 fall while the dressing is applied. Those from 28 on lie among the frames
    // that wipe() steps through, so they accompany the strokes.
    cue(graze, {5}, &GameSounds::oinmentSound);
    cue(armSting, {6}, &GameSounds::oinmentSound);
    cue(footSting, {6}, &GameSounds::oinmentSound);
    cue(graze, {28, 40, 57}, &GameSounds::towelSound);
    cue(footSting, {30, 45, 60}, &GameSounds::towelSound);
    cue(mud, {3, 17, 35}, &GameSounds::towelSound);
    cue(teeth, {3, 18, 36}, &GameSounds::towelSound);
}

void HippoLevel::enter() {
    hide({"zoom01", "zoom02"});
    panel().gotoAndStop("end");
    begin();

    // Ailments that a variant does not treat are hidden: 2 loses those of first aid, 1 those of
    // the bath, 3 and above both. Variant 0 keeps them all.
    if (variant() >= 2)
        hide(patient(), {"opt01", "opt02", "inj01", "inj011", "inj012"});
    if (variant() == 1 || variant() >= 3)
        hide(patient(), {"inj021", "inj051", "inj031", "inj032", "inj033", "inj041", "inj042"});
    if (variant() <= 1) {
        after(openingPause, &HippoLevel::startFunn1);
    } else if (variant() == 2) {
        after(openingPause, &HippoLevel::startFunn15);
    } else {
        setMood("better");
        feedThen(&HippoLevel::startFunn23);
    }

    // There is no handler for a release, since a tool here is used by pressing or by moving.
    handle(Event::POINTER_DOWN, &HippoLevel::downfunn1);
    handle(Event::POINTER_MOVE, &HippoLevel::moveFunn1);
}

// A tap opens the eyes' close-up; the dropper comes in and is offered.
void HippoLevel::startFunn1() {
    armTarget("hitt1", Arrow::atEyes);
    showHint(Hint::tap);
}

void HippoLevel::startFunn2() {
    showPage(Page::eyesAndEar);
    after(800ms, &HippoLevel::startFunn3);
}

void HippoLevel::startFunn3() { offer("ic1", Arrow::atDropper); }

// The second eye has its drop, and the close-up closes.
void HippoLevel::startFunn03() {
    // dropInto() ended the first eye's task, so the tool and the hint are set up afresh.
    // downfunn1() tries the eyes only while the dropper is held.
    take(Tool::dropper);
    awaitDrop(clip("zoom01.eye02"));
}

void HippoLevel::startFunn003() {
    setIcon("ic1", Icon::idle);
    after(800ms, &HippoLevel::startFunn4);
}

void HippoLevel::startFunn4() {
    patient("opt01").gotoAndStop(healed);
    clip("zoom01").hide();
    after(800ms, &HippoLevel::startFunn5);
}

// A tap opens the ear's close-up, the scissors are offered, and it closes again.
void HippoLevel::startFunn5() {
    armTarget("hitt2", Arrow::atEar);
    showHint(Hint::tap);
}

void HippoLevel::startFunn6() { offer("ic2", Arrow::atScissors); }

void HippoLevel::startFunn07() {
    game.panelSound();
    // snip() took away the arrow and the hint but not the scissors, whose cutting animation
    // belongs to the hand, so they are put down here.
    putDown();
    clip("zoom02").hide();
    after(500ms, &HippoLevel::startFunn7);
}

// The panel fetches the dressings. The graze is sprayed and wiped.
void HippoLevel::startFunn7() {
    sendPanelOut();
    after(800ms, &HippoLevel::startFunn8);
}

void HippoLevel::startFunn8() {
    showPage(Page::dressings);
    after(600ms, &HippoLevel::startFunn9);
}

void HippoLevel::startFunn9() { offer("ic3", Arrow::atSpray); }

void HippoLevel::startFunn10() { handOverCotton("inj01", Arrow::atGraze); }

// The ointment is offered once for each sting, and rubbed in.
void HippoLevel::startFunn11() {
    // Runs twice, after the graze and after the arm sting. pressIcon() works out which sting is
    // meant.
    setMood("poorly");
    offer("ic4", Arrow::atOintment);
}

void HippoLevel::startFunn12() { handOverCotton("inj011", Arrow::atArmSting); }

void HippoLevel::startFunn13() { handOverCotton("inj012", Arrow::atFootSting); }

// The end of first aid.
void HippoLevel::startFunn14() {
    // First aid and the bath join here: the story goes on to the washing, free play goes to the
    // end.
    sendPanelOut();
    if (inStory())
        after(800ms, &HippoLevel::startFunn15);
    else
        after(1000ms, &HippoLevel::startFunn23);
}

// The sponge is offered for the mud, then the brush for the pondweed.
void HippoLevel::startFunn15() {
    // Also the entry point of variant 2, so it sets the mood and the page itself and relies on
    // nothing from first aid.
    setMood("poorly");
    showPage(Page::washing);
    after(600ms, &HippoLevel::startFunn16);
}

void HippoLevel::startFunn16() { offer("ic5", Arrow::atSponge); }

void HippoLevel::startFunn17() { offer("ic6", Arrow::atBrush); }

// The panel fetches the ice. Each bump gets a bag, which is left on for a while.
void HippoLevel::startFunn18() {
    sendPanelOut();
    after(800ms, &HippoLevel::startFunn19);
}

void HippoLevel::startFunn19() {
    setMood("poorly");
    showPage(Page::iceAndTeeth);
    after(600ms, &HippoLevel::startFunn20);
}

void HippoLevel::startFunn20() { offer("ic7", Arrow::atIceBag); }

// The second bag goes straight into the hand without another offer, so the icon stays in use until
// the toe is iced as well.
void HippoLevel::startFunn020() {
    setMood("poorly");
    take(Tool::iceBag);
    point(Arrow::atToeBump);
    showHint(Hint::tap);
}

void HippoLevel::startFunn0020() {
    setIcon("ic7", Icon::idle);
    setMood("soothed");
    // Both bumps are told to play on from one callback, so neither bag comes off before the wait
    // is over.
    bar.startWait(Bar::cooling, [this] {
        patient("inj041").play();
        patient("inj042").play();
        setMood("better");
        after(1000ms, &HippoLevel::startFunn21);
    });
}

// The toothbrush is offered, and after it the panel leaves.
void HippoLevel::startFunn21() { offer("ic8", Arrow::atToothbrush); }

void HippoLevel::startFunn22() {
    sendPanelOut();
    after(600ms, &HippoLevel::startFunn23);
}

// The end.
void HippoLevel::startFunn23() {
    endLevel();
    setMood("well");
}

// A press on an icon returns early, so the press that picks a tool up does not also use it.
// Scissors off their target fall through to dressSpot(), where no row matches them.
void HippoLevel::downfunn1(Event& event) {
    if (pressIcon(event))
        return;
    if (holds(Tool::dropper)) {
        // One press fills at most one eye: the second is put on Eye::waiting only when the first
        // one's animation has ended.
        dropInto(clip("zoom01.eye01"));
        dropInto(clip("zoom01.eye02"));
    } else if (holds(Tool::scissors) && onTarget()) {
        snip();
    } else {
        dressSpot();
    }
    pressCloseUp(event);
}

// Returns false, without a sound, if no icon was pressed, which tells downfunn1() to try the tool
// in hand.
bool HippoLevel::pressIcon(const Event& event) {
    if (pressed(event, "ic1")) {
        takeFrom("ic1", Tool::dropper, nothing, Hint::tap);
        // The dropper gets no arrow. The hint is moved to the eye instead.
        awaitDrop(clip("zoom01.eye01"));
    } else if (pressed(event, "ic2")) {
        takeFrom("ic2", Tool::scissors, Arrow::atFirstTuft, Hint::tap);
    } else if (pressed(event, "ic3")) {
        takeFrom("ic3", Tool::spray, Arrow::atGraze, Hint::tap);
    } else if (pressed(event, "ic4")) {
        // The same icon serves both stings. The arm is on frame 75 only after it has been wiped,
        // so the first pick-up aims at the arm and the second at the foot.
        const bool armDone = patient("inj011").isOn(Spot::wiped);
        takeFrom("ic4", Tool::ointment, armDone ? Arrow::atFootSting : Arrow::atArmSting,
                 Hint::tap);
    } else if (pressed(event, "ic5")) {
        takeFrom("ic5", Tool::sponge, Arrow::atMud, Hint::rub);
        // The bar has to be running before the first stroke, because afterStroke() asks after each
        // one whether it is full.
        bar.startRub(Bar::oneSpot);
    } else if (pressed(event, "ic6")) {
        takeFrom("ic6", Tool::brush, Arrow::atWeed, Hint::rub);
        bar.startRub(Bar::threeSpots);
    } else if (pressed(event, "ic7")) {
        takeFrom("ic7", Tool::iceBag, Arrow::atHeadBump, Hint::tap);
    } else if (pressed(event, "ic8")) {
        takeFrom("ic8", Tool::toothbrush, Arrow::atTeeth, Hint::rub);
        bar.startRub(Bar::oneSpot);
    } else {
        return false;
    }
    game.dropsound();
    game.objDragSound();
    return true;
}

void HippoLevel::pressCloseUp(const Event& event) {
    if (pressed(event, "hitt1")) {
        clip("zoom01").show();
        after(800ms, &HippoLevel::startFunn2);
    } else if (pressed(event, "hitt2")) {
        clip("zoom02").show();
        after(800ms, &HippoLevel::startFunn6);
    } else {
        // Most presses that miss the icons end here while a tool is in use, so they must not reach
        // clearTask() below.
        return;
    }
    playUseSounds();
    clearTask();
}

void HippoLevel::awaitDrop(Clip& eye) {
    eye.gotoAndStop(Eye::waiting);
    // The empty point is the hand clip's own origin, taken to the stage and from there into the
    // game's coordinates.
    moveHintsTo(game.fromStage(eye.clip("hand").toStage({})));
    showHint(Hint::tap);
}

void HippoLevel::dropInto(Clip& eye) {
    // An eye that is already dripping ignores further presses, so its animation is not restarted.
    if (!eye.isOn(Eye::waiting) || !touches(eye))
        return;
    playUseSounds();
    clearTask();
    eye.gotoAndPlay(Eye::dripping);
}

// Each tuft takes two snips.
void HippoLevel::snip() {
    const bool first = pointsAt(Arrow::atFirstTuft);
    Clip& tuft = clip(first ? "zoom02.hair01" : "zoom02.hair02");
    game.clickSndsound();
    game.teethSound();
    hand().clip("ani1").gotoAndPlay(toolAtWork);
    // From frame 1, the first snip leads to 2 and returns, and the second reaches 3 and goes on.
    tuft.nextFrame();
    if (!tuft.isOn(trimmedTuft))
        return;
    if (first) {
        point(Arrow::atSecondTuft);
        return;
    }
    point(nothing);
    showHint(Hint::none);
    setIcon("ic2", Icon::idle);
    patient("opt02").gotoAndStop(healed);
    after(800ms, &HippoLevel::startFunn07);
}

void HippoLevel::dressSpot() {
    for (const Dressing& dressing : dressings) {
        Clip& spot = patient(dressing.spot);
        // Tool, arrow and frame must all agree. A spot that has left frame 1 does not start again.
        if (applies(dressing.tool, dressing.arrow) && spot.isOn(Spot::untreated)) {
            playUseSounds();
            clearTask();
            setMood("ouch");
            spot.gotoAndPlay(dressing.firstFrame);
        }
    }
}

void HippoLevel::handOverCotton(std::string_view spot, Frame arrowFrame) {
    point(arrowFrame);
    take(Tool::cotton);
    // The child did not pick this one up, so the pointer stays to show where it has come from.
    stage().pointer().showCursor();
    // Moves the spot off the dressed frame before the first stroke. From 25 this gives 26, and 49
    // strokes then reach 75.
    patient(spot).nextFrame();
    showHint(Hint::rub);
}

// At most one branch runs for a move. rub() makes the stroke as well as reporting it, so holds()
// has to come first, or a move with another tool would clean the mud or the weed.
void HippoLevel::moveFunn1() {
    if (holds(Tool::cotton) && onTarget())
        wipe();
    else if (holds(Tool::sponge) && rub(patient(), {"inj021"}, scrubbedClean))
        afterStroke("ic5", &HippoLevel::startFunn17);
    else if (applies(Tool::toothbrush, Arrow::atTeeth))
        brushTeeth();
    else if (holds(Tool::brush) && rub(patient(), {"inj031", "inj032", "inj033"}, weedGone))
        afterStroke("ic6", &HippoLevel::startFunn18);
}

// Wiping has no bar: the spot's own frames count the strokes.
void HippoLevel::wipe() {
    // The result is used without a check. Cotton is handed out only with the arrow at the graze or
    // one of the stings, and all three have a row.
    const auto* dressing = std::ranges::find_if(
        dressings, [this](const Dressing& each) { return pointsAt(each.arrow); });
    Clip& spot = patient(dressing->spot);
    spot.nextFrame();
    setMood("soothed");
    if (!spot.isOn(Spot::wiped))
        return;
    // Read before clearTask() ends the task the arrow stands for. After the graze and the arm the
    // ointment is offered, after the foot first aid is over.
    const bool last = pointsAt(Arrow::atFootSting);
    clearTask();
    setMood("better");
    game.objDropSound();
    after(800ms, last ? &HippoLevel::startFunn14 : &HippoLevel::startFunn11);
}

// The teeth do without rub(), so the bar and the clip are moved on here, once per move.
void HippoLevel::brushTeeth() {
    bar.advance();
    patient("inj051").nextFrame();
    // Restarting the bristles on each move would hold them on their first working frame, so they
    // start again only once they have stopped.
    if (Clip& bristles = hand().clip("ani2"); !bristles.playing())
        bristles.gotoAndPlay(toolAtWork);
    afterStroke("ic8", &HippoLevel::startFunn22);
}

// The task ends with the stroke that fills the bar.
void HippoLevel::afterStroke(std::string_view iconName, void (HippoLevel::*next)()) {
    // Expects the bar to have been advanced already, by rub() or by brushTeeth().
    setMood(bar.full() ? "better" : "soothed");
    if (!bar.full())
        return;
    clearTask();
    setIcon(iconName, Icon::idle);
    game.objDropSound();
    after(800ms, next);
}

void HippoLevel::playUseSounds() {
    game.dropsound();
    game.knifeSound();
}

} // namespace zoo
