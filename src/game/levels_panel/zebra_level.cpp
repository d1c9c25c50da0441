#include "game/levels_panel/zebra_level.h"

namespace zoo {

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

// Every press that counts sounds twice: the tap itself, and what it did.
void ZebraLevel::playWithDrop(SoundEffect effect) {
    game.dropsound();
    (game.*effect)();
}

// A passing look.
void ZebraLevel::react(std::string_view reaction) { clip("bgMc.face").gotoAndPlay(reaction); }

} // namespace zoo
