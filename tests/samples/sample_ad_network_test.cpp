/*
 * Tries the sample ad network through what a caller can see: the callbacks of a rewarded video,
 * the banner clip on the stage, and the consent form that holds up start-up. The first two tests
 * run on a bare stage whose clock they move by hand. The last boots a whole headless game once for
 * each answer.
 */
#include "samples/sample_ad_network.h"

#include "ads/ad_mob_as_v3.h"
#include "boot/boot_up.h"
#include "stagehand/player.h"
#include "support/consent_stage.h"

namespace zoo {
namespace {

struct SampleAds : testing::Test, ConsentStage {
    // The base class has already built stage and platform when this member is made from them, and
    // it goes before they do.
    SampleAdNetwork network{stage, platform};
};

TEST_F(SampleAds, AVideoThatFailedToShowCanBeShownAgainAndRewardsOnce) {
    QStringList events;
    const auto video = network.makeRewarded(
        "unit", {.loaded = [&] { events << "loaded"; },
                 .failedToShow = [&](int) { events << "failed"; },
                 .shown = [&] { events << "shown"; },
                 .dismissed = [&] { events << "dismissed"; },
                 .rewardEarned = [&](int, const QString&) { events << "reward"; }});
    video->load({});
    stage.advance(1s);
    stage.setActive(false);
    // On an inactive stage this reports failedToShow but does not use the video up: the second
    // show() works without another load().
    video->show();
    frames(1);
    stage.setActive(true);
    video->show();
    // After 4.9 seconds neither reward nor dismissal has come. Once the collect clip is tapped
    // later, the reward comes before the dismissal.
    stage.advance(4900ms);
    EXPECT_EQ(events.join(' '), "loaded failed shown");
    EXPECT_FALSE(stage.active());

    stage.advance(10s);
    tap(stage.clip("sampleVideo.collect"));
    frames(1);
    EXPECT_EQ(events.join(' '), "loaded failed shown reward dismissed");
    EXPECT_TRUE(stage.active());
    EXPECT_FALSE(video->isLoaded());
}

TEST_F(SampleAds, TheBannerObeysTheWrapperAndGoesAtTheFirstInterstitial) {
    platform.adNetwork = &network;
    ConsentFacts consent(platform.stores);
    consent.acquire();
    bool preloaderActive = false;
    AdMobAsV3 ads(stage, platform, consent, preloaderActive, {.android = {.banner = "strip"}});
    ads.setVisibility(false);
    frames(1);
    EXPECT_FALSE(stage.find("sampleBanner"));
    ads.setVisibility(true);
    EXPECT_TRUE(stage.find("sampleBanner"));
    ads.showInterstitialAd();
    // Asking for visibility brought the banner up before, but no longer does once an interstitial
    // has been requested.
    ads.setVisibility(true);
    EXPECT_FALSE(stage.find("sampleBanner"));
}

TEST(SampleConsentForm, ItsAnswerGivesOrWithholdsThePermissions) {
    for (const bool agree : {true, false}) {
        HeadlessGame game({.device = DeviceKind::android});
        game.device().platform().http.route(buildSettings().consentUrl, [](const HttpRequest&) {
            return HttpResponse{"onStart:'str_country=str_EU; int_fundingchoice=1; goto=game;'"};
        });
        game.wait(5s);
        BootUp& boot = game.scene().bootUp;
        // Five seconds on, start-up is still waiting for the form to be answered.
        EXPECT_FALSE(boot.isInit());
        ASSERT_TRUE(
            Player(game).tapIfSeen(agree ? "sampleConsentForm.agree" : "sampleConsentForm.refuse"));
        game.wait(500ms);
        EXPECT_TRUE(boot.isInit());
        EXPECT_EQ(boot.advertConsent().storageSupported(), agree);
        EXPECT_EQ(boot.advertConsent().selectPersonalisedAdsSupported(), agree);
    }
}

} // namespace
} // namespace zoo
