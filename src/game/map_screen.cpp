/*
 * Shows how far the player has come, opens what may be clicked next and drives the van there.
 * enter() chooses between the first visit, the story and free play from the stored progress, and
 * after a short wait the matching function opens its targets. A click closes them all and starts a
 * drive, and each kind of drive ends in mapFun4(), which draws the level's variant and jumps to
 * its frame. Button mode doubles as the record of what is open, so opening and closing must go
 * through it.
 */
#include "game/map_screen.h"

#include "game/dressup/outfit.h"

namespace zoo {
namespace {

using Stored = Progress::Key;

struct Stop {
    QPointF alert; // where the arrow stands
    int variants;  // of its level in free play
};

constexpr std::array<Stop, Progress::stopCount> stops{{
    {{381, 62}, 3},   // tiger
    {{198, 502}, 3},  // monkey
    {{1001, 64}, 4},  // zebra
    {{995, 288}, 3},  // hippo
    {{112, 81}, 3},   // lion
    {{679, 222}, 3},  // bear
    {{288, 260}, 3},  // elephant
    {{1189, 126}, 2}, // giraffe
    {{1205, 556}, 3}, // crocodile
    {{532, 511}, 4},  // gorilla
}};
constexpr int variantsWithoutStop = 3;
constexpr int reached = 2; // a frame of mapStop

constexpr QPointF arrowAtDoctorButton{624, 48};
constexpr QPointF vanAtGate{93, 292};
constexpr QPointF vanAtClinic{572, 211};
constexpr QPointF vanParked{528, 209};

constexpr Milliseconds beforeOpening = 1000ms;
constexpr Milliseconds afterDrive = 500ms;
constexpr Milliseconds firstDrive = 5s;
constexpr Milliseconds firstDriveAtRest = 3s; // the rest of it is too slow to see

void open(Clip& element) {
    element.setButtonMode(true);
    // With its children out of reach the element itself is the event's target, which is what
    // mapClickFun() compares.
    element.setPointerChildren(false);
}

} // namespace

MapScreen::MapScreen(GameScene& scene) : Screen(scene) {
    onFrame("vanMc_1108", everyFrame, [this](Clip& driver) { dressDriver(driver); });
    // Only the drives to the stops end here. The first drive is a tween and calls mapFun4()
    // itself.
    for (const char* drive :
         {"vanMc2_1121", "vanMc9_1124", "vanMc10_1125", "vanMc11_1126", "mapDrive"}) {
        onFrame(drive, lastFrame, [this](Clip& arrived) {
            arrived.stop();
            arrived.clip("van.wheels").stop();
            after(afterDrive, &MapScreen::mapFun4);
        });
    }
}

void MapScreen::enter() {
    clip("arrr").hide();
    clip("dbtn.face").gotoAndStop(game.charNum1);
    game.freePlayOrder.renewIfDue(game.platform.random);

    // Set together with selectNum3 as the first drive ends, so on the first visit the button stays
    // closed until mapFun3().
    const bool dressed = game.progress.get(Stored::selectChar) == 1;
    clip("charTxt").setVisible(dressed);
    if (dressed)
        open(clip("dbtn"));

    clip("vanMc").setPosition(firstVisit() ? vanAtGate : vanParked);
    if (firstVisit())
        after(beforeOpening, &MapScreen::mapFun3);
    else if (game.progress.inStory())
        resumeStory();
    else
        resumeFreePlay();
    listen(stage(), Event::CLICK, &MapScreen::mapClickFun);
}

// The driver starts as the girl. The boy's shoes stay as they are.
void MapScreen::dressDriver(Clip& driver) {
    // Read before the frame may change below. A driver still on the girl's frame is dressed as the
    // girl and then switched; the next frame dresses the boy.
    const bool boy = driver.isOn(Doctor::boy);
    for (int category = outfit::dress; category <= (boy ? outfit::mask : outfit::shoe); ++category)
        driver.clip("mainChar.item", category).gotoAndStop(game.levelArr.at(category));
    if (!boy && game.charNum1 == Doctor::boy)
        driver.gotoAndStop(Doctor::boy);
}

void MapScreen::resumeStory() {
    int stop = game.progress.get(Stored::levelNum);
    if (game.progress.get(Stored::tentSelect) == 1)
        stop = std::min(stop + 1, Progress::stopCount);
    game.progress.set(Stored::levelNum, stop);
    game.progress.flush();
    showReached(stop);
    after(beforeOpening, &MapScreen::mapFun2);
}

void MapScreen::resumeFreePlay() {
    // No story stop is open in free play. Progress lets this 0 stand at the next start only while
    // gameCont is freePlay.
    game.progress.set(Stored::levelNum, 0);
    showReached(Progress::stopCount);
    open(clip("dbtn"));
    after(beforeOpening, &MapScreen::mapFun1);
}

// Offers the doctor button.
void MapScreen::mapFun3() {
    clip("arrr").setPosition(arrowAtDoctorButton);
    clip("arrr").show();
    open(clip("dbtn"));
}

// Offers the story's stop.
void MapScreen::mapFun2() { offer(game.progress.get(Stored::levelNum), "arrr"); }

// Offers the next pair of free play.
void MapScreen::mapFun1() {
    const auto [selectNum2, arrposNum] = game.freePlayOrder.nextPair();
    offer(selectNum2, "arrr");
    offer(arrposNum, "arrr1");
}

void MapScreen::offer(int stop, std::string_view arrow) {
    // Stops count from 1 and the table from 0: stop 5, the lion, reads entry 4 and puts the arrow
    // at (112, 81).
    clip(arrow).setPosition(stops.at(stop - 1).alert);
    clip(arrow).show();
    open(clip("aa", stop));
}

void MapScreen::showReached(int lastStop) {
    for (int stop = 1; stop <= lastStop; ++stop)
        clip("aa", stop).gotoAndStop(reached);
}

void MapScreen::mapClickFun(Event& event) {
    const auto clicked = [&](const Clip& element) {
        // Closed elements still receive clicks, so the button mode has to be checked as well as
        // the target.
        return event.target == &element && element.buttonMode();
    };
    if (clicked(clip("dbtn")))
        return firstVisit() ? driveInAtGate() : changeDoctor();
    for (int stop = 1; stop <= Progress::stopCount; ++stop)
        if (clicked(clip("aa", stop)))
            return driveTo(stop);
}

void MapScreen::driveInAtGate() {
    game.clickSndsound();
    // Closed before the van moves, so a second click on the way cannot start another drive.
    closeAll();
    game.carsndSound();
    Clip& van = clip("vanMc");
    van.clip("van.wheels").play();
    after(firstDriveAtRest, [this] { clip("vanMc.van.wheels").stop(); });
    tween(van, Property::x, vanAtClinic.x(), firstDrive, Ease::strongOut);
    // Only one of the two tweens carries the callback, so the arrival is handled once.
    tween(van, Property::y, vanAtClinic.y(), firstDrive, Ease::strongOut,
          bound(&MapScreen::mapFun4));
}

void MapScreen::changeDoctor() {
    game.clickSndsound();
    game.freePlayOrder.stepBack();
    game.gotoAndStop("select1");
}

void MapScreen::driveTo(int stop) {
    game.clickSndsound();
    countNum3_ = stop;
    closeAll();
    game.carsndSound();
    // Frame 1 is left out: stop 5 plays the drive on frame 6. When that drive reaches its last
    // frame, the handler from the constructor takes over.
    clip("vanMc").gotoAndStop(stop + 1);
}

void MapScreen::closeAll() {
    clip("arrr").hide();
    clip("arrr1").hide();
    clip("dbtn").setButtonMode(false);
    for (int stop = 1; stop <= Progress::stopCount; ++stop)
        clip("aa", stop).setButtonMode(false);
}

// The van has arrived.
void MapScreen::mapFun4() {
    game.stopSound("carsnd");
    // On the first visit countNum3_ is still 0, and stops.at() would throw for it.
    const int variants = firstVisit() ? variantsWithoutStop : stops.at(countNum3_ - 1).variants;
    game.randNum1 = game.platform.random.between(1, variants);
    // Tested before selectNum3 is set below, since firstVisit() is false from then on. Stop 5
    // leads to "lev6"; "lev1" and "lev_01" belong to the first visit.
    if (!firstVisit())
        return game.gotoAndStop(numbered("lev", countNum3_ + 1));

    // In one flush: with only the first on disk, every later start would begin at the medical box.
    game.progress.set(Stored::selectNum3, 1);
    game.progress.set(Stored::selectChar, 1);
    game.progress.flush();
    game.gotoAndStop(game.charNum1 == Doctor::boy ? "lev_01" : "lev1");
}

bool MapScreen::firstVisit() const { return game.progress.get(Stored::selectNum3) == 0; }

} // namespace zoo
