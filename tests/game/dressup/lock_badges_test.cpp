/*
 * Checks how a rewarded video takes locks off the outfit choices and what is stored of it. A case
 * calls start, presses a lock, watches or leaves the sample video, and then reads the message
 * field, the number of visible locks and the mossbay store. The starts within one case share a
 * temporary data folder, so a later game finds what an earlier one wrote.
 */
#include "ads/ad_mob_as_v3.h"
#include "engine/text_field.h"
#include "stagehand/player.h"
#include "support/on_disk.h"

namespace zoo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Locks : testing::Test {
    void TearDown() override { EXPECT_THAT(game->errors, IsEmpty()); }

    // Each start finds the data of the one before.
    void start(const QString& at, const QString& services = "samples") {
        // emplace destroys the running game before it builds the next, so two games do not use the
        // folder at once.
        game.emplace(GameOptions{.at = at, .dataFolder = data.path(), .services = services});
        game->wait(3s);
    }
    void press(std::string_view path) {
        Player player(*game);
        Clip* clip = player.sees(path);
        // A missing clip ends this helper but not the case that called it.
        ASSERT_TRUE(clip) << path;
        player.tap(*clip);
        game->wait(100ms);
    }
    void watchVideo() {
        game->wait(5s);
        press("sampleVideo.collect");
    }
    std::size_t locksShown() { return Player(*game).seesAll("dressUpLock").size(); }
    bool musicPlays() {
        return game->device().audio().playing.contains("levelBg") ||
               game->device().audio().playing.contains("bgSnd");
    }
    void expectBackInTheGame() {
        EXPECT_FALSE(game->stage().find("sampleVideo"));
        EXPECT_FALSE(game->stage().find("leaveui"));
        EXPECT_FALSE(game->scene().preloaderActive);
        EXPECT_TRUE(musicPlays());
    }
    void expectMessage(const QString& start, const QColor& color) {
        const TextField& field = game->scene().field("txtMessage");
        EXPECT_EQ(field.text().left(start.size()), start);
        EXPECT_EQ(field.format().color, color);
    }
    QStringList unlockedOnDisk() {
        const QJsonObject store = onDisk(*game, "mossbay");
        QStringList keys = store.keys();
        // Drops the entries that are still 0. QJsonObject returns its keys sorted, which the
        // ordered comparisons in the cases rely on.
        keys.removeIf([&](const QString& key) { return store[key].toInt() == 0; });
        return keys;
    }

    const QColor green{0x00, 0xCC, 0x00};
    const QColor red{0xFF, 0x07, 0x07};
    // Declared before the game, so the folder is removed after the game has gone.
    QTemporaryDir data;
    // Empty until start runs. The helpers and TearDown dereference it, so a case has to call start
    // first.
    std::optional<HeadlessGame> game;
};

TEST_F(Locks, WithoutAdvertsAPressOnlySaysSo) {
    start("lev1", "none");
    game->takeSounds();
    press("mcAd_11");
    expectMessage("reward ad is not supported!", red);
    EXPECT_EQ(locksShown(), 15U);
    EXPECT_THAT(game->takeSounds(), IsEmpty());
    EXPECT_THAT(onDisk(*game, "mossbay").keys(), IsEmpty());
}

TEST_F(Locks, AWatchedVideoUnlocksOneCategoryOfOneDoctorForGood) {
    start("lev1");
    press("mcAd_34");
    EXPECT_TRUE(game->scene().preloaderActive);
    EXPECT_FALSE(musicPlays());

    watchVideo();
    expectBackInTheGame();
    expectMessage("reward ads has been watched.", green);
    EXPECT_EQ(locksShown(), 12U);
    // The lock of choice 4 opens all three locked masks, which takes the 15 locks down to 12.
    EXPECT_THAT(unlockedOnDisk(), ElementsAre("maskGirl1", "maskGirl4", "maskGirl5"));
    // The store holds 30 entries after one reward; the 27 not listed above read as 0.
    EXPECT_EQ(onDisk(*game, "mossbay").size(), 30);

    start("lev_01");
    // The other doctor keeps all 15 locks, while lev1 still shows 12 after the restart.
    EXPECT_EQ(locksShown(), 15U);
    game->scene().gotoAndStop("lev1");
    EXPECT_EQ(locksShown(), 12U);
    EXPECT_FALSE(game->clip("mcAd_35").showing());
}

TEST_F(Locks, NeitherAVideoCutShortNorAFailureAfterAnEarlierRewardUnlocks) {
    start("lev1");
    press("mcAd_21");
    game->wait(3s);
    press("sampleVideo.close");
    expectMessage("reward ad has not been watched!", red);
    expectBackInTheGame();

    // This pause lets the next video come; the press after the reward has none and fails.
    game->wait(3s);
    press("mcAd_11");
    watchVideo();
    press("mcAd_21"); // too soon after the return
    expectMessage("reward ad has not been watched!", red);
    expectBackInTheGame();
    EXPECT_THAT(unlockedOnDisk(), ElementsAre("dressupGirl1", "dressupGirl3", "dressupGirl5"));
    // A listener left behind would answer for a later video as well.
    EXPECT_FALSE(game->scene().adMob->hasEventListener(AdMobAsV3::FAILED_LOAD));
}

TEST_F(Locks, AVideoLeftInTheBackgroundWaitsAndEarnsNothingMeanwhile) {
    start("lev1");
    press("mcAd_11");
    game->stage().setActive(false);
    // Twice the five seconds that watchVideo needs for a reward, yet time in the background must
    // not count.
    game->wait(10s);
    game->stage().setActive(true);
    game->stage().keyDown(Key::back);
    game->wait(100ms);
    expectBackInTheGame();
    EXPECT_EQ(locksShown(), 15U);
}

} // namespace
} // namespace zoo
