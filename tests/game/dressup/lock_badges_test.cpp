#include "ads/ad_mob_as_v3.h"
#include "engine/text_field.h"
#include "stagehand/player.h"
#include "support/on_disk.h"

namespace zoo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Leaves a video on the screen until the test ends it.
struct ScriptedAds : AdMobAsV3 {
    using AdMobAsV3::AdMobAsV3;

    bool isSupported() const override { return true; }
    bool didReceiveReward() const override { return rewarded; }
    void showRewardAd() override {
        if (!videoReady)
            dispatchEvent(FAILED_LOAD);
    }
    void closeVideo(bool watched) {
        rewarded = watched;
        dispatchEvent(REWARDED_CLOSED);
    }

    bool videoReady = true;
    bool rewarded = false;
};

struct Locks : testing::Test {
    void TearDown() override { EXPECT_THAT(game.errors, IsEmpty()); }

    ScriptedAds& supportAds() {
        game.scene().adMob = std::make_unique<ScriptedAds>(game.stage());
        return static_cast<ScriptedAds&>(*game.scene().adMob);
    }
    void press(std::string_view badge) { Player(game).tap(game.clip(badge)); }
    std::size_t locksShown() { return Player(game).seesAll("dressUpLock").size(); }
    bool musicPlays() {
        return game.device().audio().playing.contains("levelBg") ||
               game.device().audio().playing.contains("bgSnd");
    }
    void expectMessage(const QString& start, const QColor& color) {
        const TextField& field = game.scene().field("txtMessage");
        EXPECT_EQ(field.text().left(start.size()), start);
        EXPECT_EQ(field.format().color, color);
    }
    QStringList unlockedOnDisk() {
        const QJsonObject store = onDisk(game, "mossbay");
        QStringList keys = store.keys();
        keys.removeIf([&](const QString& key) { return store[key].toInt() == 0; });
        return keys;
    }

    const QColor green{0x00, 0xCC, 0x00};
    const QColor red{0xFF, 0x07, 0x07};
    HeadlessGame game{{.at = "lev1", .services = "none"}};
};

TEST_F(Locks, WithoutAdvertsAPressOnlySaysSo) {
    game.takeSounds();
    press("mcAd_11");
    expectMessage("reward ad is not supported!", red);
    EXPECT_EQ(locksShown(), 15U);
    EXPECT_THAT(game.takeSounds(), IsEmpty());
    EXPECT_THAT(onDisk(game, "mossbay").keys(), IsEmpty());
}

TEST_F(Locks, AWatchedVideoUnlocksOneCategoryOfOneDoctorForGood) {
    ScriptedAds& ads = supportAds();
    press("mcAd_34");
    EXPECT_TRUE(game.scene().preloaderActive);
    EXPECT_FALSE(musicPlays());

    ads.closeVideo(true);
    EXPECT_FALSE(game.scene().preloaderActive);
    EXPECT_TRUE(musicPlays());
    expectMessage("reward ads has been watched.", green);
    EXPECT_EQ(locksShown(), 12U);
    EXPECT_THAT(unlockedOnDisk(), ElementsAre("maskGirl1", "maskGirl4", "maskGirl5"));
    EXPECT_EQ(onDisk(game, "mossbay").size(), 30);

    game.scene().gotoAndStop("lev_01");
    EXPECT_EQ(locksShown(), 15U);
    game.scene().gotoAndStop("lev1");
    EXPECT_EQ(locksShown(), 12U);
    EXPECT_FALSE(game.clip("mcAd_35").showing());
}

TEST_F(Locks, NeitherAVideoCutShortNorAFailureAfterAnEarlierRewardUnlocks) {
    ScriptedAds& ads = supportAds();
    press("mcAd_21");
    ads.closeVideo(false);
    expectMessage("reward ad has not been watched!", red);

    press("mcAd_11");
    ads.closeVideo(true);
    ads.videoReady = false;
    press("mcAd_21");
    expectMessage("reward ad has not been watched!", red);
    EXPECT_THAT(unlockedOnDisk(), ElementsAre("dressupGirl1", "dressupGirl3", "dressupGirl5"));
    EXPECT_FALSE(game.scene().preloaderActive);
    EXPECT_FALSE(ads.hasEventListener(AdMobAsV3::FAILED_LOAD));
}

} // namespace
} // namespace zoo
