// The zebra's fracture: found with the hammer and the X-ray, and mended with a cast and a pad.
#include "game/levels_panel/zebra_level.h"

namespace zoo {
namespace {

// Frames in scenes/zebra*.xml.
enum class Hammer { away = 1, tapping };
enum class Cast { wrapped = 4, fallingOff };
enum class Pad { awaited = 2, on, sinkingIn };
enum class Dish { pouring = 2, squelch, soaked = 10, empty };
constexpr Frame viewerTaken = 2;
constexpr double machineIn = 150;
constexpr double machineOut = -300;

constexpr std::string_view xRay = "bgMc.maskk2";
constexpr std::string_view cast = "bgMc.modelMc01.modelMc3.bandd01";
constexpr std::string_view pad = "bgMc.modelMc01.modelMc3.bandd02";
constexpr std::string_view dish = "bandpan01.gg01";

} // namespace

void ZebraLevel::prepareFracture() {
    hide({xRay, "bandpan01"});
    onFrame("Layer7copy_899", lastFrame, [this] { clip("hammer01").gotoAndStop(Hammer::away); });
    onFrame(clip(dish), Dish::squelch, [this] { game.oinmentSound(); });
    onFrame(clip(dish), Dish::soaked, [this] { after(500ms, &ZebraLevel::startFun41); });
    onFrame(clip(pad), lastFrame, [this] {
        game.zebra1Sound();
        react("giggle");
        after(1500ms, &ZebraLevel::startFun44);
    });
}

// The panel fetches the hammer and the cast, and the hammer is offered.
void ZebraLevel::startFun029() {
    sendPanelOut();
    after(800ms, &ZebraLevel::startFun0029);
}

void ZebraLevel::startFun0029() {
    setMood("poorly");
    showPage(Page::fracture);
    after(600ms, &ZebraLevel::startFun30);
}

void ZebraLevel::startFun30() { offer("ic10", Arrow::atLeftOfTwo, Hover::grow); }

// The tap hurt, so the X-ray machine rolls in and is offered.
void ZebraLevel::startFun35() {
    setIcon("ic10", Icon::idle);
    after(1000ms, &ZebraLevel::startFun36);
}

void ZebraLevel::startFun36() {
    slideWithSound(clip("scanmach01"), Property::x, machineIn);
    after(500ms, &ZebraLevel::startFun37);
}

void ZebraLevel::startFun37() {
    point(Arrow::atMachine);
    arm(clip("scanmach01"), Hover::grow);
}

// The fracture has been seen. The viewer goes, and the cast is offered.
void ZebraLevel::startFun38() {
    clip(xRay).hide();
    clip(xRay).setMask(nullptr);
    putDown();
    foreleg().gotoAndStop(Foreleg::broken);
    offer("ic11", Arrow::atRightOfTwo, Hover::grow);
}

// The panel fetches the dish, which is offered.
void ZebraLevel::startFun038() {
    sendPanelOut();
    after(800ms, &ZebraLevel::startFun0038);
}

void ZebraLevel::startFun0038() {
    showPage(Page::dish);
    after(600ms, &ZebraLevel::startFun39);
}

void ZebraLevel::startFun39() { offer("ic12", Arrow::atDishIcon, Hover::grow); }

// In the dish's close-up, one tap pours the balm and another takes the pad.
void ZebraLevel::startFun40() { armTarget("hitaq1", Arrow::atBalm); }

void ZebraLevel::startFun41() { armTarget("hitaq2", Arrow::atPad); }

// The pad is laid on the cast, and pressed in with a tap.
void ZebraLevel::startFun42() {
    setIcon("ic12", Icon::idle);
    clip(pad).gotoAndStop(Pad::awaited);
}

void ZebraLevel::startFun43() { armTarget("hitaq3", Arrow::atPadOnCast); }

// A last tap takes the cast off, and the panel and the machine leave.
void ZebraLevel::startFun44() { after(500ms, &ZebraLevel::startFun45); }

void ZebraLevel::startFun45() { armTarget("hitaq4", Arrow::atFinishedCast); }

void ZebraLevel::startFun46() {
    sendPanelOut();
    slide(clip("scanmach01"), Property::x, machineOut);
    after(600ms, &ZebraLevel::startFun47);
}

bool ZebraLevel::takeFractureTool(const Event& event) {
    if (pressed(event, "ic10")) {
        takeFrom("ic10", Tool::hammer, Arrow::atKnee, Hint::none);
    } else if (pressed(event, "scanmach01")) {
        clip("scanmach01").gotoAndStop(viewerTaken);
        take(Tool::viewer);
        point(Arrow::atKnee);
        clip(xRay).setMask(hand().find("maskk1"));
        clip(xRay).show();
    } else if (pressed(event, "ic11")) {
        takeFrom("ic11", Tool::cast, Arrow::atFracture, Hint::none);
    } else {
        return false;
    }
    playWithDrop(&GameSounds::objDragSound);
    return true;
}

void ZebraLevel::pressFracture(const Event& event) {
    if (holds(Tool::viewer)) {
        searchForFracture(); // a finger can put it there without a move
    } else if (applies(Tool::hammer, Arrow::atKnee)) {
        playWithDrop(&GameSounds::teethSound);
        clearTask();
        clip("hammer01").gotoAndStop(Hammer::tapping);
        react("wince");
        after(700ms, &ZebraLevel::startFun35);
    } else if (applies(Tool::cast, Arrow::atFracture)) {
        playWithDrop(&GameSounds::teethSound);
        clip(cast).nextFrame();
        if (!clip(cast).isOn(Cast::wrapped))
            return;
        clearTask();
        setIcon("ic11", Icon::idle);
        setMood("calm");
        after(1000ms, &ZebraLevel::startFun038);
    } else if (applies(Tool::pad, Arrow::atPlaceForPad) && clip(pad).isOn(Pad::awaited)) {
        playWithDrop(&GameSounds::knifeSound);
        clearTask();
        clip(pad).gotoAndStop(Pad::on);
        after(800ms, &ZebraLevel::startFun43);
    } else {
        pressDishOrCast(event);
    }
}

void ZebraLevel::pressDishOrCast(const Event& event) {
    if (pressed(event, "ic12")) {
        playWithDrop(&GameSounds::objDragSound);
        game.panelSound();
        setIcon("ic12", Icon::taken);
        point(nothing);
        zoomIn(clip("bandpan01"), slideTime);
        after(800ms, &ZebraLevel::startFun40);
    } else if (pressed(event, "hitaq1")) {
        playWithDrop(&GameSounds::knifeSound);
        point(nothing);
        clip(dish).gotoAndPlay(Dish::pouring);
    } else if (pressed(event, "hitaq2")) {
        playWithDrop(&GameSounds::teethSound);
        game.panelSound();
        clip(dish).gotoAndStop(Dish::empty);
        take(Tool::pad);
        point(Arrow::atPlaceForPad);
        zoomOut(clip("bandpan01"), slideTime);
        after(800ms, &ZebraLevel::startFun42);
    } else if (pressed(event, "hitaq3")) {
        playWithDrop(&GameSounds::teethSound);
        point(nothing);
        clip(pad).gotoAndPlay(Pad::sinkingIn);
    } else if (pressed(event, "hitaq4")) {
        playWithDrop(&GameSounds::teethSound);
        point(nothing);
        clip(cast).gotoAndPlay(Cast::fallingOff);
        after(1000ms, &ZebraLevel::startFun46);
    }
}

// The viewer stays in the hand for a while after the find, so that the child can have a look.
void ZebraLevel::searchForFracture() {
    if (fractureFound_ || !touches(clip(xRay).clip("daa")))
        return;
    fractureFound_ = true;
    playWithDrop(&GameSounds::objDropSound);
    after(2000ms, &ZebraLevel::startFun38);
}

} // namespace zoo
