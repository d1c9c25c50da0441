/*
 * Builds whole dental steps out of the clicking, rubbing and carrying that StepLevel offers. A
 * level supplies its own clip names through names, and says which step or callback comes next. The
 * work happens in callbacks that run after these methods return, so they keep copies of what they
 * need. replaceTeeth() and selectTeeth() take turns for each tooth and share objCnt as its number.
 */
#include "game/levels_step/dentist_level.h"

namespace zoo {
namespace {

constexpr int brushWithPaste = 2;
constexpr int chooserOpening = 2;
constexpr int armsInTheAir = 2;

} // namespace

void DentistLevel::setAll(std::string_view stem, int count, Frame frame) const {
    for (int number = 1; number <= count; ++number)
        clip(stem, number).gotoAndStop(frame);
}

void DentistLevel::squeezePaste(std::string_view tube, std::string_view brush, int nextStep) {
    lightUp(clip(tube));
    pointAt(names.trayArrow, tube);
    awaitClick(clip(tube), [=, this] {
        game.clickSndsound();
        // One click uses up the tube. A level that wants it on the tray afterwards has to restore
        // both the slot and the clip, as the crocodile's prepareFor() does.
        emptySlot();
        clip(tube).hide();
        clip(brush).gotoAndStop(brushWithPaste);
        advanceTo(nextStep, 600ms);
    });
}

void DentistLevel::openCavity(int cavity, std::string_view arrow, int nextStep) {
    const std::string hole = numbered("char_mc.hole", cavity);
    pointAt(arrow, hole);
    awaitClick(hole, arrow, [=, this] {
        game.clickSndsound();
        // The close-up has a frame for each cavity, so the cavity's number serves as the frame.
        clip("teeth").gotoAndStop(cavity);
        show({"teeth"});
        advanceTo(nextStep, 1ms);
    });
}

void DentistLevel::fillCavity(const Tool& filler, const Filling& filling, Action done) {
    offer(filler, [this, filling, done = std::move(done)] {
        show({names.rubHint});
        rub({.target = "teeth.hit",
             .moves = filling.moves,
             .sound = &GameSounds::oinmentSound,
             .picture = numbered("teeth.fill", filling.cavity),
             .meter = names.meter,
             .meterPerMove = filling.meterPerMove,
             .meterFull = filling.moves * filling.meterPerMove,
             .eachMove = [this, filling] { held().gotoAndPlay(filling.squeezeFrame); }},
            [this, done] {
                tidyUp();
                done();
            });
    });
}

void DentistLevel::replaceTeeth(const Tool& pliers, NewTeeth teeth, int nextStep) {
    offer(pliers, [this, teeth = std::move(teeth), nextStep] {
        show({names.tapHint, teeth.dish});
        pointAt(mouthArrow, "char_mc.b1");
        takeAndLay({.things = "char_mc.b",
                    .count = teeth.count,
                    .dish = teeth.dish,
                    .thingArrow = mouthArrow,
                    .dishArrow = names.dishArrow,
                    .takeSound = &GameSounds::teethSound,
                    .taken =
                        [this, pulled = teeth.pulled] {
                            clip("char_mc.eyes").gotoAndPlay("wince");
                            // pulled may be left empty, but laid is called below without a test
                            // and must be set.
                            if (pulled)
                                pulled();
                        },
                    .laid =
                        [this, teeth, nextStep] {
                            teeth.laid();
                            selectTeeth(teeth.designs, nextStep);
                        }});
    });
}

// Lets the player try designs in the gap, and goes on to the next tooth at OK.
void DentistLevel::selectTeeth(int designs, int nextStep) {
    // Hidden but not put back, so that the same tool can go on to the next tooth.
    held().hide();
    // OK stays out of sight until a design is picked, so that a gap is not confirmed while empty.
    hide({"plate2.okmc"});
    show({names.chooserArrow});
    // Plays the opening only if the chooser still stands on frame 1 and has further frames. One
    // that is already open is left as it is.
    if (Clip& chooser = clip("plate2"); chooser.isOn(1) && chooser.totalFrames() > 1)
        chooser.gotoAndPlay(chooserOpening);

    const auto clickTooths = [this](int design) {
        // objCnt still numbers the tooth just pulled, because nextThing() is not called before OK:
        // after b2 it is t2 that appears.
        Clip& tooth = clip("char_mc.t", objCnt);
        tooth.gotoAndStop(design);
        tooth.show();
        show({"plate2.okmc"});
    };
    choose("plate2", designs, clickTooths, [this, nextStep] {
        game.clickSndsound();
        clip("char_mc.eyes").gotoAndPlay("laugh");
        hide({names.chooserArrow});
        // With four teeth this is true after the first three and false after the fourth.
        if (nextThing(0ms)) {
            held().show();
        } else {
            tidyUp();
            advanceTo(nextStep);
        }
    });
}

// Call it after the last use of held(). mouthArrow is not among the clips hidden, so steps such as
// brushTeeth() hide it themselves.
void DentistLevel::tidyUp() {
    hide({names.tapHint, names.rubHint, names.meter});
    putBack();
    clip("char_mc.eyes").gotoAndPlay("laugh");
}

void DentistLevel::cheer() const { clip("char_mc.pose").gotoAndStop(armsInTheAir); }

} // namespace zoo
