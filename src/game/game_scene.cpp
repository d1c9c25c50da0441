/*
 * Switches the game's screens and places adverts between them. On a frame change leaveFrameFor()
 * retires the old screen and makes the new one, and enterFrame() starts it once its clips exist;
 * the first frame also builds the shared services. The Play and Next steps either go straight on
 * or pass through showInterstitialThen(), which keeps the next step in afterInterstitial_ until
 * the advert is dismissed or fails. That step itself ends the wait, which restores the sound.
 */
#include "game/game_scene.h"

#include "ads/ad_mob_as_v3.h"
#include "ads/network_info_state.h"
#include "ads/rate_us_btn.h"
#include "boot/boot_up.h"
#include "crosspromo/tally_vine.h"
#include "engine/stage.h"
#include "game/screens.h"
#include "ui/caption_buttons.h"
#include "ui/leave_ui.h"

namespace zoo {
namespace {

constexpr int startUpFrame = 1;
constexpr int nextsPerInterstitial = 4;

} // namespace

GameScene::GameScene(Stage& stage, Platform& platform, BootUp& bootUp, TallyVine& tallyVine,
                     const AdSettings& adSettings)
    : Clip(stage, "main"), GameSounds(*this, platform), platform(platform), bootUp(bootUp),
      tallyVine(tallyVine), progress(platform.stores), stars(*this, platform.random),
      adSettings_(adSettings) {}

// The layer may still be on the stage, and must not call back.
GameScene::~GameScene() {
    if (leaveui)
        leaveui->retire();
}

// The next screen is made before its clips are, so that it can give them their first scripts.
void GameScene::leaveFrameFor(int frame) {
    if (screen_) {
        // The change may start in a handler of this very screen, as with the Next of the
        // instructions, so the stage holds it until idle instead of its being destroyed here.
        screen_->retire();
        stage().keepUntilIdle(std::move(screen_));
    }
    // A screen can be left in mid-drag: the feeding game hides the cursor while a food is held.
    stage().pointer().drag(nullptr);
    stage().pointer().showCursor();
    screen_ = makeScreen(*this, frame);
}

void GameScene::enterFrame(int frame) {
    stop();
    stage().expect({&symbol(), frame});
    if (frame == startUpFrame) {
        startUp();
        // Made after startUp(), so that the screen finds the services in place.
        screen_ = makeScreen(*this, frame);
    }
    if (screen_)
        screen_->enter();
}

// The order matters: the captions take *LOC, the rating prompt and the leave panel's banner
// callback use adMob, and connectPromotion() writes to leaveui.
void GameScene::startUp() {
    startBootLayer();
    LOC = std::make_unique<LocalizationGAMETITLE>(stage(), platform);
    captions_ = std::make_unique<CaptionButtons>(stage(), *LOC,
                                                 [this](Event& event) { btnLinkHandler(&event); });
    startAdvertising();
    makeRatingPrompt();
    makeLeaveUi();
    connectPromotion();
}

void GameScene::startBootLayer() {
    bootUp.hooks.setPreloaderActive = [this](bool active) { preloaderActive = active; };
    bootUp.hooks.showPreloaderBar = [this](bool shown) {
        // The bar may be absent from the scene; the request is then dropped.
        Clip* bar = findClip("bar_content");
        if (!bar)
            return;
        bar->setVisible(shown);
        if (shown)
            bar->gotoAndStop(1);
    };
    bootUp.init(*this);
}

void GameScene::startAdvertising() {
    adMob = std::make_unique<AdMobAsV3>(stage(), platform, bootUp, preloaderActive, adSettings_);
    bootUp.hooks.watchNetwork = [this] {
        networkWatcher_ = std::make_unique<NetworkInfoState>(platform.network, *adMob,
                                                             [this] { tallyVine.hndNewWork(); });
    };
    onFrame("LoadingCaption", 1, [this](Clip& caption) {
        LOC->locText(caption.field("txt"), GameKeys::IDS_TR_LOADING, 1, true, LetterCase::caseUp);
    });
}

void GameScene::makeRatingPrompt() {
    if (adMob->isSupported()) {
        const QString appId = platform.device.facts().isAndroid() ? "" : adSettings_.storeId;
        rateBox = std::make_unique<RateBoxExample>(stage(), platform, preloaderActive, appId);
    }
    // Registered with or without ads; without them the button gets a null rateBox.
    stage().registerClass("RateUsBtn", [this](const Symbol& symbol) {
        return std::make_shared<RateUsBtn>(stage(), symbol, rateBox.get());
    });
}

void GameScene::makeLeaveUi() {
    LeaveUi::Host host{
        .preloaderActive = preloaderActive,
        .tallyvineInterstitial = tallyvineInterstitial,
        .activateSound = [this](bool on) { activateSound(on); },
        .setAdvertBannerVisible =
            [this](bool visible) {
                if (adMob->isSupported())
                    adMob->setVisibility(visible);
            },
        .exit = [this] { platform.device.exit(); },
    };
    leaveui = std::make_shared<LeaveUi>(stage(), std::move(host));
}

void GameScene::expectScreen(std::string_view label) {
    if (const auto frame = frameOfLabel(label))
        stage().expect({&symbol(), *frame});
}

void GameScene::playGame() {
    if (adMob->isSupported())
        showInterstitialThen(&GameScene::playHd);
    else
        playHd();
}

void GameScene::playHd() {
    endInterstitialWait();
    clickSndsound();
    gotoAndStop("ins");
}

void GameScene::gotoLevelPage() {
    // Counted with or without ads. From 3 the count becomes 4 and an advert comes first; 5, 6 and
    // 7 go straight to the map, and 8 shows the next.
    ++countPlay;
    if (adMob->isSupported() && countPlay % nextsPerInterstitial == 0)
        showInterstitialThen(&GameScene::nextLevel);
    else
        nextLevel();
}

void GameScene::nextLevel() {
    endInterstitialWait();
    stars.hide();
    gotoAndStop("map");
}

void GameScene::moveContinue() {
    clickSndsound();
    gotoAndStop("cong");
}

void GameScene::showInterstitialThen(void (GameScene::*next)()) {
    // Set before the request, since onInterstitialOver() calls through this pointer without a
    // check.
    afterInterstitial_ = next;
    beginAdvertWait();
    // The wrapper may answer before it returns.
    listen(*adMob, AdMobAsV3::SCREEN_DISMISSED, &GameScene::onInterstitialOver);
    listen(*adMob, AdMobAsV3::FAILED_LOAD, &GameScene::onInterstitialOver);
    adMob->showInterstitialAd();
}

// A request made in the background gets no answer; the next press of the button ends that wait too.
void GameScene::endInterstitialWait() {
    // Clearing the pointer makes a second call do nothing, and lets playHd() and nextLevel() call
    // this even when no advert was shown: the music isn't started again.
    if (!std::exchange(afterInterstitial_, nullptr))
        return;
    unlisten(*adMob, AdMobAsV3::SCREEN_DISMISSED, &GameScene::onInterstitialOver);
    unlisten(*adMob, AdMobAsV3::FAILED_LOAD, &GameScene::onInterstitialOver);
    endAdvertWait();
}

void GameScene::beginAdvertWait() {
    activateSound(false);
    preloaderActive = true;
}

void GameScene::endAdvertWait() {
    preloaderActive = false;
    activateSound(true);
}

} // namespace zoo
