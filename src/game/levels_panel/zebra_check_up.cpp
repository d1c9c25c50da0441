// The zebra's check-up: heartbeat, temperature and germs.
#include "game/levels_panel/zebra_level.h"

namespace zoo {
namespace {

// Frames in scenes/zebra*.xml.
enum class Card { heartbeat = 1, fever };
enum class Thermometer { inMouth = 1, away };
enum class Germ { popping = 2, gone };
constexpr Frame readingStarts = 2;

constexpr int germCount = 3;
constexpr std::string_view germStem = "cr00";

} // namespace

void ZebraLevel::prepareCheckUp() {
    hide({"temp002", "zoom001"});
    clip("bgMc.temp001").gotoAndStop(Thermometer::away);
    onFrame(clip("temp002"), lastFrame, [this] {
        clip("bgMc.temp001").gotoAndStop(Thermometer::away);
        setIcon("ic8", Icon::idle);
        after(500ms, &ZebraLevel::startFun027);
    });
    onFrame("Symbol51_901", Germ::popping, [this] { game.virusSound(); });
    for (const std::string_view pop : {"Symbol55_904", "Symbol56_908"})
        onFrame(pop, lastFrame, [](Clip& burst) { burst.parent()->gotoAndStop(Germ::gone); });
}

// The panel brings the instruments, and the stethoscope is offered.
void ZebraLevel::newFun3() {
    setMood("poorly");
    showPage(Page::checkUp);
    after(800ms, &ZebraLevel::startFun20);
}

void ZebraLevel::startFun20() { offer("ic6", Arrow::atLeftmostIcon, Hover::grow); }

// A card shows what it heard, and the thermometer is offered.
void ZebraLevel::startFun21() {
    dropCard(Card::heartbeat);
    after(2500ms, &ZebraLevel::startFun22);
}

void ZebraLevel::startFun22() {
    liftCard();
    after(500ms, &ZebraLevel::startFun27);
}

void ZebraLevel::startFun27() { offer("ic8", Arrow::atThermometer, Hover::grow); }

// A card shows the fever, and the magnifier is offered.
void ZebraLevel::startFun027() {
    dropCard(Card::fever);
    after(2500ms, &ZebraLevel::startFun0027);
}

void ZebraLevel::startFun0027() {
    liftCard();
    after(500ms, &ZebraLevel::startFun024);
}

void ZebraLevel::startFun024() { offer("ic7", Arrow::atMagnifier, Hover::grow); }

// The germs under the glass may be tapped, in any order.
void ZebraLevel::startFun25() {
    point(Arrow::atGerms);
    showHint(Hint::tap);
    for (int number = 1; number <= germCount; ++number)
        arm(clip("zoom001").clip(germStem, number), Hover::grow);
}

// Follows each tap. The first of these to find the glass clear moves the arrow on, so the others
// do nothing.
void ZebraLevel::startFun26() {
    if (!pointsAt(Arrow::atGerms))
        return;
    for (int number = 1; number <= germCount; ++number)
        if (!clip("zoom001").clip(germStem, number).isOn(Germ::gone))
            return;
    game.objDropSound();
    clearTask();
    after(500ms, &ZebraLevel::startFun28);
}

// The glass and the panel leave.
void ZebraLevel::startFun28() {
    sendPanelOut();
    zoomOut(clip("zoom001"), slideTime);
    makeRoomForLens(Magnified::none);
    react("giggle");
    if (inStory())
        after(500ms, &ZebraLevel::startFun029);
    else
        after(1200ms, &ZebraLevel::startFun47);
}

bool ZebraLevel::takeCheckUpTool(const Event& event) {
    if (pressed(event, "ic6")) {
        takeFrom("ic6", Tool::stethoscope, Arrow::atChest, Hint::rub);
        bar.startRub(Bar::listening);
    } else if (pressed(event, "ic7")) {
        takeFrom("ic7", Tool::magnifier, Arrow::atTummy, Hint::none);
    } else if (pressed(event, "ic8")) {
        takeFrom("ic8", Tool::thermometer, Arrow::atMouth, Hint::tap);
    } else {
        return false;
    }
    playWithDrop(&GameSounds::objDropSound);
    return true;
}

void ZebraLevel::pressCheckUp(const Event& event) {
    if (applies(Tool::thermometer, Arrow::atMouth)) {
        playWithDrop(&GameSounds::objDragSound);
        clearTask();
        clip("bgMc.temp001").gotoAndStop(Thermometer::inMouth);
        clip("temp002").show();
        clip("temp002").gotoAndPlay(readingStarts);
    } else if (applies(Tool::magnifier, Arrow::atTummy)) {
        playWithDrop(&GameSounds::panelSound);
        game.knifeSound();
        clearTask();
        zoomIn(clip("zoom001"), slideTime);
        makeRoomForLens(Magnified::tummy);
        after(600ms, &ZebraLevel::startFun25);
    }
    for (int number = 1; number <= germCount; ++number) {
        if (!pressed(event, numbered(germStem, number)))
            continue;
        playWithDrop(&GameSounds::objDropSound);
        event.target->gotoAndStop(Germ::popping);
        arrow().clip("rr", number).hide();
        after(1000ms, &ZebraLevel::startFun26);
    }
}

void ZebraLevel::listenToHeart() {
    if (!onTarget())
        return;
    bar.advance();
    if (!bar.full())
        return;
    clearTask();
    setIcon("ic6", Icon::idle);
    game.stopSound(); // the heartbeat, which would go on for minutes
    game.objDropSound();
    after(500ms, &ZebraLevel::startFun21);
}

} // namespace zoo
