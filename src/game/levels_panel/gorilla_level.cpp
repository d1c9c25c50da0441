#include "game/levels_panel/gorilla_level.h"

namespace zoo {
namespace {

// The classes of the clips whose animations lead on, and their frames.
constexpr std::string_view caterpillar = "Symbol25_1170";
constexpr std::string_view bite = "Symbol26_1156";
constexpr std::string_view tangle = "dfrt1_1165";
constexpr std::string_view injection = "inject_1173";
constexpr Frame gripped = 8;
constexpr Frame underBalm = 30;
constexpr Frame lathered = 25;
constexpr Frame pricked = 39;

constexpr Frame cheering = 2; // of the patient

} // namespace

GorillaLevel::GorillaLevel(GameScene& scene)
    : PanelLevel(scene, {.diner = FeedingGame::Diner::gorilla,
                         .call = &GameSounds::monkeySound,
                         .mouth = "gorillaMc.arrHit",
                         .face = "gorillaMc.face"}) {
    onFrame(caterpillar, gripped, [this] {
        game.teethSound();
        react("ouch");
    });
    onFrame(caterpillar, lastFrame, &GorillaLevel::startFunB2);
    onFrame(bite, underBalm, &GorillaLevel::startFunB4);
    cue(tangle, {10}, &GameSounds::brushSound);
    onFrame(tangle, lathered, &GorillaLevel::startFunB6);
    cue(injection, {4, 18, 33}, &GameSounds::wipeSound);
    onFrame(injection, pricked, [this] { react("ouch"); });
    onFrame(injection, lastFrame, &GorillaLevel::startFunB10);
}

void GorillaLevel::enter() {
    begin(inStory() ? &GameScene::moveContinue : &GameScene::gotoLevelPage);

    if (variant() >= 2)
        hide(patient(), {"s1", "s2", "s3", "s4", "ss1", "ss2", "ss3", "ss4"});
    if (!inStory() && variant() != 2)
        hide(patient(), {"dust1", "dust2", "dd1", "dd2", "dd3", "dd4"});

    const auto startWith = [this](Tool first, Tool last, void (GorillaLevel::*step)()) {
        layOut(first, last);
        countNum1 = first - 1;
        after(openingPause, step);
    };
    switch (variant()) {
    case 2: startWith(scrubber, sponge, &GorillaLevel::startFunB1); break;
    case 3: startWith(net, syringe, &GorillaLevel::startFunB7); break;
    case 4:
        clip("plate1").hide();
        setMood("calm");
        feedThen(&GorillaLevel::startFunB20);
        break;
    default: startWith(tweezers, balm, &GorillaLevel::startFunB1);
    }

    handle(Event::POINTER_DOWN, &GorillaLevel::downfunA11);
    handle(Event::POINTER_UP, &GorillaLevel::upfunA11);
    handle(Event::POINTER_MOVE, &GorillaLevel::moveFunA11);
    keepButtonsClear();
}

// Offers the next tool.
void GorillaLevel::startFunB1() {
    ++countNum1;
    onPlate(countNum1).gotoAndStop(Icon::offered);
    arm(onPlate(countNum1));
    point(frameOf(countNum1));
}

void GorillaLevel::putBack(int tool) {
    onPlate(tool).gotoAndStop(Icon::done);
    onPlate(tool).show();
}

// A caterpillar has let go, and is to be carried to the branch.
void GorillaLevel::startFunB2() {
    point(Arrow::atBranch);
    take(caterpillarInHand);
    showHint(Hint::tap);
}

// Counts a caterpillar on the branch. After the last it runs once more, to clear up.
void GorillaLevel::startFunB3() {
    if (++countNum2 == spotsOfAKind) {
        after(600ms, &GorillaLevel::startFunB3);
    } else if (countNum2 > spotsOfAKind) {
        countNum2 = 0;
        clearTask();
        putBack(tweezers);
        slideBranch(branchAway);
        after(1200ms, &GorillaLevel::startFunB1);
    }
}

void GorillaLevel::slideBranch(double x) {
    game.panelSound();
    tween(clip("stick"), Property::x, x, 700ms, Ease::strongOut);
}

// Counts a bite under balm. After the last, they all heal.
void GorillaLevel::startFunB4() {
    if (++countNum2 < spotsOfAKind) {
        take(frameOf(balm));
        showHint(Hint::tap);
        suggestSpot();
        return;
    }
    countNum2 = 0;
    react("sigh");
    bar.startWait(Bar::waiting, [this] {
        for (Clip* spot : spots())
            spot->play();
        after(1200ms, &GorillaLevel::startFunB9);
    });
}

// The shampoo soaks in.
void GorillaLevel::startFunB6() {
    putBack(shampoo);
    react("sigh");
    bar.startWait(Bar::waiting, [this] {
        patient("dust2").play();
        after(1200ms, &GorillaLevel::startFunB1);
    });
}

// In free play the flies hide in the fur until its head is scratched.
void GorillaLevel::startFunB7() {
    armTarget("btn1", Arrow::atItch);
    showHint(Hint::tap);
}

void GorillaLevel::bringFlies() {
    game.panelSound();
    zoomIn(clip("insectMc"), slideTime);
    react("ouch");
}

// Counts a fly in the net. After the last it runs once more, to clear up.
void GorillaLevel::startFunB8() {
    if (++countNum2 == flyCount) {
        clearTask();
        putBack(net);
        react("sigh");
        after(600ms, &GorillaLevel::startFunB8);
    } else if (countNum2 > flyCount) {
        countNum2 = 0;
        game.panelSound();
        zoomOut(clip("insectMc"), slideTime);
        after(1200ms, &GorillaLevel::startFunB1);
    }
}

// The injection is over.
void GorillaLevel::startFunB10() {
    putBack(syringe);
    react("sigh");
    after(800ms, &GorillaLevel::startFunB9);
}

// A group of tools is done with, and leaves the plate.
void GorillaLevel::startFunB9() {
    for (int tool = tweezers; tool <= countNum1; ++tool)
        if (onPlate(tool).visible())
            zoomOut(onPlate(tool), slideTime);
    if (!inStory() || countNum1 == syringe)
        after(1000ms, &GorillaLevel::startFunB20);
    else
        after(1000ms, countNum1 == balm ? &GorillaLevel::startFunB21 : &GorillaLevel::startFunB22);
}

void GorillaLevel::layOut(Tool first, Tool last) {
    clip("plate1").gotoAndStop(last - first + 1);
    for (int tool = first; tool <= last; ++tool)
        onPlate(tool).show();
}

void GorillaLevel::bringTools(Tool first, Tool last) {
    game.panelSound();
    layOut(first, last);
    for (int tool = first; tool <= last; ++tool)
        zoomIn(onPlate(tool), slideTime);
    after(1000ms, &GorillaLevel::startFunB1);
}

// The end, of the level and of the story: it drums on its chest.
void GorillaLevel::startFunB20() {
    clip("plate1").hide();
    setMood("well");
    patient().gotoAndStop(cheering);
    endLevel();
    game.progress.set(Progress::Key::gameCont, Progress::freePlay);
    game.progress.flush();
}

} // namespace zoo
