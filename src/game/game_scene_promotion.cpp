// The scene root's dealings with the promotion client. A click on a promotion leaves for the store:
// the music stops, the resume panel stays away for that once, and the music returns with the
// player.
#include "game/game_scene.h"

#include "ads/ad_mob_as_v3.h"
#include "boot/boot_up.h"
#include "crosspromo/tally_vine.h"
#include "engine/stage.h"
#include "nnetwork/nnetwork.h"
#include "ui/leave_ui.h"

namespace zoo {
namespace {

constexpr int promotionPriority = 10;

} // namespace

void GameScene::connectPromotion() {
    const std::pair<std::string_view, void (GameScene::*)()> handlers[] = {
        {TallyVine::MOREAPPS_CLICKED, &GameScene::vynClicked},
        {TallyVine::MOREAPPS_DISMISSED, &GameScene::vynMoreAppsDismissed},
        {TallyVine::BANNER_CLICKED, &GameScene::vynClicked},
        {TallyVine::INTERSTITIAL_CLICKED, &GameScene::vynClicked},
        {TallyVine::INTERSTITIAL_DISMISSED, &GameScene::vynInterstitialsDismissed},
        {TallyVine::INTERSTITIAL_DISPLAYED, &GameScene::vynInterstitialsDisplayed},
    };
    for (const auto& [type, handler] : handlers)
        listen(tallyVine.DISPACHER, type, handler, promotionPriority);

    // These hooks keep a pointer to the scene or its client, so they must not be called after
    // either is gone.
    bootUp.hooks.initAppGroup = [this] { tallyVine.appGroup.init(); };
    bootUp.hooks.scanInstalledGames = std::bind_front(&TallyVine::scanInstalledGames, &tallyVine);
    bootUp.hooks.loadStorageRights = [this] { tallyVine.loadStorageRights(); };
    leaveui->showPromotion = [this](Clip& container, const LeaveUi::BannerPlace& place) {
        tallyVine.show(container,
                       {BannerType::horizontal, place.box, place.inner, place.thumbnailSize});
    };
}

void GameScene::btnLinkHandler(Event* event) {
    // A caption button passes its click, which is stopped here so that no further listener acts on
    // it; a direct call may pass nothing.
    if (event)
        event->stopImmediatePropagation();
    // Where reachability can't be asked, the list is opened without a check.
    if (platform.network.isSupported() && !platform.network.isReachable())
        NNetwork(stage()).showDialog();
    else
        tallyvineMoreGames();
}

void GameScene::tallyvineMoreGames() {
    // Hidden while the list is up; vynMoreAppsDismissed() shows it again.
    adMob->setVisibility(false);
    tallyVine.showMoreGamesApp();
}

// The same for the list, the banner and the interstitial.
void GameScene::vynClicked() {
    TallyVineOutClick = true;
    activateSound(false);
    // A click needs the same flag and activation listener as a displayed interstitial; the click
    // flag set above is what tells tallyvineOnActivate() to bring the music back.
    vynInterstitialsDisplayed();
}

void GameScene::vynInterstitialsDisplayed() {
    tallyvineInterstitial = true;
    listen(stage(), Event::ACTIVATE, &GameScene::tallyvineOnActivate);
}

void GameScene::vynMoreAppsDismissed() {
    // Music returns only if a click stopped it. Taking the flag here also keeps a later activation
    // from starting it again.
    if (std::exchange(TallyVineOutClick, false))
        activateSound(true);
    adMob->setVisibility(true);
}

void GameScene::vynInterstitialsDismissed() {
    TallyVineOutClick = false;
    adMob->setVisibility(true);
    tallyvineInterstitial = false;
}

void GameScene::tallyvineOnActivate() {
    unlisten(stage(), Event::ACTIVATE, &GameScene::tallyvineOnActivate);
    // The flag is cleared even if the resume panel is open; the music then stays off here.
    if (std::exchange(TallyVineOutClick, false) && !leaveui->resumeOn)
        activateSound(true);
}

} // namespace zoo
