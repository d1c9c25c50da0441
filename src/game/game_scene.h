// The root of the game. Each frame of scenes/main.xml is one screen, with a Screen class made on
// entering it. The root holds what the screens share: stores, services, flags, the fields that last
// for one run, the sounds, the stars and the pacing of adverts.
#pragma once

#include "engine/clip.h"
#include "game/dressup/unlock_store.h"
#include "game/free_play_order.h"
#include "game/game_sounds.h"
#include "game/progress.h"
#include "game/star_layer.h"
#include "localization/localization_gametitle.h"

namespace zoo {

class AdMobAsV3;
class BootUp;
class CaptionButtons;
class LeaveUi;
class NetworkInfoState;
class RateBoxExample;
class Screen;
class TallyVine;
struct AdSettings;

class GameScene : public Clip, public GameSounds {
public:
    GameScene(Stage& stage, Platform& platform, BootUp& bootUp, TallyVine& tallyVine,
              const AdSettings& adSettings);
    ~GameScene() override;

    // The two toggles' clicks.
    void sndHandler() { toggleEffects(); }
    void muteHandler() { toggleMusic(); }

    // The more-games button: the list of games, or the offline notice.
    void btnLinkHandler(Event* event = nullptr);

    // Lets the pictures of a busy screen be made ready before it comes.
    void expectScreen(std::string_view label);

    // The title's Play: on to the instructions, after an interstitial.
    void playGame();
    // The Next of a level or dress-up: on to the map, every fourth time after an interstitial.
    void gotoLevelPage();
    // The Next of the story's last level: on to the congratulations.
    void moveContinue();

    // An advert takes the screen: the music stops and the resume panel stays away, until it is
    // over.
    void beginAdvertWait();
    void endAdvertWait();

    Platform& platform;
    BootUp& bootUp;
    TallyVine& tallyVine;
    Progress progress;
    UnlockStore unlocks{platform.stores};
    StarLayer stars;
    std::unique_ptr<LocalizationGAMETITLE> LOC;
    std::unique_ptr<AdMobAsV3> adMob;
    std::unique_ptr<RateBoxExample> rateBox; // only where there are ads
    std::shared_ptr<LeaveUi> leaveui;

    // Set while the start-up, an advert or a prompt owns the screen.
    bool preloaderActive = false;
    // Set while a promotion is the reason for the next deactivation.
    bool tallyvineInterstitial = false;
    // Set from a promotion's click until the player is back from the store.
    bool TallyVineOutClick = false;

    int countPlay = 0;              // the title and each Next add 1
    Doctor charNum1 = Doctor::none; // the chosen doctor
    int randNum1 = 1;               // the free-play variant, 1 to 4
    // The frame worn in each outfit category, 1 to 5.
    std::array<int, 6> levelArr{1, 1, 2, 2, 2, 1};
    FreePlayOrder freePlayOrder;

private:
    void leaveFrameFor(int frame) override;
    void enterFrame(int frame) override;
    void startUp();
    void startBootLayer();
    void startAdvertising();
    void makeRatingPrompt();
    void makeLeaveUi();

    // In game_scene_promotion.cpp.
    void connectPromotion();
    void tallyvineMoreGames();
    void vynClicked();
    void vynMoreAppsDismissed();
    void vynInterstitialsDisplayed();
    void vynInterstitialsDismissed();
    void tallyvineOnActivate();

    void showInterstitialThen(void (GameScene::*next)());
    void onInterstitialOver() { (this->*afterInterstitial_)(); }
    void endInterstitialWait();
    void playHd();
    void nextLevel();

    const AdSettings& adSettings_;
    std::unique_ptr<NetworkInfoState> networkWatcher_;
    std::unique_ptr<CaptionButtons> captions_;
    std::shared_ptr<Screen> screen_;
    void (GameScene::*afterInterstitial_)() = nullptr;
};

} // namespace zoo
