/*
 * Holds the monkey's treatment as a chain of timed steps, from leaves, sticks and wounds to the
 * aching arm, its X-ray, bandage and injection. A step brings something in, then either schedules
 * its successor or offers a tool and leaves the chain waiting. It resumes from the input handlers
 * when the player has done the work, or from the frame callbacks set up in the constructor when an
 * animation gets far enough. enter() chooses where the chain begins.
 */
#include "game/levels_panel/monkey_level.h"

namespace zoo {
namespace {

constexpr double binIn = 640;
constexpr double binAway = 1200;
constexpr double scannerIn = 1085;
constexpr double scannerAway = 1800;
// The blow falls on this frame in all three knocks, for the sound and for the cry at the third.
constexpr Frame hammerStrikes = 10;
constexpr Frame waving = 2;

// The classes of the clips whose animations lead on.
constexpr std::string_view bin = "Mossbay_359copy_1022";
constexpr std::string_view firstKnock = "Layer135copy_1006";
constexpr std::string_view secondKnock = "Layer135copy2_1007";
constexpr std::string_view thirdKnock = "Layer135copy3_1008";
constexpr std::string_view dishContents = "Symbol74_1042";
constexpr std::string_view injection = "Group1copy2_1004";
constexpr std::string_view bandage = "Symbol83_1010";

} // namespace

MonkeyLevel::MonkeyLevel(GameScene& scene)
    : PanelLevel(scene, {.diner = FeedingGame::Diner::monkey,
                         .call = &GameSounds::monkeySound,
                         .mouth = "bgMcc1.arrHit",
                         .face = "bgMcc1.face"}) {
    using Step = void (MonkeyLevel::*)();
    // One clip holds the three drops, landing on frames 10, 20 and 30. Going back to frame 1 at
    // the landing keeps it from running on into the next drop.
    const auto afterDrop = [this](Frame landed, Step next) {
        onFrame(bin, landed, [this, next](Clip& dustbin) {
            dustbin.gotoAndStop(1);
            after(400ms, next);
        });
    };
    afterDrop(10, &MonkeyLevel::startFuncx3);
    afterDrop(20, &MonkeyLevel::startFuncx4);
    afterDrop(30, &MonkeyLevel::startFuncx5);

    // The blow is heard on frame 10, and the last frame schedules what follows and sends the
    // hammer clip to its end. The pause and the step are captured by value, as the callback runs
    // long after this call.
    const auto afterKnock = [this](std::string_view className, Milliseconds pause, Step next) {
        cue(className, {hammerStrikes.number}, &GameSounds::clickSndsound);
        onFrame(className, lastFrame, [this, pause, next] {
            after(pause, next);
            patient("hammer001").gotoAndStop("end");
        });
    };
    afterKnock(firstKnock, 100ms, &MonkeyLevel::startFuncx16);
    afterKnock(secondKnock, 100ms, &MonkeyLevel::startFuncx17);
    afterKnock(thirdKnock, 1000ms, &MonkeyLevel::startFuncx18);
    // The third knock alone gets this extra callback, so the first two pass without pain and the
    // third finds the sore place.
    onFrame(thirdKnock, hammerStrikes, [this] {
        game.monkeySound();
        react("ouch");
    });

    cue(dishContents, {3}, &GameSounds::oinmentSound);
    onFrame(dishContents, Dish::filled, [this] { after(500ms, &MonkeyLevel::startFunc16z); });
    onFrame(injection, lastFrame, [this] {
        game.monkey1Sound();
        react("sigh");
        after(500ms, &MonkeyLevel::startFunc19z);
    });
    // Winding moves the bandage by single frames up to 7. The last frame comes when giveMedicine()
    // lets it play on, as the bandage comes off.
    onFrame(bandage, lastFrame, [this] {
        setMood("well");
        after(800ms, &MonkeyLevel::startFunc22z);
    });
}

void MonkeyLevel::enter() {
    begin();

    // Leaves, sticks and wounds belong to the first half, so they are hidden when the level starts
    // at the arm or with a meal.
    if (variant() >= 2)
        hide(patient(), {"leaf11", "leaf12", "leaf13", "stick01", "stick02", "stick03", "bb01",
                         "bb02", "bb03"});
    // Variants 0 and 1 begin with the leaves and 2 with the aching arm. Higher ones give a meal
    // and go straight to the end.
    if (variant() <= 1) {
        after(openingPause, &MonkeyLevel::startFuncx1);
    } else if (variant() == 2) {
        after(openingPause, &MonkeyLevel::startFuncx14);
    } else {
        setMood("calm");
        feedThen(&MonkeyLevel::startFunc22z);
    }

    handle(Event::POINTER_DOWN, &MonkeyLevel::downfunB1);
    handle(Event::POINTER_UP, &MonkeyLevel::upfunB1);
    handle(Event::POINTER_MOVE, &MonkeyLevel::moveFunB1);
}

// The bin comes up for the leaves.
void MonkeyLevel::startFuncx1() {
    slideWithSound(clip("dustbin001"), Property::y, binIn);
    after(800ms, &MonkeyLevel::startFuncx2);
}

void MonkeyLevel::offerLeaf(int number) {
    point(nth(Arrow::atLeaf, number));
    showHint(Hint::tap);
    // pickUp() looks for a press on this same clip.
    arm(patient().clip("leaf1", number));
}

// The bin makes way for the panel, which offers the tweezers.
void MonkeyLevel::startFuncx5() {
    slideWithSound(clip("dustbin001"), Property::y, binAway);
    after(800ms, &MonkeyLevel::startFuncx6);
}

void MonkeyLevel::startFuncx6() {
    showPage(Page::cleaning);
    after(800ms, &MonkeyLevel::startFuncx7);
}

void MonkeyLevel::startFuncx7() { offer("ic1", Arrow::atTweezers); }

// The panel returns with the swab.
void MonkeyLevel::startFuncx8() {
    showPage(Page::cleaning);
    after(800ms, &MonkeyLevel::startFuncx9);
}

void MonkeyLevel::startFuncx9() { offer("ic2", Arrow::atSwab); }

// The tray comes for the used swab, and takes it away.
void MonkeyLevel::startFuncx10() {
    // The third stick left the tray on frame 4, so it is emptied before it slides back in.
    tray().gotoAndStop(Tray::empty);
    slideWithSound(tray(), Property::x, trayIn, 300ms);
    // The swab is still in the hand. With the arrow at the tray, a press now goes to laySwab().
    point(Arrow::atTray);
}

void MonkeyLevel::startFuncx11() {
    slideWithSound(tray(), Property::x, trayAway, 300ms);
    after(800ms, &MonkeyLevel::startFuncx12);
}

// The ointment comes in, and is offered.
void MonkeyLevel::startFuncx12() {
    showPage(Page::soothing);
    after(800ms, &MonkeyLevel::startFuncx13);
}

void MonkeyLevel::startFuncx13() { offer("ic3", Arrow::atOintment); }

void MonkeyLevel::healWounds() {
    for (int wound = 1; wound <= 3; ++wound)
        patient().clip("bb0", wound).play();
    // Variant 1 stops here in free play, while the story goes on to the arm.
    after(1000ms, inStory() ? &MonkeyLevel::startFuncx14 : &MonkeyLevel::startFunc22z);
}

// The arm begins to ache, and the hammer is offered.
void MonkeyLevel::startFuncx14() {
    patient("anim001.anim002").play();
    react("ouch");
    showPage(Page::examining);
    after(800ms, &MonkeyLevel::startFuncx15);
}

void MonkeyLevel::startFuncx15() { offer("ic4", Arrow::atHammer); }

// knock() cleared the task after the last blow, so arrow, tool and hint are all set again, for the
// spot with the given number.
void MonkeyLevel::handHammerBack(int knock) {
    point(nth(Arrow::atKnock, knock));
    take(Tool::hammer);
    showHint(Hint::tap);
}

// The scanner comes in, and is offered.
void MonkeyLevel::startFuncx18() {
    slideWithSound(clip("scanmach01"), Property::x, scannerIn);
    after(800ms, &MonkeyLevel::startFuncx19);
}

void MonkeyLevel::startFuncx19() {
    point(Arrow::atScanner);
    arm(clip("scanmach01"));
}

// The whole X-ray shows, and the bandage is offered.
void MonkeyLevel::startFuncx20() {
    // The mask is part of the scanner in the hand, so it is detached before the hand is emptied.
    // From then on the picture shows without it.
    patient("maskk2").setMask(nullptr);
    putDown();
    slide(clip("scanmach01"), Property::x, scannerAway);
    // The hammer and the bandage share this page. It is offered in the same step, without the
    // pause the other pages get.
    panel().gotoAndStop(Page::examining);
    bringPanelIn(200ms);
    offer("ic5", Arrow::atBandageIcon);
}

// The medicine comes in, and is offered.
void MonkeyLevel::startFuncx21() {
    showPage(Page::medicine);
    after(800ms, &MonkeyLevel::startFuncx22);
}

void MonkeyLevel::startFuncx22() { offer("ic6", Arrow::atMedicine); }

// The injection: fill the syringe, take it, bring it to the arm, press the plunger.
void MonkeyLevel::startFunc15z() { armTarget("hitaq1", Arrow::atBottle); }

// Runs from the callback of the filled dish, so the syringe is not armed while the dish is still
// filling.
void MonkeyLevel::startFunc16z() { armTarget("hitaq2", Arrow::atSyringe); }

void MonkeyLevel::startFunc17z() {
    setIcon("ic6", Icon::done);
    point(Arrow::atGoodArm);
}

void MonkeyLevel::startFunc18z() { armTarget("hitaq3", Arrow::atPlunger); }

// The panel leaves, and the bandage may come off.
void MonkeyLevel::startFunc19z() {
    setIcon("ic6", Icon::idle);
    after(500ms, &MonkeyLevel::startFunc20z);
}

// The bandage becomes a target only 800 ms after the panel is sent away.
void MonkeyLevel::startFunc20z() {
    sendPanelOut();
    after(800ms, &MonkeyLevel::startFunc21z);
}

void MonkeyLevel::startFunc21z() { armTarget("hitaq4", Arrow::atBandage); }

// The end: it waves, and dreams of its swing.
void MonkeyLevel::startFunc22z() {
    endLevel();
    setMood("well");
    patient().gotoAndStop(waving);
    zoomIn(clip("dremm02"), slideTime);
}

} // namespace zoo
