/*
 * Handles the press, release and movement of the pointer in the gorilla level. A press takes the
 * offered tool, numbered countNum1; a release applies the net, the caterpillar or a one-touch
 * tool, while the scrubber and sponge work by movement. spots() gives the targets of the current
 * tool and needsTool() tells which are still to do, so suggestSpot() can move the arrow after each
 * step. The startFunB methods lead on from here.
 */
#include "game/levels_panel/gorilla_level.h"

#include <algorithm>

namespace zoo {

void GorillaLevel::downfunA11(Event& event) {
    if (pressed(event, numbered("too", countNum1))) {
        takeOfferedTool();
    } else if (pressed(event, "btn1")) {
        game.objDragSound();
        point(nothing);
        showHint(Hint::none);
        bringFlies();
        after(1000ms, &GorillaLevel::startFunB1);
    }
}

void GorillaLevel::upfunA11() {
    if (holds(nothing) || holds(frameOf(scrubber)) || holds(frameOf(sponge)))
        return;
    if (holds(frameOf(net))) {
        catchFlies();
    } else if (!holds(caterpillarInHand)) {
        treatSpot();
    } else if (touches(clip("stick"))) {
        game.dropsound();
        game.objDropSound();
        point(nothing);
        clip("stick").nextFrame();
        // The hand must show the tweezers again before suggestSpot(), which hides the arrow unless
        // the current tool is held.
        hand().gotoAndStop(frameOf(tweezers));
        suggestSpot();
        startFunB3();
    }
}

void GorillaLevel::moveFunA11() {
    const bool stroked =
        (holds(frameOf(scrubber)) && rub(patient(), {"dust1"}, Spot::clean)) ||
        (holds(frameOf(sponge)) && rub(patient(), {"dd1", "dd2", "dd3", "dd4"}, Spot::clean));
    if (!stroked)
        return;
    if (bar.full())
        finishRub();
    suggestSpot();
}

void GorillaLevel::takeOfferedTool() {
    game.objDragSound();
    onPlate(countNum1).hide();
    point(nothing);
    take(frameOf(countNum1));
    // Flies are left alone because needsTool() looks for them on Spot::idle, not Spot::ready.
    if (countNum1 != net)
        for (Clip* spot : spots())
            spot->gotoAndStop(Spot::ready);
    suggestSpot();

    switch (countNum1) {
    case tweezers:
        showHint(Hint::tap);
        slideBranch(branchIn);
        break;
    case scrubber:
    case sponge:
        showHint(Hint::rub);
        game.panelSound();
        bar.startRub(countNum1 == scrubber ? Bar::scrubbing : Bar::sponging);
        break;
    case shampoo:
        showHint(Hint::tap);
        game.panelSound();
        break;
    case net:
        showHint(Hint::tap);
        bringFlies();
        after(slideTime + 100ms, &GorillaLevel::suggestSpot); // when they are in their places
        break;
    case syringe: showHint(Hint::tap); break;
    default: break;
    }
}

// The spot's own animation shows the tool at work, and leads on when it is over.
void GorillaLevel::treatSpot() {
    for (Clip* spot : spots()) {
        if (needsTool(*spot) && touches(*spot)) {
            game.dropsound();
            game.objDropSound();
            clearTask();
            suggestSpot();
            spot->gotoAndPlay(Spot::working);
            // One release treats one spot, even if two are touched.
            return;
        }
    }
}

void GorillaLevel::catchFlies() {
    for (Clip* fly : spots()) {
        // The loop goes on after a catch, so one release can take several flies and call
        // startFunB8() for each; the hand is checked again each time, in case that call has
        // changed it.
        if (holds(frameOf(net)) && needsTool(*fly) && touches(*fly)) {
            game.dropsound();
            game.virusSound();
            // Leaves Spot::idle, so the fly no longer counts as a target.
            fly->nextFrame();
            zoomOut(*fly, slideTime);
            hand().clip("mc").play();
            suggestSpot();
            startFunB8();
        }
    }
}

void GorillaLevel::finishRub() {
    clearTask();
    putBack(countNum1);
    react("sigh");
    game.objDropSound();
    // The choice is made now, not when the delay ends, so a later change of countNum1 doesn't
    // affect it.
    after(1000ms, countNum1 == scrubber ? &GorillaLevel::startFunB1 : &GorillaLevel::startFunB9);
}

std::vector<Clip*> GorillaLevel::spots() const {
    const auto family = [this](std::string_view stem, int count) {
        std::vector<Clip*> members;
        for (int number = 1; number <= count; ++number)
            members.push_back(&clip(stem, number));
        return members;
    };
    // Any tool without a case of its own, the syringe among them, gets the injection spot.
    switch (countNum1) {
    case tweezers: return family("gorillaMc.s", spotsOfAKind);
    case balm: return family("gorillaMc.ss", spotsOfAKind);
    case scrubber: return {&patient("dust1")};
    case shampoo: return {&patient("dust2")};
    case sponge: return family("gorillaMc.dd", spotsOfAKind);
    case net: return family("insectMc.in", flyCount);
    default: return {&patient("inject")};
    }
}

bool GorillaLevel::needsTool(const Clip& spot) const {
    // A half-rubbed spot still needs its tool until clean; with the other tools, a spot already
    // playing its treatment has left Spot::ready and is passed over.
    if (countNum1 == scrubber || countNum1 == sponge)
        return !spot.isOn(Spot::clean);
    return spot.isOn(countNum1 == net ? Spot::idle : Spot::ready);
}

void GorillaLevel::suggestSpot() {
    const std::vector<Clip*> all = spots();
    const auto next = std::ranges::find_if(all, [this](Clip* spot) { return needsTool(*spot); });
    const bool wanted = holds(frameOf(countNum1)) && next != all.end();
    clip("spotArrow").setVisible(wanted);
    if (!wanted)
        return;
    clip("spotArrow").setPosition(game.fromStage((*next)->stageBounds().center()));
    moveHintsBeside(**next);
}

} // namespace zoo
