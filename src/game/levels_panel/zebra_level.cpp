#include "game/levels_panel/zebra_level.h"

namespace zoo {
namespace {

struct Place {
    double x, y, scale;
};
constexpr Place centreStage{650, 580, 1};
constexpr Place besideLens{1060, 590, 0.68};

} // namespace

ZebraLevel::ZebraLevel(GameScene& scene)
    : PanelLevel(scene, {.diner = FeedingGame::Diner::zebra,
                         .call = &GameSounds::zebraSound,
                         .mouth = "bgMc.arrHit",
                         .face = "bgMc.face",
                         .panelIn = 660,
                         .panelOut = 1000}) {}

void ZebraLevel::enter() {
    panel().gotoAndStop("end");
    prepareLeg();
    prepareCheckUp();
    prepareFracture();
    begin();

    if (variant() >= 2)
        foreleg().gotoAndStop(Foreleg::sound);
    switch (variant()) {
    case 2: after(openingPause, &ZebraLevel::newFun3); break;
    case 3: after(openingPause, &ZebraLevel::startFun0029); break;
    case 4:
        setMood("calm");
        feedThen(&ZebraLevel::startFun47);
        break;
    default: after(openingPause, &ZebraLevel::startFun1);
    }

    handle(Event::POINTER_DOWN, &ZebraLevel::downfun1);
    handle(Event::POINTER_MOVE, &ZebraLevel::moveFun1);
}

// The end.
void ZebraLevel::startFun47() {
    endLevel();
    foreleg().gotoAndStop(Foreleg::sound);
    foreleg().clip("stance").gotoAndStop(Stance::prancing);
    setMood("well");
}

// The press that takes a tool does not also use it.
void ZebraLevel::downfun1(Event& event) {
    if (takeLegTool(event) || takeCheckUpTool(event) || takeFractureTool(event))
        return;
    pressLeg(event);
    pressCheckUp(event);
    pressFracture(event);
}

void ZebraLevel::moveFun1() {
    if (holds(Tool::viewer))
        searchForFracture();
    else if (holds(Tool::sponge))
        wash();
    else if (holds(Tool::stethoscope))
        listenToHeart();
}

// The zebra steps aside to watch, with a ring round what is magnified, or comes back.
void ZebraLevel::makeRoomForLens(Magnified part) {
    const Place& place = part == Magnified::none ? centreStage : besideLens;
    Clip& zebra = clip("bgMc");
    zebra.clip("ring").gotoAndStop(part);
    slide(zebra, Property::x, place.x);
    slide(zebra, Property::y, place.y);
    slide(zebra, Property::scaleX, place.scale);
    slide(zebra, Property::scaleY, place.scale);
}

// Every press that counts sounds twice: the tap itself, and what it did.
void ZebraLevel::playWithDrop(SoundEffect effect) {
    game.dropsound();
    game.playEffect(effect);
}

// A passing look.
void ZebraLevel::react(std::string_view reaction) { clip("bgMc.face").gotoAndPlay(reaction); }

} // namespace zoo
