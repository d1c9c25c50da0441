/*
 * Turns presses, releases and moves into progress in the monkey's treatment. The tool in hand and
 * the arrow's frame decide what an input means, while the frames of the tray and the bandage and
 * the visible ointment marks count what has been done. When a count is complete, the method ends
 * the task and schedules the next step of the chain, or starts an animation whose callback in the
 * constructor does so.
 */
#include "game/levels_panel/monkey_level.h"

#include <algorithm>

namespace zoo {
namespace {

constexpr Frame gone = 2; // a leaf or a stick
constexpr Frame cleanWound = 30;
constexpr Frame fullyWound = 7;

} // namespace

// Each tool has one use for a press, and the press that picks a tool up does not also use it.
void MonkeyLevel::downfunB1(Event& event) {
    if (pickUp(event)) {
        game.clickSndsound();
        game.objDragSound();
    } else if (holds(Tool::tweezers)) {
        // The first press pulls a stick and the release over the tray lays it down, so the
        // tweezers need both handlers.
        pullStick();
    } else if (applies(Tool::swab, Arrow::atTray)) {
        laySwab();
    } else if (holds(Tool::ointment)) {
        dabOintment();
    } else if (holds(Tool::hammer)) {
        knock();
    } else if (holds(Tool::scanner)) {
        scan(); // a finger can land on the crack without moving
    } else if (applies(Tool::bandage, Arrow::atCrack)) {
        windBandage();
    } else {
        // Everything else lands here, including presses that hit nothing, which giveMedicine()
        // ignores.
        giveMedicine(event);
    }
}

void MonkeyLevel::upfunB1() {
    for (int leaf = 1; leaf <= 3; ++leaf) {
        if (applies(nth(Tool::leaf, leaf), Arrow::atBin)) {
            game.teethSound();
            clearTask();
            // The leaf's number selects the label the bin plays from. The next step comes from the
            // constructor's callback on the landing frame, not from here.
            clip("dustbin001").gotoAndPlay(numbered("l", leaf));
        }
    }
    if (applies(Tool::tweezersWithStick, Arrow::atTray))
        layStick();
}

void MonkeyLevel::moveFunB1() {
    if (holds(Tool::scanner))
        scan();
    if (holds(Tool::swab) && rub(patient(), {"bb01", "bb02", "bb03"}, cleanWound)) {
        hand().clip("ani1").nextFrame();
        // The swab is not cleared from the hand, because startFuncx10() next points it at the tray
        // and laySwab() needs it there.
        if (bar.full()) {
            point(nothing);
            showHint(Hint::none);
            game.objDropSound();
            after(500ms, &MonkeyLevel::startFuncx10);
        }
    }
}

bool MonkeyLevel::pickUp(const Event& event) {
    for (int leaf = 1; leaf <= 3; ++leaf) {
        if (pressed(event, numbered("leaf1", leaf))) {
            // The leaf on the patient disappears as the hand takes the one with the same number,
            // so it seems to move.
            patient().clip("leaf1", leaf).gotoAndStop(gone);
            take(nth(Tool::leaf, leaf));
            point(Arrow::atBin);
            return true;
        }
    }
    if (pressed(event, "scanmach01")) {
        clip("scanmach01").gotoAndStop(Scanner::taken);
        take(Tool::scanner);
        point(Arrow::atCrack);
        patient("maskk2").show();
        // The clip shows only where the scanner's mask covers it, so the picture follows the hand
        // until startFuncx20() lifts the mask.
        patient("maskk2").setMask(hand().find("maskk1"));
    } else if (pressed(event, "ic1")) {
        takeFrom("ic1", Tool::tweezers, Arrow::atFirstStick, Hint::tap);
        dismissPanel();
    } else if (pressed(event, "ic2")) {
        takeFrom("ic2", Tool::swab, Arrow::atWounds, Hint::rub);
        bar.startRub(Bar::swabbing);
        dismissPanel();
    } else if (pressed(event, "ic3")) {
        takeFrom("ic3", Tool::ointment, Arrow::atBites, Hint::tap);
        dismissPanel();
    } else if (pressed(event, "ic4")) {
        takeFrom("ic4", Tool::hammer, Arrow::atKnock, Hint::tap);
        sendPanelOut();
    } else if (pressed(event, "ic5")) {
        takeFrom("ic5", Tool::bandage, Arrow::atCrack, Hint::tap);
        dismissPanel();
    } else if (pressed(event, "ic6")) {
        // This icon puts no tool in the hand. It opens the medicine clip, whose targets
        // giveMedicine() handles.
        setIcon("ic6", Icon::taken);
        point(nothing);
        game.panelSound();
        zoomIn(clip("bandpan01"), slideTime);
        after(800ms, &MonkeyLevel::startFunc15z);
    } else {
        return false;
    }
    return true;
}

// The tray's frame is one more than the sticks on it, and so the number of the stick to pull.
void MonkeyLevel::pullStick() {
    if (!onTarget())
        return;
    const int stick = tray().currentFrame();
    game.clickSndsound();
    game.teethSound();
    patient().clip("stick0", stick).gotoAndStop(gone);
    react("ouch");
    // With this frame the hand no longer holds plain tweezers, so another press cannot pull a
    // second stick before layStick() changes it back.
    hand().gotoAndStop(Tool::tweezersWithStick);
    point(Arrow::atTray);
    // The tray comes in with the first stick and stays for the other two.
    if (stick == 1)
        slideWithSound(tray(), Property::x, trayIn, 300ms);
}

void MonkeyLevel::layStick() {
    game.dropsound();
    game.knifeSound();
    // The tray's frame counts the sticks: from 1, the first gives 2 and the second 3, each
    // pointing at the next stick. The third gives 4 and ends the task.
    tray().nextFrame();
    if (const int stick = tray().currentFrame(); stick <= 3) {
        hand().gotoAndStop(Tool::tweezers);
        point(stick == 2 ? Arrow::atSecondStick : Arrow::atThirdStick);
        return;
    }
    clearTask();
    setIcon("ic1", Icon::done);
    slideWithSound(tray(), Property::x, trayAway, 600ms);
    after(1000ms, &MonkeyLevel::startFuncx8);
}

void MonkeyLevel::laySwab() {
    game.objDragSound();
    clearTask();
    tray().gotoAndStop(Tray::withSwab);
    after(800ms, &MonkeyLevel::startFuncx11);
}

void MonkeyLevel::dabOintment() {
    // The three marks are both the targets and the list of work left: a visible mark is a wound
    // without ointment, and they may be dabbed in any order.
    const std::array marks{&arrow().clip("rr11"), &arrow().clip("rr21"), &arrow().clip("rr31")};
    const auto* dabbed = std::ranges::find_if(
        marks, [this](const Clip* mark) { return mark->visible() && touches(*mark); });
    if (dabbed == marks.end())
        return;
    (*dabbed)->hide();
    // Indexes start at 0 and wounds at 1, so the mark at index 1, rr21, belongs to bb02.
    patient().clip("bb0", static_cast<int>(dabbed - marks.begin()) + 1).nextFrame();
    game.teethSound();

    if (const auto* next = std::ranges::find_if(marks, &Clip::visible); next != marks.end()) {
        moveHintsBeside(**next);
        return;
    }
    game.objDropSound();
    clearTask();
    react("sigh");
    bar.startWait(Bar::healing, [this] { healWounds(); });
}

// The number of the arrow's spot is also the frame of the hammer clip that shows the blow. The
// task is cleared each time, so the hammer has to be handed back for the next one.
void MonkeyLevel::knock() {
    for (int number = 1; number <= 3; ++number) {
        if (applies(Tool::hammer, nth(Arrow::atKnock, number))) {
            game.teethSound();
            patient("hammer001").gotoAndStop(number);
            clearTask();
        }
    }
}

void MonkeyLevel::scan() {
    // Moves keep coming during the two-second pause. Without the flag, each touch of the crack
    // would schedule the next step again.
    if (crackFound_ || !touches(*patient().find("maskk2.daa")))
        return;
    crackFound_ = true;
    game.dropsound();
    game.objDropSound();
    after(2000ms, &MonkeyLevel::startFuncx20);
}

void MonkeyLevel::windBandage() {
    game.clickSndsound();
    patient("bancc1").nextFrame();
    // Each press winds one frame. From frame 1 the sixth press reaches 7 and finishes the bandage.
    if (!patient("bancc1").isOn(fullyWound)) {
        game.teethSound();
        return;
    }
    game.objDropSound();
    clearTask();
    hide(patient(), {"maskk2", "anim001"});
    react("sigh");
    after(800ms, &MonkeyLevel::startFuncx21);
}

void MonkeyLevel::giveMedicine(const Event& event) {
    // A miss has no effect at all, so the targets can be tried in turn as conditions. A hit plays
    // the sounds and removes the arrow.
    const auto tapped = [&](std::string_view target) {
        if (!pressed(event, target))
            return false;
        game.dropsound();
        game.objDragSound();
        point(nothing);
        return true;
    };
    if (tapped("hitaq1")) {
        // The full dish brings the next step through its frame callback, which arms the syringe.
        clip("bandpan01.gg01").gotoAndPlay(Dish::filling);
    } else if (tapped("hitaq2")) {
        clip("bandpan01.gg01").gotoAndStop(Dish::emptied);
        take(Tool::syringe);
        point(Arrow::atGoodArm);
        game.panelSound();
        zoomOut(clip("bandpan01"), slideTime);
        after(800ms, &MonkeyLevel::startFunc17z);
    } else if (applies(Tool::syringe, Arrow::atGoodArm)) {
        game.dropsound();
        game.teethSound();
        clearTask();
        patient("inject001").show();
        after(800ms, &MonkeyLevel::startFunc18z);
    } else if (tapped("hitaq3")) {
        // The end of this animation leads on, through the constructor's callback, so nothing is
        // scheduled here.
        patient("inject001").play();
        react("ouch");
    } else if (tapped("hitaq4")) {
        patient("bancc1").play();
    }
}

} // namespace zoo
