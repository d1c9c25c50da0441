/*
 * Runs the elephant's treatment in two halves, the ear and then the trunk, with secondGreeting as
 * the border. enter() starts at one of the two greetings or goes to the feeding, and arm() hands a
 * step to armEar() or armTrunk() by comparing it with that border, so the order of the steps
 * matters. tidyUp() tells the halves apart in the same way, but from itemCnt.
 */
#include "game/levels_step/elephant_level.h"

namespace zoo {

ElephantLevel::ElephantLevel(GameScene& scene) : StepLevel(scene) {
    // The ear, the ointment coming out of its tube, and a drop falling on a spot.
    onFrame("Mossbay_276_656", 1, [](Clip& ear) { ear.clip("oin").hide(); });
    for (const int squeeze : {2, 11, 21})
        onFrame("Mossbay_287_667", squeeze, [this] { game.dropsound(); });
    onFrame("Mossbay_324_627", 5, [this] { game.dropsound(); });

    // The ants' jar is set down, and is empty to begin with.
    onFrame("Mossbay_624_641", lastFrame,
            [](Clip& arrival) { arrival.parent()->gotoAndStop(Vessel::inUse); });
    // The handler above sends the jar to this frame, and here its ants are hidden before any is
    // caught.
    onFrame("Mossbay_625_640", Vessel::inUse, [](Clip& jar) {
        for (int ant = 1; ant <= antCount; ++ant)
            jar.clip("ant", ant).hide();
    });
}

void ElephantLevel::enter() {
    beginSteps();
    feeding_.prepare();
    hide({"plate2", "plate3", "plate4", "ear", "ear2", "trunk", earTrayArrow, trunkTrayArrow,
          earArrow, trunkArrow, tapHint, rubHint});
    hideArrows(4);
    game.elephantSound();

    switch (variant()) {
    case Variant::story: advanceTo(greeting); break;
    case Variant::firstPart:
        hide({"char_mc.trunkTrouble"});
        advanceTo(greeting);
        break;
    case Variant::secondPart:
        showWhole(Health::poorly);
        show({"plate2"});
        advanceTo(secondGreeting);
        break;
    case Variant::feeding:
        showWhole(Health::well);
        feed(feeding_, end);
        break;
    }
}

void ElephantLevel::arm(int step) {
    if (step < secondGreeting) {
        armEar(step);
    } else if (step < end) {
        armTrunk(step);
    } else if (step == end) {
        hide({"plate2", "trunk"});
        showWhole(Health::joyful);
        endSteps();
        game.elephantSound();
    }
}

void ElephantLevel::prepareFor(int step) {
    if (step == rubbingIn) {
        // The constructor's handler hid ear.oin when the ear appeared. Here it takes the place of
        // the drop.
        show({"plate1.oinment", "ear.oin"});
        hide({"ear.drop"});
    } else if (step == end) {
        clip("trunk").nextFrame();
    }
}

// Rubs the numbered patches one after another by calling itself from the end of each rub. With a
// count of 3 and first at 1 it rubs patches 1, 2 and 3, then tidies up and calls done. The patch
// numbered first is rubbed before count is looked at, so count should not be below first.
void ElephantLevel::rubPatches(const Patches& patches, Action done, int first) {
    objCnt = first;
    const std::string patch = numbered(patches.stem, objCnt);
    show({rubHint});
    pointAt(patches.arrow, patch, {patches.gap});
    rub({.target = patch,
         .moves = patches.moves,
         .sound = patches.sound,
         .framesPerMove = patches.framesPerMove,
         .eachMove = patches.eachMove},
        [this, patches, done = std::move(done)] {
            if (objCnt < patches.count) {
                rubPatches(patches, done, objCnt + 1);
            } else {
                // Comes before done(), which may move the level on, because tidyUp() goes by the
                // current itemCnt.
                tidyUp();
                done();
            }
        });
}

// Returns the path of the lowest-numbered clip still untreated. With underTool an empty result may
// just mean that the tool is on none of them, so only a call without it shows that all are
// treated.
std::optional<std::string> ElephantLevel::untreated(std::string_view stem, bool underTool) const {
    for (int number = 1; number <= troubleCount; ++number) {
        std::string path = numbered(stem, number);
        if (clip(path).isOn(Trouble::untreated) && (!underTool || toolIsOn(path)))
            return path;
    }
    return std::nullopt;
}

void ElephantLevel::tidyUp() {
    hide({tapHint, rubHint, earArrow, trunkArrow, vesselArrow});
    putBack();
    if (Clip* mood = game.findClip(itemCnt < secondGreeting ? "ear.mood" : "trunk.mood"))
        mood->gotoAndPlay(beaming);
}

void ElephantLevel::showWhole(Health trunk) {
    hide({"plate1", "ear"});
    clip("char_mc").gotoAndStop(Health::well);
    // The trunk has its own state inside the body, which is shown well even while the trunk is
    // poorly. Its frame is set before the plaster inside it is shown.
    clip("char_mc.trunkState").gotoAndStop(trunk);
    if (variant() == Variant::story || variant() == Variant::firstPart)
        show({"char_mc.trunkState.plaster", "trunk.plaster"});
}

} // namespace zoo
