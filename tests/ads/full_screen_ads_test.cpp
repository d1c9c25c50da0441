// The interstitial behind its loading overlay, and the rewarded video.
#include "support/ad_stage.h"

namespace zoo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int overlayFrames = 90;

// Every test begins with an interstitial and a video already loaded, so each ad's load count
// stands at 1.
struct FullScreenAds : testing::Test, AdStage {
    FullScreenAds() {
        start();
        card().arrive();
        video().arrive();
        // Longer than any pause tried in the test of the time after a return.
        stage.advance(8s);
    }

    FakeAdNetwork::Ad& card() { return *network.interstitial; }
    FakeAdNetwork::Ad& video() { return *network.video; }
    // Runs just enough frames to fill the bar, the point at which the ad is shown or given up.
    void requestInterstitial() {
        ads->showInterstitialAd();
        frames(overlayFrames);
    }
    bool loading() { return stage.find("loadingMessageAd") != nullptr; }
    bool black() { return stage.find("transitionRec") != nullptr; }
};

TEST_F(FullScreenAds, AnInterstitialFollowsTheFullBarAndItsCoverLiftsTwoSecondsAfterIt) {
    ads->showInterstitialAd();
    frames(overlayFrames / 2);
    EXPECT_DOUBLE_EQ(stage.clip("loadingMessageAd.progress_bar.bar").scaleX(), 0.5);
    // 45 frames and then 44 make 89, one short of a full bar, so nothing may be shown until the
    // next frame.
    frames(overlayFrames / 2 - 1);
    EXPECT_EQ(card().shows, 0);
    frames(1);
    EXPECT_EQ(card().shows, 1);
    EXPECT_TRUE(preloaderActive);

    card().open();
    card().events.dismissed();
    EXPECT_THAT(heard(), ElementsAre("SCREEN_PRESENTED", "SCREEN_DISMISSED"));
    // One load from the start and one made by the dismissal.
    EXPECT_EQ(card().loads.size(), 2U);
    // The overlay goes before the black cover does: at 1850 ms only the cover is left, and at 2050
    // ms that is gone too.
    stage.advance(1850ms);
    EXPECT_FALSE(loading());
    EXPECT_TRUE(black());
    stage.advance(200ms);
    EXPECT_FALSE(black());
}

TEST_F(FullScreenAds, TheBarWaitsInTheBackgroundAndWithoutAnAdFadesASecondLater) {
    ads->showInterstitialAd();
    frames(overlayFrames - 1);
    stage.setActive(false);
    stage.advance(10s);
    EXPECT_THAT(heard(), IsEmpty());
    stage.setActive(true);
    frames(1);
    // The fixture's ad has arrived, but the return was a single frame ago, so it is still held
    // back and the request counts as failed.
    EXPECT_THAT(heard(), ElementsAre("FAILED_LOAD", "TIMER_ENDED"));
    stage.advance(850ms);
    EXPECT_TRUE(loading());
    stage.advance(200ms);
    EXPECT_FALSE(loading());
}

TEST_F(FullScreenAds, EachKindIsHeldBackForItsOwnTimeAfterAReturn) {
    leaveAndReturn();
    // Exactly 2000 ms is still too early for the video; 2001 ms is enough.
    stage.advance(2000ms);
    ads->showRewardAd();
    EXPECT_EQ(video().shows, 0);
    stage.advance(1ms);
    ads->showRewardAd();
    EXPECT_EQ(video().shows, 1);

    // The bar's 90 frames come on top of each pause. Each round leaves and returns anew, which
    // restarts the waiting time.
    for (const auto& [pause, shows] : {std::pair{3950ms, 0}, {4050ms, 1}}) {
        leaveAndReturn();
        stage.advance(pause);
        requestInterstitial();
        EXPECT_EQ(card().shows, shows);
    }
}

TEST_F(FullScreenAds, InTheBackgroundARequestDoesNothingAtAll) {
    stage.setActive(false);
    // Without a loaded ad a load request would have a reason to act, so the unchanged count of 1
    // shows that the background stopped it.
    card().loaded = false;
    ads->loadInterstitialAd();
    ads->showInterstitialAd();
    ads->showRewardAd();
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_FALSE(loading());
    EXPECT_EQ(card().loads.size(), 1U);
    EXPECT_EQ(video().shows, 0);
}

TEST_F(FullScreenAds, NoInterstitialIsLoadedAfterTheEighth) {
    for (std::size_t shown = 0; shown < 8; ++shown) {
        // Round 0 finds the load from the start, and each later round the one made by the previous
        // dismissal. The eighth dismissal adds none, so the count ends at 8.
        ASSERT_EQ(card().loads.size(), shown + 1);
        card().arrive();
        requestInterstitial();
        card().open();
        card().events.dismissed();
    }
    EXPECT_EQ(card().loads.size(), 8U);
    // Throws away the messages of the eight rounds, so that the next check sees the ninth request
    // alone.
    heard();
    requestInterstitial();
    EXPECT_THAT(heard(), ElementsAre("FAILED_LOAD", "TIMER_ENDED"));
    EXPECT_EQ(card().shows, 8);
    stage.advance(1100ms);
    EXPECT_FALSE(loading() || black());
}

TEST_F(FullScreenAds, AFailureToShowUncoversTheGameAtOnceAndReloadsNothing) {
    requestInterstitial();
    card().events.failedToShow(3);
    EXPECT_FALSE(loading() || black());
    ads->showRewardAd();
    video().events.failedToShow(3);
    EXPECT_THAT(heard(), ElementsAre("FAILED_LOAD", "FAILED_LOAD"));
    // One load each from the start. A failure to show adds none, unlike a dismissal.
    EXPECT_EQ(card().loads.size() + video().loads.size(), 2U);
}

TEST_F(FullScreenAds, ARewardBelongsToItsOwnRequestOnly) {
    ads->showRewardAd();
    video().open();
    video().events.rewardEarned(1, "outfit");
    video().events.dismissed();
    EXPECT_THAT(heard(), ElementsAre("REWARDED_CLOSED"));
    EXPECT_TRUE(ads->didReceiveReward());
    EXPECT_EQ(video().loads.size(), 2U);

    // The second video has not arrived, so this request fails, and it still clears the reward of
    // the one before.
    ads->showRewardAd();
    EXPECT_THAT(heard(), ElementsAre("FAILED_LOAD"));
    EXPECT_FALSE(ads->didReceiveReward());
}

} // namespace
} // namespace zoo
