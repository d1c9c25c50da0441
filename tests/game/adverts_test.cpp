// Advertising as a player meets it, with the sample network.
#include "stagehand/advert_routine.h"
#include "stagehand/player.h"
#include "stagehand/routines.h"

#include <gmock/gmock.h>

namespace zoo {
namespace {

using testing::IsEmpty;

// Meant for the end of a story. answerOverlay deals with an overlay if it finds one, so after a
// failure of the first check the others see a game that has already been touched.
void expectFreeToPlay(HeadlessGame& game) {
    Player player(game);
    EXPECT_FALSE(answerOverlay(player));
    EXPECT_TRUE(game.stage().active());
    EXPECT_FALSE(game.scene().preloaderActive);
    const auto& playing = game.device().audio().playing;
    EXPECT_TRUE(playing.contains("bgSnd") || playing.contains("levelBg"));
    EXPECT_THAT(game.errors, IsEmpty());
}

void clearTheWay(Player& player) {
    // A hundred turns of 200 ms are 20 s at most, so an overlay that keeps coming back fails a
    // later check instead of hanging the test.
    for (int turn = 0; turn < 100 && answerOverlay(player); ++turn)
        player.wait(200ms);
}

TEST(Adverts, PlayShowsTheOverlayAndAnInterstitialInSilenceAndGoesOn) {
    HeadlessGame game({.at = "start"});
    Player player(game);
    game.wait(5s);
    player.tap(game.clip("playmc"));
    EXPECT_TRUE(player.sees("loadingMessageAd"));
    game.wait(4s);
    // Under the ad the stage is inactive and silent and the game has not moved on; the new label
    // comes after the ad is closed.
    EXPECT_FALSE(game.stage().active());
    EXPECT_FALSE(game.device().audio().playing.contains("bgSnd"));
    EXPECT_EQ(game.label(), "start");

    ASSERT_TRUE(player.tapIfSeen("sampleInterstitial.close"));
    game.wait(2100ms);
    EXPECT_EQ(game.label(), "ins");
    expectFreeToPlay(game);
}

TEST(Adverts, TheThirdNextAndEveryFourthAfterItAsks) {
    for (const QString services : {"samples", "none"}) {
        HeadlessGame game({.at = "lev1", .services = services});
        Player player(game);
        std::vector<int> asking;
        for (int next = 1; next <= 11; ++next) {
            // Puts the game back on the level, so that each round is one more Next.
            game.scene().gotoAndStop("lev1");
            game.scene().gotoLevelPage();
            if (waitForTheOverlay(player))
                asking.push_back(next);
            clearTheWay(player);
            ASSERT_EQ(game.label(), "map");
        }
        // The third asks, then each fourth: 3, 3 + 4 = 7 and 7 + 4 = 11.
        EXPECT_EQ(asking, (services == "none" ? std::vector<int>{} : std::vector{3, 7, 11}));
    }
}

TEST(Adverts, HammeringNextCountsOnce) {
    HeadlessGame game({.at = "lev1", .touch = true});
    Player player(game);
    game.scene().countPlay = 3;
    player.playUntil([&] { return player.sees("nextmc") != nullptr; });
    // The point is worked out once, so later taps keep landing there even when the button has
    // gone.
    const QPointF next = player.aimAt(game.clip("nextmc"));
    for (int press = 0; press < 30; ++press)
        player.tap(next);
    EXPECT_EQ(game.scene().countPlay, 4);
    clearTheWay(player);
    EXPECT_EQ(game.label(), "map");
}

// Before the bar is full, under the ad, and while the covers lift.
TEST(Adverts, LeavingAtAnyMomentOfARequestStrandsNobody) {
    constexpr Milliseconds closing = 4s;
    for (const Milliseconds moment : {0ms, 2850ms, 2950ms, 3500ms, 4001ms, 4950ms, 5900ms}) {
        SCOPED_TRACE(moment.count());
        HeadlessGame game({.at = "start"});
        Player player(game);
        game.wait(5s);
        player.tap(game.clip("playmc"));
        // Up to 4 s the player leaves with the ad not yet closed. For a later moment the ad is
        // closed at 4 s and the rest passes after that: 4950 ms means 950 ms after closing.
        game.wait(std::min(moment, closing));
        if (moment > closing) {
            ASSERT_TRUE(player.tapIfSeen("sampleInterstitial.close"));
            game.wait(moment - closing);
        }
        game.stage().setActive(false);
        game.wait(4s);
        EXPECT_FALSE(game.device().audio().playing.contains("bgSnd"));
        game.stage().setActive(true);
        clearTheWay(player);
        EXPECT_EQ(game.label(), "ins");
        expectFreeToPlay(game);
    }
}

TEST(Adverts, OfflineALockBringsTheNoticeAndLaterTheVideo) {
    HeadlessGame game(
        {.at = "lev1", .prepare = [](SimulatedPlatform& device) { device.setOnline(false); }});
    Player player(game);
    game.wait(3s);
    player.tap(game.clip("mcAd_11"));
    EXPECT_TRUE(player.tapIfSeen("offlineNotice.okBtn"));
    expectFreeToPlay(game);

    // The same lock that brought the notice leads to the video once the device is online.
    game.device().setOnline(true);
    game.wait(1s);
    player.tap(game.clip("mcAd_11"));
    EXPECT_TRUE(player.sees("sampleVideo"));
}

TEST(Adverts, WithNoServicesPlayGoesStraightOn) {
    HeadlessGame game({.at = "start", .services = "none"});
    Player player(game);
    ASSERT_TRUE(player.tapIfSeen("rateus_btn"));
    // With no ad to wait for, the new label is there right after the tap, without the waits that
    // the sample network needs.
    player.tap(game.clip("playmc"));
    EXPECT_EQ(game.label(), "ins");
    expectFreeToPlay(game);
}

} // namespace
} // namespace zoo
