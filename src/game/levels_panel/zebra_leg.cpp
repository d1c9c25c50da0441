// The zebra's leg. Each wound is a stack of layers, which keep its state in their frames.
#include "game/levels_panel/zebra_level.h"

#include <algorithm>

namespace zoo {
namespace {

// The layers' names, without the wound's number.
constexpr std::string_view piece = "inner";
constexpr std::string_view graze = "redmark0";
constexpr std::string_view paste = "paste0";
constexpr std::string_view band = "band0";

// Frames in scenes/zebra_close_ups.xml.
enum class Paste { spreading = 3, squelch, spread = 25, soakedIn, notYet = 40 };
enum class Band { on = 1, notYet = 3, peeling };
constexpr Frame waiting = 2; // for ointment or a plaster
constexpr Frame gone = 2;    // a piece or a graze
constexpr Frame washedClean = 30;

enum class Tray { empty = 1, withThorn, withBurr, withSplinter, withSponge };
constexpr double trayIn = 0;
constexpr double trayOut = -500;
constexpr double trayAway = -400;

constexpr QPointF besideWound(44, 50);

// The leg on the zebra itself, which moves on a frame with each piece, the wash and the plasters.
constexpr std::string_view ownLeg = "bgMc.modelMc01.modelMc2";

} // namespace

struct ZebraLevel::Wound {
    int number;
    std::string_view stretch; // the part of the leg that it is on
    Arrow arrow;
    Tool loadedTweezers;
    Tray tray;
};

const std::array<ZebraLevel::Wound, 3> ZebraLevel::wounds{{
    {1, "leg01.innerMc1", Arrow::atThorn, Tool::withThorn, Tray::withThorn},
    {2, "leg01.innerMc1", Arrow::atBurr, Tool::withBurr, Tray::withBurr},
    {3, "leg01.innerMc2", Arrow::atSplinter, Tool::withSplinter, Tray::withSplinter},
}};

void ZebraLevel::prepareLeg() {
    clip("leg01").hide();
    for (const Wound& wound : wounds) {
        layerOf(wound, paste).gotoAndStop(Paste::notYet);
        layerOf(wound, band).gotoAndStop(Band::notYet);
    }
    constexpr std::string_view pasteClass = "Group14copy3_915";
    onFrame(pasteClass, Paste::squelch, [this] { game.oinmentSound(); });
    onFrame(pasteClass, Paste::spread, &ZebraLevel::startFun8);
}

// A tap opens the close-up; the tweezers come in and are offered.
void ZebraLevel::startFun1() {
    armTarget("hitt1", Arrow::atLeg);
    showHint(Hint::tap);
}

void ZebraLevel::startFun2() {
    showPage(Page::cleaning);
    after(800ms, &ZebraLevel::startFun3);
}

void ZebraLevel::startFun3() { offer("ic1", Arrow::atLeftOfTwo); }

// The tray takes a piece away, and the next one is pointed out.
void ZebraLevel::startFun5() {
    Clip& tray = clip("trayMc");
    slideWithSound(tray, Property::x, trayOut);
    if (!tray.isOn(Tray::withSplinter)) {
        point(tray.isOn(Tray::withThorn) ? Arrow::atBurr : Arrow::atSplinter);
        return;
    }
    clearTask();
    setIcon("ic1", Icon::idle);
    after(2000ms, &ZebraLevel::startFun6);
}

// The sponge is offered. After the wash the tray comes for it and takes it away.
void ZebraLevel::startFun6() { offer("ic2", Arrow::atRightOfTwo, Hover::grow); }

void ZebraLevel::startFun07() {
    bringTray();
    stage().pointer().showCursor();
}

void ZebraLevel::startFun007() {
    slideWithSound(clip("trayMc"), Property::x, trayAway);
    after(800ms, &ZebraLevel::newFun1);
}

// The panel fetches the dressings, and the ointment is offered.
void ZebraLevel::newFun1() {
    sendPanelOut();
    after(800ms, &ZebraLevel::newFun2);
}

void ZebraLevel::newFun2() {
    showPage(Page::dressing);
    after(800ms, &ZebraLevel::startFun7);
}

void ZebraLevel::startFun7() { offer("ic3", Arrow::atLeftmostIcon, Hover::grow); }

// One wound has its ointment. The tube comes back into the hand until all have.
void ZebraLevel::startFun8() {
    const auto done = [this](const Wound& each) {
        return layerOf(each, paste).isOn(Paste::spread);
    };
    if (std::ranges::all_of(wounds, done)) {
        game.objDropSound();
        setIcon("ic3", Icon::idle);
        after(1000ms, &ZebraLevel::startFun12);
    } else {
        take(Tool::ointment);
        stage().pointer().showCursor();
        hintAtWaiting(paste);
    }
}

// The plasters are offered, and then the wounds ask for them.
void ZebraLevel::startFun12() { offer("ic4", Arrow::atPlaster, Hover::grow); }

void ZebraLevel::startFun17() {
    for (const Wound& wound : wounds)
        layerOf(wound, band).gotoAndStop(waiting);
    hintAtWaiting(band);
}

// Follows each plaster. Two of these can be on their way when the last goes on; the first to
// arrive empties the hand, so the other does nothing.
void ZebraLevel::startFun18() {
    const auto done = [this](const Wound& each) { return layerOf(each, band).isOn(Band::on); };
    if (!holds(Tool::plaster) || !std::ranges::all_of(wounds, done))
        return;
    game.objDropSound();
    clearTask();
    after(1000ms, &ZebraLevel::startFun19);
}

// The leg rests and heals, and the close-up closes.
void ZebraLevel::startFun19() {
    clip(ownLeg).nextFrame();
    setMood("calm");
    bar.startWait(Bar::healing, [this] {
        for (const Wound& wound : wounds) {
            layerOf(wound, paste).gotoAndStop(Paste::soakedIn);
            layerOf(wound, band).gotoAndPlay(Band::peeling);
            layerOf(wound, graze).gotoAndStop(gone);
        }
        react("giggle");
        after(1000ms, &ZebraLevel::newFun4);
    });
}

void ZebraLevel::newFun4() {
    sendPanelOut();
    foreleg().gotoAndStop(Foreleg::sound);
    setMood("calm");
    zoomOut(clip("leg01"), slideTime);
    makeRoomForLens(Magnified::none);
    after(1000ms, inStory() ? &ZebraLevel::newFun3 : &ZebraLevel::startFun47);
}

bool ZebraLevel::takeLegTool(const Event& event) {
    if (pressed(event, "ic1")) {
        playWithDrop(&GameSounds::objDragSound);
        takeFrom("ic1", Tool::tweezers, Arrow::atThorn, Hint::tap);
    } else if (pressed(event, "ic2")) {
        playWithDrop(&GameSounds::objDragSound);
        takeFrom("ic2", Tool::sponge, Arrow::atDirt, Hint::rub);
        bar.startRub(Bar::washing);
    } else if (pressed(event, "ic3")) {
        playWithDrop(&GameSounds::objDragSound);
        takeFrom("ic3", Tool::ointment, nothing, Hint::tap);
        for (const Wound& wound : wounds)
            layerOf(wound, paste).gotoAndStop(waiting);
        hintAtWaiting(paste);
    } else if (pressed(event, "ic4")) {
        playWithDrop(&GameSounds::objDropSound);
        takeFrom("ic4", Tool::plaster, nothing, Hint::tap);
        after(600ms, &ZebraLevel::startFun17);
    } else {
        return false;
    }
    return true;
}

void ZebraLevel::pressLeg(const Event& event) {
    if (pressed(event, "hitt1")) {
        playWithDrop(&GameSounds::knifeSound);
        clearTask();
        zoomIn(clip("leg01"), slideTime);
        makeRoomForLens(Magnified::leg);
        after(800ms, &ZebraLevel::startFun2);
    } else if (applies(Tool::sponge, Arrow::atTray)) {
        playWithDrop(&GameSounds::knifeSound);
        putDown();
        point(nothing);
        clip("trayMc").gotoAndStop(Tray::withSponge);
        after(400ms, &ZebraLevel::startFun007);
    } else if (Clip* cream = holds(Tool::ointment) ? waitingUnderTool(paste) : nullptr) {
        playWithDrop(&GameSounds::knifeSound);
        putDown();
        point(nothing);
        cream->gotoAndPlay(Paste::spreading);
    } else if (Clip* plaster = holds(Tool::plaster) ? waitingUnderTool(band) : nullptr) {
        playWithDrop(&GameSounds::teethSound);
        plaster->gotoAndStop(Band::on);
        hintAtWaiting(band);
        after(200ms, &ZebraLevel::startFun18);
    } else {
        for (const Wound& wound : wounds)
            pullOrDrop(wound);
    }
}

void ZebraLevel::pullOrDrop(const Wound& wound) {
    if (applies(Tool::tweezers, wound.arrow)) {
        playWithDrop(&GameSounds::teethSound);
        hand().gotoAndStop(wound.loadedTweezers);
        layerOf(wound, piece).gotoAndStop(gone);
        clip(ownLeg).nextFrame();
        react("wince");
        bringTray();
    } else if (applies(wound.loadedTweezers, Arrow::atTray)) {
        playWithDrop(&GameSounds::knifeSound);
        hand().gotoAndStop(Tool::tweezers);
        point(nothing);
        stage().pointer().showCursor();
        clip("trayMc").gotoAndStop(wound.tray);
        after(300ms, &ZebraLevel::startFun5);
    }
}

void ZebraLevel::bringTray() {
    clip("trayMc").gotoAndStop(Tray::empty);
    slideWithSound(clip("trayMc"), Property::x, trayIn);
    point(Arrow::atTray);
}

void ZebraLevel::wash() {
    if (!rub(clip("leg01"), {"innerMc1.blood01", "innerMc1.blood02", "innerMc2.blood03"},
             washedClean))
        return;
    hand().clip("ani1").nextFrame();
    if (!bar.full())
        return;
    game.objDropSound();
    point(nothing);
    showHint(Hint::tap);
    clip(ownLeg).nextFrame();
    react("giggle");
    after(200ms, &ZebraLevel::startFun07);
}

Clip* ZebraLevel::waitingUnderTool(std::string_view layer) const {
    for (const Wound& wound : wounds)
        if (Clip& spot = layerOf(wound, layer); spot.isOn(waiting) && touches(spot))
            return &spot;
    return nullptr;
}

// These tasks take the wounds in any order, so no frame of the arrow says where the hint belongs.
void ZebraLevel::hintAtWaiting(std::string_view layer) {
    const auto waits = [&](const Wound& each) { return layerOf(each, layer).isOn(waiting); };
    if (const auto* next = std::ranges::find_if(wounds, waits); next != wounds.end())
        moveHintsTo(game.fromStage(layerOf(*next, layer).toStage(besideWound)));
    else
        point(nothing);
}

Clip& ZebraLevel::layerOf(const Wound& wound, std::string_view layer) const {
    return clip(wound.stretch).clip(layer, wound.number);
}

} // namespace zoo
