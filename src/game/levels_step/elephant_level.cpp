#include "game/levels_step/elephant_level.h"

namespace zoo {
namespace {

enum Step {
    greeting,
    closerLook,
    lice,
    mud,
    ointment,
    rubbingIn,
    germs,
    secondGreeting,
    fish,
    ants,
    dust,
    hair,
    spots,
    washing,
    end,
};

// Frames in scenes/elephant_level.xml. The trunk's close-up goes on a frame at each improvement.
enum class Health { poorly = 1, well };          // of the patient's ear and trunk, and of her mood
enum class Trouble { untreated = 1, treated };   // of a louse or a spot
enum class Use { idle = 1, busy };               // of a tool: busy is working, or holding something
enum class Vessel { arriving = 1, inUse, gone }; // of the bowl and the jar
constexpr int noLice = 1;
constexpr int ointmentSqueezing = 2;
constexpr int ointmentReady = 2;

constexpr int troubleCount = 5;
constexpr int antCount = 3;

constexpr std::string_view earTrayArrow = "plate1.a1";
constexpr std::string_view trunkTrayArrow = "plate2.a1";
constexpr std::string_view earArrow = "ear.a1";
constexpr std::string_view trunkArrow = "trunk.a1";
constexpr std::string_view vesselArrow = "a4";
constexpr std::string_view tapHint = "clickfunds3";
constexpr std::string_view rubHint = "animats3";

} // namespace

ElephantLevel::ElephantLevel(GameScene& scene) : StepLevel(scene) {
    // The ear, the ointment coming out of its tube, and a drop falling on a spot.
    onFrame("Mossbay_276_656", 1, [](Clip& ear) { ear.clip("oin").hide(); });
    for (const int squeeze : {2, 11, 21})
        onFrame("Mossbay_287_667", squeeze, [this] { game.dropsound(); });
    onFrame("Mossbay_324_627", 5, [this] { game.dropsound(); });

    // The ants' jar is set down, and is empty to begin with.
    onFrame("Mossbay_624_641", lastFrame,
            [](Clip& arrival) { arrival.parent()->gotoAndStop(Vessel::inUse); });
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
        showWhole(/*trunkIsWell=*/false);
        show({"plate2"});
        advanceTo(secondGreeting);
        break;
    case Variant::feeding:
        showWhole(/*trunkIsWell=*/true);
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
        showWhole(/*trunkIsWell=*/true);
        endSteps();
        game.elephantSound();
    }
}

void ElephantLevel::prepareFor(int step) {
    if (step == rubbingIn) {
        show({"plate1.oinment", "ear.oin"});
        hide({"ear.drop"});
    } else if (step == end) {
        clip("trunk").nextFrame();
    }
}

void ElephantLevel::armEar(int step) {
    switch (step) {
    case greeting:
        awaitClick("char_mc.hit", "a1", [this] {
            game.clickSndsound();
            show({"ear"});
            advanceTo(closerLook, 1ms);
        });
        break;
    case closerLook:
        awaitClick("ear.hit", "a2", [this] {
            game.clickSndsound();
            show({"ear2"});
            clip("ear.lice").gotoAndStop(noLice);
            advanceTo(lice, 1ms);
        });
        break;
    case lice: offer({"plate1.killer", "killer", earTrayArrow}, [this] { sprayLice(); }); break;
    case mud:
        hide({"ear2"});
        offer({"plate1.cotton1", "cotton1", earTrayArrow}, [this] {
            hide({"ear.hit"});
            rubPatches({.stem = "ear.c",
                        .count = 4,
                        .arrow = earArrow,
                        .gap = 25,
                        .moves = 14,
                        .sound = &GameSounds::wipeSound},
                       [this] { advanceTo(ointment); });
        });
        break;
    case ointment:
        offer({"plate1.oinment", "oinment", earTrayArrow}, [this] { squeezeOintment(); });
        break;
    case rubbingIn: offerHand(); break;
    case germs:
        offer({"plate1.cotton2", "cotton2", earTrayArrow}, [this] {
            rubPatches({.stem = "ear.w",
                        .count = 4,
                        .arrow = earArrow,
                        .gap = 20,
                        .moves = 10,
                        .framesPerMove = 3,
                        .sound = &GameSounds::wipeSound,
                        .eachMove = [this] { clip("ear.o", objCnt).gotoAndStop(3 * cnt); }},
                       [this] { finishEar(); });
        });
        break;
    default: break;
    }
}

// They may be sprayed in any order; the arrow only suggests one.
void ElephantLevel::sprayLice() {
    show({tapHint});
    pointAt("a2", "ear2.lice1");
    onRelease([this] {
        const auto louse = untreated("ear2.lice", /*underTool=*/true);
        if (!louse)
            return;
        game.virusSound();
        clip(*louse).gotoAndStop(Trouble::treated);
        held().gotoAndStop(Use::busy);
        if (const auto next = untreated("ear2.lice", /*underTool=*/false)) {
            pointAt("a2", *next);
            return;
        }
        held().gotoAndStop(Use::idle);
        hide({"a2"});
        tidyUp();
        advanceTo(mud);
    });
}

void ElephantLevel::squeezeOintment() {
    show({tapHint});
    pointAt(earArrow, "ear.wound", {20});
    applyByClick("ear.drop", [this] {
        tidyUp();
        hide({"plate1.oinment"}); // the ear shows a tube of its own meanwhile
        clip("ear.drop").gotoAndPlay(ointmentSqueezing);
        advanceTo(rubbingIn, 1000ms);
    });
}

// The hand has no slot on the tray: it appears at the pointer, and a click anywhere takes it.
void ElephantLevel::offerHand() {
    pointAt(earArrow, "ear.wound");
    clip("ear.oin").gotoAndStop(ointmentReady);
    clip("handits").setPosition(stage().pointer().position());
    awaitClick(stage(), [this] { rubOintmentIn(); });
}

void ElephantLevel::rubOintmentIn() {
    hold(clip("handits"));
    show({rubHint});
    rub({.target = "ear.oin",
         .moves = 20,
         .sound = &GameSounds::wipeSound,
         .arrow = earArrow,
         .eachMove = [this] { clip("ear.wound").gotoAndStop(cnt); }},
        [this] {
            tidyUp();
            hide({"ear.oin"});
            clip("ear.mood").gotoAndStop(Health::well);
            advanceTo(germs);
        });
}

void ElephantLevel::finishEar() {
    showWhole(/*trunkIsWell=*/!inStory());
    game.elephantSound();
    advanceTo(inStory() ? secondGreeting : end);
}

void ElephantLevel::armTrunk(int step) {
    const auto improveFor = [this](Step next) {
        return [this, next] {
            clip("trunk").nextFrame();
            advanceTo(next);
        };
    };

    switch (step) {
    case secondGreeting:
        game.elephantSound();
        awaitClick("char_mc.hit", "a3", [this] {
            game.clickSndsound();
            show({"trunk", "plate2", tapHint});
            advanceTo(fish, 1ms);
        });
        break;
    case fish: offer({"plate2.net1", "net1", trunkTrayArrow}, [this] { catchFish(); }); break;
    case ants:
        clip("plate4").gotoAndStop(Vessel::gone);
        offer({"plate2.tool3", "tool3", trunkTrayArrow}, [this] { pickAnts(); });
        break;
    case dust:
        clip("plate3").gotoAndStop(Vessel::gone);
        offer({"plate2.tool2", "tool2", trunkTrayArrow}, [=, this] {
            rubPatches({.stem = "trunk.dust",
                        .count = 2,
                        .arrow = trunkArrow,
                        .moves = 12,
                        .framesPerMove = 2},
                       improveFor(hair));
        });
        break;
    case hair:
        offer({"plate2.tool4", "tool4", trunkTrayArrow}, [=, this] {
            rubPatches({.stem = "trunk.hair",
                        .count = 2,
                        .arrow = trunkArrow,
                        .moves = 7,
                        .eachMove = [this] { held().gotoAndStop(Use::busy); }},
                       improveFor(spots));
        });
        break;
    case spots: offer({"plate2.tool1", "tool1", trunkTrayArrow}, [this] { treatSpots(); }); break;
    case washing:
        clip("trunk").nextFrame();
        offer({"plate2.water5", "water5", trunkTrayArrow, Above{.gap = 30, .pivot = true}},
              [this] { wash(); });
        break;
    default: break;
    }
}

void ElephantLevel::catchFish() {
    pointAt(trunkArrow, "trunk.hit");
    applyByClick("trunk.hit", [this] {
        takeFromTrunk("plate4");
        applyByRelease("plate4", [this] {
            game.objDropSound();
            clip("plate4").gotoAndStop(Vessel::inUse);
            tidyUp();
            advanceTo(ants, 1ms);
        });
    });
}

void ElephantLevel::pickAnts() {
    objCnt = 1;
    show({tapHint});
    pointAt(trunkArrow, "trunk.hit");
    onToolClick([this] {
        if (held().isOn(Use::idle) && toolIsOn("trunk.hit"))
            takeFromTrunk("plate3");
    });
    onRelease([this] {
        if (held().isOn(Use::idle) || !toolIsOn("plate3"))
            return;
        game.objDropSound();
        clip("plate3.ant", objCnt).show();
        held().gotoAndStop(Use::idle);
        if (++objCnt <= antCount) {
            hide({vesselArrow});
            pointAt(trunkArrow, "trunk.hit");
        } else {
            tidyUp();
            advanceTo(dust);
        }
    });
}

void ElephantLevel::takeFromTrunk(std::string_view vessel) {
    game.clickSndsound();
    clip("trunk").nextFrame();
    held().gotoAndStop(Use::busy);
    hide({trunkArrow});
    show({vessel, vesselArrow});
}

// Each spot shows a dropper of its own, and the one in hand hides for that long.
void ElephantLevel::treatSpots() {
    const auto selectItems3 = [this] {
        held().show();
        pointAt(trunkArrow, *untreated("trunk.mc", /*underTool=*/false), {25});
    };
    show({tapHint});
    selectItems3();
    onToolClick([=, this] {
        const auto spot = untreated("trunk.mc", /*underTool=*/true);
        if (!spot)
            return;
        game.virusSound();
        clip(*spot).gotoAndStop(Trouble::treated);
        held().hide();
        hide({trunkArrow});
        if (untreated("trunk.mc", /*underTool=*/false)) {
            schedule(1300ms, selectItems3);
        } else {
            tidyUp();
            advanceTo(washing, 1600ms);
        }
    });
}

void ElephantLevel::wash() {
    show({rubHint});
    pointAt(trunkArrow, "trunk.hit");
    rub({.target = "trunk.hit",
         .moves = 19,
         .sound = &GameSounds::clickSndsound,
         .picture = "trunk.water",
         .eachMove =
             [this] {
                 game.brushSound();
                 held().gotoAndStop(Use::busy);
             }},
        [this] {
            tidyUp();
            advanceTo(end, 2000ms);
        });
}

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
                tidyUp();
                done();
            }
        });
}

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
}

void ElephantLevel::showWhole(bool trunkIsWell) {
    hide({"plate1", "ear"});
    clip("char_mc").gotoAndStop(Health::well);
    clip("char_mc.trunkState").gotoAndStop(trunkIsWell ? Health::well : Health::poorly);
}

} // namespace zoo
