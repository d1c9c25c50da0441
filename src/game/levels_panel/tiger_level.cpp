/*
 * Runs the tiger's visit as a chain of small steps, from the wash through the examination and the
 * medicines to the drying of his brow. A step arms something or moves the scenery and sets a
 * timer. The press, release and move handlers finish what is armed and time the next step, while
 * animations lead on through the frame hooks made in the constructor. The story walks the whole
 * chain; free play takes one stretch of it, or only feeds him.
 */
#include "game/levels_panel/tiger_level.h"

namespace zoo {
namespace {

// Frames of the clips in scenes/tiger.xml.
enum class Tool { stethoscope = 2, thermometer, tablet, syringe, towel, sponge };
enum class Page { washing = 1, examining, medicines, drying };
enum class Card { heartbeat = 1, fever, germs };
enum class Bar { washing = 3, drying = 4, listening = 9 };
enum class Arrow {
    atStethoscope = 2,
    atChest,
    atThermometer,
    atMouthForThermometer,
    atSponge,
    atMud,
    atPowerButton,
    atScanButton,
    atPhotoButton,
    atTablet,
    atMouthForTablet,
    atSyringeIcon,
    atBottle,
    atSyringeInDish,
    atArm,
    atPlunger,
    atTowel,
    atBrow,
};
// Playing starts on 3, the cues sound on 4, 17 and 30, and the hook on 41 leads to the last
// button.
enum class Scanner { off = 1, on, scanning, scanned = 41 };
// Filling plays from 2 to 10, where a hook arms the syringe. Frame 11 is reached by a jump when
// the syringe is taken, so that hook does not fire again.
enum class Dish { filling = 2, filled = 10, emptied };
enum class Thermometer { inMouth = 1, away };
// A spot that starts on frame 1 takes 29 strokes. The two patches of mud together give the bar 58
// and the brow gives it 29, so their fills need 59 and 30 frames. With a longer fill the spots
// would run out before the bar was full, and the step would never end.
constexpr Frame cleanSpot = 30;

constexpr double scannerIn = 930;
constexpr double scannerOut = 1700;
// Counted from the start of the drop, so the 500 ms slide leaves 2000 ms in which to read the
// card.
constexpr Milliseconds cardTime = 2500ms;

// The classes of the clips whose animations lead on.
constexpr std::string_view reading = "Symbol48copy2_993";
constexpr std::string_view scanner = "Group3copy_977";
constexpr std::string_view tablet = "Symbol70_972";
constexpr std::string_view dishContents = "Symbol74copy_998";
constexpr std::string_view injection = "Group1copy_969";

} // namespace

// These hooks link the steps that end with an animation instead of a press. They go by class and
// are set before enter(), so a variant that skips an animation simply leaves its hook idle.
TigerLevel::TigerLevel(GameScene& scene)
    : PanelLevel(scene, {.diner = FeedingGame::Diner::tiger,
                         .call = &GameSounds::tigerSound,
                         .mouth = "bgMcc1.tigercc1.arrHit",
                         .face = "bgMcc1.tigercc1.face"}) {
    cue(reading, {19}, &GameSounds::tiger1Sound);
    onFrame(reading, lastFrame, [this] {
        patient("temp001").gotoAndStop(Thermometer::away);
        setIcon("ic2", Icon::idle);
        setMood("poorly");
        after(500ms, &TigerLevel::startFunc61);
    });
    cue(scanner, {4, 17, 30}, &GameSounds::zoomSound);
    onFrame(scanner, Scanner::scanned, [this] { after(800ms, &TigerLevel::startFunc10); });
    onFrame(tablet, lastFrame, [this] {
        game.tigerSound();
        setMood("soothed");
        after(800ms, &TigerLevel::startFunc13);
    });
    cue(dishContents, {3}, &GameSounds::oinmentSound);
    onFrame(dishContents, Dish::filled, [this] { after(500ms, &TigerLevel::startFunc16); });
    onFrame(injection, lastFrame, [this] {
        game.tiger1Sound();
        after(500ms, &TigerLevel::startFunc19);
    });
}

void TigerLevel::enter() {
    patient("temp001").gotoAndStop(Thermometer::away);
    hide(patient(), {"inject001", "tablet001", "water001"});
    hide({"bandpan01", "temp002", "dremm01"});
    begin();

    // From variant 2 on the wash is left out, so its mud must not be seen.
    if (variant() >= 2)
        hide(patient(), {"dd1", "dd2"});
    // The story (0) and variant 1 begin alike and part in startFunc62z(). Variant 2 starts at the
    // medicines and goes on to the drying; 3 and 4 only feed him.
    if (variant() <= 1) {
        after(openingPause, &TigerLevel::startFunc1);
    } else if (variant() == 2) {
        after(openingPause, &TigerLevel::startFunc111);
    } else {
        setMood("better");
        feedThen(&TigerLevel::startFunc23);
    }

    handle(Event::POINTER_DOWN, &TigerLevel::downfunA1);
    handle(Event::POINTER_UP, &TigerLevel::upfunA1);
    handle(Event::POINTER_MOVE, &TigerLevel::moveFunA1);
    keepButtonsClear();
}

// The sponge comes in, and is offered.
void TigerLevel::startFunc1() {
    showPage(Page::washing);
    // The panel slides for 500 ms, so it has been still for 300 ms when the icon is offered. The
    // other steps that bring it in wait in the same way.
    after(800ms, &TigerLevel::startFunc2);
}

void TigerLevel::startFunc2() { offer("ic6", Arrow::atSponge); }

// The stethoscope comes in, and is offered.
void TigerLevel::startFunc3() {
    setMood("poorly");
    showPage(Page::examining);
    after(800ms, &TigerLevel::startFunc4);
}

void TigerLevel::startFunc4() { offer("ic1", Arrow::atStethoscope); }

// A card shows what it heard, and then the thermometer is offered.
void TigerLevel::startFunc41() {
    dropCard(Card::heartbeat);
    after(cardTime, &TigerLevel::startFunc42);
}

void TigerLevel::startFunc42() {
    liftCard();
    // Just as long as the card's slide, so the card is away when the next offer comes.
    after(500ms, &TigerLevel::startFunc5);
}

void TigerLevel::startFunc5() { offer("ic2", Arrow::atThermometer); }

// A card shows the fever.
void TigerLevel::startFunc61() {
    dropCard(Card::fever);
    after(cardTime, &TigerLevel::startFunc62);
}

void TigerLevel::startFunc62() {
    liftCard();
    after(500ms, &TigerLevel::startFunc7);
}

// The scanner rolls in, has its three buttons pressed in turn, and rolls out.
void TigerLevel::startFunc7() {
    clip("scan001").gotoAndStop(Scanner::off);
    slideWithSound(clip("scan001"), Property::x, scannerIn);
    after(800ms, &TigerLevel::startFunc8);
}

void TigerLevel::startFunc8() { armTarget("hit11", Arrow::atPowerButton); }

void TigerLevel::startFunc9() { armTarget("hit12", Arrow::atScanButton); }

void TigerLevel::startFunc10() { armTarget("hit13", Arrow::atPhotoButton); }

void TigerLevel::startFunc11() {
    slideWithSound(clip("scan001"), Property::x, scannerOut);
    after(800ms, &TigerLevel::startFunc61z);
}

// A card shows the germs, which ends the examination.
void TigerLevel::startFunc61z() {
    dropCard(Card::germs);
    after(cardTime, &TigerLevel::startFunc62z);
}

void TigerLevel::startFunc62z() {
    liftCard();
    // The story goes on to the medicines. Otherwise this is variant 1, which ends with the
    // examination.
    if (inStory())
        after(500ms, &TigerLevel::startFunc111);
    else
        after(800ms, &TigerLevel::startFunc23);
}

// The medicines come in, and the tablet is offered.
void TigerLevel::startFunc111() {
    showPage(Page::medicines);
    after(800ms, &TigerLevel::startFunc12);
}

void TigerLevel::startFunc12() { offer("ic3", Arrow::atTablet); }

// The panel comes back, and the syringe is offered.
void TigerLevel::startFunc13() {
    setMood("poorly");
    // Taking the tablet sent the panel away with the medicines still on it, so it needs no new
    // page.
    bringPanelIn();
    after(800ms, &TigerLevel::startFunc14);
}

void TigerLevel::startFunc14() { offer("ic4", Arrow::atSyringeIcon); }

// It is filled from the bottle, picked up, put to his arm and pressed.
void TigerLevel::startFunc15() { armTarget("hitaq1", Arrow::atBottle); }

void TigerLevel::startFunc16() { armTarget("hitaq2", Arrow::atSyringeInDish); }

void TigerLevel::startFunc17() {
    setIcon("ic4", Icon::done);
    point(Arrow::atArm);
}

void TigerLevel::startFunc18() { armTarget("hitaq3", Arrow::atPlunger); }

// The fever breaks: his brow is wet, and his tail goes still.
void TigerLevel::startFunc19() {
    setIcon("ic4", Icon::idle);
    setMood("feverish");
    // It stays still until moveFunA1() plays it again, when his brow is dry.
    patient("animmm1").stop();
    // Hidden since enter(); this is the one spot that the towel rubs.
    fadeIn(patient("water001"), slideTime);
    after(500ms, &TigerLevel::startFunc20);
}

// The panel fetches the towel, and offers it.
void TigerLevel::startFunc20() {
    // The panel is still in view with the medicines. It has to be gone before startFunc21()
    // changes the page, or the icons would switch in plain sight; 800 ms covers the 500 ms slide.
    sendPanelOut();
    after(800ms, &TigerLevel::startFunc21);
}

void TigerLevel::startFunc21() {
    showPage(Page::drying);
    after(800ms, &TigerLevel::startFunc22);
}

void TigerLevel::startFunc22() { offer("ic5", Arrow::atTowel); }

// The end.
void TigerLevel::startFunc23() {
    endLevel();
    setMood("well");
    zoomIn(clip("dremm01"), slideTime);
}

void TigerLevel::downfunA1(Event& event) {
    pressInjection(event);
    pressScanner(event);
    pressIcon(event);
}

// The cases must stay one else-if chain. The press on hitaq2 puts the syringe in hand and points
// at the arm, which is what the applies() case tests, so with a separate `if` that same press
// could also count as the one on the arm.
void TigerLevel::pressInjection(const Event& event) {
    if (pressed(event, "hitaq1")) {
        playUseSounds();
        point(nothing);
        clip("bandpan01.gg01").gotoAndPlay(Dish::filling);
    } else if (pressed(event, "hitaq2")) {
        game.objDragSound();
        clip("bandpan01.gg01").gotoAndStop(Dish::emptied);
        take(Tool::syringe);
        point(Arrow::atArm);
        game.panelSound();
        zoomOut(clip("bandpan01"), slideTime);
        after(800ms, &TigerLevel::startFunc17);
    } else if (applies(Tool::syringe, Arrow::atArm)) {
        playUseSounds();
        clearTask();
        patient("inject001").show();
        after(800ms, &TigerLevel::startFunc18);
    } else if (pressed(event, "hitaq3")) {
        playUseSounds();
        point(nothing);
        setMood("ouch");
        patient("inject001").play();
    }
}

void TigerLevel::pressScanner(const Event& event) {
    if (pressed(event, "hit11")) {
        clip("scan001").gotoAndStop(Scanner::on);
        after(800ms, &TigerLevel::startFunc9);
    } else if (pressed(event, "hit12")) {
        clip("scan001").gotoAndPlay(Scanner::scanning);
    } else if (pressed(event, "hit13")) {
        clip("scan001").nextFrame();
        after(800ms, &TigerLevel::startFunc11);
    } else {
        // A press that is not for the scanner must not reach the lines below, where point(nothing)
        // would take away the arrow that another task has just set.
        return;
    }
    playUseSounds();
    point(nothing);
}

void TigerLevel::pressIcon(const Event& event) {
    const auto picked = [&](std::string_view iconName) {
        // The test disarms the icon, so a match has to be acted on at once: asking again about the
        // same press gives false.
        if (!pressed(event, iconName))
            return false;
        game.clickSndsound();
        game.objDragSound();
        return true;
    };
    if (picked("ic1")) {
        takeFrom("ic1", Tool::stethoscope, Arrow::atChest, Hint::rub);
        // The panel is not dismissed here, because startFunc5() offers the thermometer from the
        // same page without bringing it in again.
        bar.startRub(Bar::listening);
    } else if (picked("ic2")) {
        takeFrom("ic2", Tool::thermometer, Arrow::atMouthForThermometer, Hint::tap);
        setMood("aah");
        dismissPanel();
    } else if (picked("ic3")) {
        takeFrom("ic3", Tool::tablet, Arrow::atMouthForTablet, Hint::tap);
        setMood("aah");
        dismissPanel();
    } else if (picked("ic4")) {
        // Nothing goes into the hand yet: this opens the dish, and the press on hitaq2 takes the
        // syringe from there. The panel stays until startFunc20() sends it out.
        setIcon("ic4", Icon::taken);
        point(nothing);
        game.panelSound();
        zoomIn(clip("bandpan01"), slideTime);
        after(800ms, &TigerLevel::startFunc15);
    } else if (picked("ic5")) {
        takeFrom("ic5", Tool::towel, Arrow::atBrow, Hint::rub);
        bar.startRub(Bar::drying);
        dismissPanel();
    } else if (picked("ic6")) {
        takeFrom("ic6", Tool::sponge, Arrow::atMud, Hint::rub);
        bar.startRub(Bar::washing);
        dismissPanel();
    }
}

// The thermometer and the tablet are given on release, so one drag from the icon to his mouth is
// enough, and so is a click on each. Released elsewhere, the tool stays in hand and the task stays
// open.
void TigerLevel::upfunA1() {
    const auto give = [this](Clip& animation) {
        playUseSounds();
        clearTask();
        animation.show();
        // No step is timed here, as the hooks on the last frames of these animations lead on.
        animation.gotoAndPlay(2);
    };
    if (applies(Tool::thermometer, Arrow::atMouthForThermometer)) {
        patient("temp001").gotoAndStop(Thermometer::inMouth);
        setMood("feverish");
        give(clip("temp002"));
    } else if (applies(Tool::tablet, Arrow::atMouthForTablet)) {
        give(patient("tablet001"));
    }
}

void TigerLevel::moveFunA1() {
    if (applies(Tool::stethoscope, Arrow::atChest)) {
        // There is no spot to wear down, so each move with the tip on his chest is one stroke,
        // counted here. In the two cases below rub() moves the bar itself.
        bar.advance();
        if (bar.full()) {
            game.stopSound(); // the heartbeat would go on for a hundred beats
            finishRub("ic1", "poorly");
            after(500ms, &TigerLevel::startFunc41);
        }
    } else if (holds(Tool::sponge) && rub(patient(), {"dd1", "dd2"}, cleanSpot)) {
        setMood("soothed");
        // The bar decides when the wash is over, not the spots; rub() has already given it this
        // move's strokes.
        if (bar.full()) {
            finishRub("ic6", "better");
            after(800ms, &TigerLevel::startFunc3);
        }
    } else if (holds(Tool::towel) && rub(patient(), {"water001"}, cleanSpot)) {
        setMood("soothed");
        if (bar.full()) {
            finishRub("ic5", "better");
            patient("animmm1").play();
            after(800ms, &TigerLevel::startFunc23);
        }
    }
}

// clearTask() empties the hand, and that is what makes a rub end once: the bar still reads full on
// the next move, but no case holds its tool any more. Without it each further move would time the
// next step again.
void TigerLevel::finishRub(std::string_view iconName, std::string_view mood) {
    clearTask();
    setIcon(iconName, Icon::idle);
    setMood(mood);
    game.objDropSound();
}

void TigerLevel::playUseSounds() {
    game.dropsound();
    game.objDropSound();
}

} // namespace zoo
