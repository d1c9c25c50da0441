/*
 * Fills a loading bar by counting frames and then starts the game. Two waits run side by side: a
 * timer for the shortest stay, started on entry, and the bar, which moves only once the boot layer
 * is ready. When the bar is full, a check each second lets the game go on as soon as the stay is
 * over and the player is present.
 */
#include "game/preloader_screen.h"

#include "boot/boot_up.h"
#include "crosspromo/tally_vine.h"
#include "ui/leave_ui.h"

namespace zoo {
namespace {

// Frames of bar_content in scenes/preloader.xml. The boot layer moves it on to the bar.
enum class Panel { filling = 1, waiting };

constexpr std::chrono::seconds delaycount = 5s;
constexpr int totalFrameToLoad = Stage::frameRate * delaycount.count();

} // namespace

void PreloaderScreen::enter() {
    Clip& panel = clip("bar_content");
    panel.field("Loader_txt").setText({});
    panel.clip("loadbar.bar").setScaleX(0);
    game.LOC->locText(panel.field("loading"), GameKeys::IDS_TR_LOADING, 1, true,
                      LetterCase::caseUp);
    game.LOC->locText(panel.field("wait"), GameKeys::IDS_TR_PLEASE_WAIT, 1);
    panel.gotoAndStop(Panel::waiting);

    game.preloaderActive = true;
    listen(stage(), Event::ENTER_FRAME, &PreloaderScreen::progressing);
    after(delaycount, &PreloaderScreen::startGamePreloader);
}

void PreloaderScreen::progressing() {
    if (!game.bootUp.isInit())
        return;
    game.tallyVine.initByEvent();
    ++frameLoaded_;
    // Whole division reaches 100 only on the last frame: of 150 frames, the 149th still gives 99.
    const int percent = frameLoaded_ * 100 / totalFrameToLoad;
    game.field("bar_content.Loader_txt").setText(QString::number(percent) + '%');
    clip("bar_content.loadbar.bar").setScaleX(frameLoaded_ / double{totalFrameToLoad});
    if (percent < 100)
        return;
    // Stopped here so that the check below is started once.
    unlisten(stage(), Event::ENTER_FRAME, &PreloaderScreen::progressing);
    intervalWaitLoadGame_ = every(1000ms, &PreloaderScreen::doLoadGame);
}

void PreloaderScreen::doLoadGame() {
    // Nothing is lost by returning, as the interval asks again a second later.
    if (!interstitialSkip_ || game.leaveui->resumeOn || game.leaveui->backgroundMode)
        return;
    game.preloaderActive = false;
    cancel(intervalWaitLoadGame_);
    game.play();
}

} // namespace zoo
