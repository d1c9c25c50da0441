// What the wrapper asks of the network, and when it first does.
#include "support/ad_stage.h"

namespace zoo {
namespace {

using testing::ElementsAre;

// Three requests before consent bring one FAILED_LOAD between them and leave the network
// untouched.
TEST(AdRequests, TheNetworkIsLeftAloneUntilConsentIsSettled) {
    AdStage waiting;
    waiting.makeWrapper();
    waiting.ads->loadInterstitialAd();
    waiting.ads->rewardVideoLoadNewOne();
    waiting.ads->showRewardAd();
    EXPECT_THAT(waiting.heard(), ElementsAre("FAILED_LOAD"));
    // An empty finishInitialising means that the wrapper has not yet begun to initialise the
    // network.
    EXPECT_FALSE(waiting.network.finishInitialising);
    waiting.consent.acquire();
    EXPECT_TRUE(waiting.network.finishInitialising);

    // The reverse order: with consent already given, making the wrapper is enough to start the
    // network.
    AdStage settled;
    settled.consent.acquire();
    settled.makeWrapper();
    EXPECT_TRUE(settled.network.finishInitialising);
}

TEST(AdRequests, EachConsentOutcomeSetsItsOneFlagOnBothKindsOfAd) {
    enum Flag { none, underAge, childDirected, nonPersonalised };
    // The rows also fix which variable wins. The first sets all three coppa variables and expects
    // underAge alone; without int_coppa_eu the same set gives childDirected. int_fundingchoice
    // alone sets no flag, but adding int_skip_fundingchoice makes the request non-personalised.
    const std::pair<QStringList, Flag> outcomes[]{
        {{"int_coppa_eu", "int_coppa", "int_coppa_wr"}, underAge},
        {{"int_coppa", "int_coppa_wr"}, childDirected},
        {{"int_coppa_wr", "int_iba", "int_fundingchoice"}, nonPersonalised},
        {{}, nonPersonalised},
        {{"int_fundingchoice", "int_skip_fundingchoice"}, nonPersonalised},
        {{"int_fundingchoice"}, none},
        {{"int_iba"}, none},
    };
    for (const auto& [variables, flag] : outcomes) {
        SCOPED_TRACE(variables.join(' ').toStdString());
        AdStage t;
        for (const QString& name : variables)
            t.consent.variables().setVal(name, 1);
        // The variables must be in place before this call, and the call before start, whose first
        // loads are examined below.
        t.consent.settleAdvertising({});
        t.start();
        for (const auto* ad : {t.network.interstitial, t.network.video}) {
            const auto& [request, configuration] = ad->loads.at(0);
            // Comparing every flag with the expected one also proves that the other two stay off.
            EXPECT_EQ(configuration.underAgeOfConsent, flag == underAge);
            EXPECT_EQ(configuration.childDirected, flag == childDirected);
            EXPECT_EQ(request.nonPersonalised, flag == nonPersonalised);
            EXPECT_THAT(configuration.testDevices, ElementsAre("ours"));
        }
    }
}

TEST(AdRequests, TheContentRatingFollowsConsentAndOutlastsAnEmptyValue) {
    using enum MaxAdContentRating;
    // The order of the rows matters, since they share one stage: the PG of the second row is still
    // expected in the third, and the unspecified that "X" leaves is still expected in the fifth.
    const std::pair<QString, MaxAdContentRating> steps[]{
        {"", T}, {"PG", PG}, {"", PG}, {"X", unspecified}, {"", unspecified}, {"G", G}, {"MA", MA}};
    AdStage t;
    t.start();
    for (const auto& [value, rating] : steps) {
        t.consent.variables().setVal("str_content_rating", value);
        t.ads->loadInterstitialAd();
        // start has already made a load of its own, so the newest entry is the one that belongs to
        // this step.
        EXPECT_EQ(t.network.interstitial->loads.back().configuration.maxContentRating, rating)
            << value.toStdString();
    }
}

TEST(AdRequests, TheUnitsAreThoseOfTheDeviceAndTheMode) {
    const std::tuple<DeviceKind, bool, QString> cases[]{{DeviceKind::android, false, "card"},
                                                        {DeviceKind::mac, false, "card"},
                                                        {DeviceKind::ios, false, "ios"},
                                                        {DeviceKind::android, true, "test"},
                                                        {DeviceKind::ios, true, "ios test"}};
    for (const auto& [device, testMode, unit] : cases) {
        AdStage t({.device = device});
        // These settings replace the interstitial units alone, and they must be set before start
        // makes the ads. The three cases that use them therefore have no video unit, while android
        // and mac outside test mode share the fixture's "card" and do get a video.
        t.settings.ios.interstitial = "ios";
        t.settings.androidTest.interstitial = "test";
        t.settings.iosTest.interstitial = "ios test";
        t.settings.testEnabled = testMode;
        t.start();
        EXPECT_EQ(t.network.interstitial->unit, unit);
        EXPECT_EQ(t.network.video != nullptr, unit == "card") << "no unit, no video";
    }
}

TEST(AdRequests, ANetworkThatCannotServeAnswersAtOnce) {
    AdStage t;
    t.network.broken = true;
    t.start();
    // Both kinds are loaded at the start, yet one message comes.
    EXPECT_THAT(t.heard(), ElementsAre("FAILED_LOAD")) << "the video's load fails in silence";

    t.network.offersAds = false;
    t.ads->showInterstitialAd();
    t.ads->showRewardAd();
    // Reading the messages also empties the list, so these two are the answers to the two show
    // requests, without the earlier one.
    EXPECT_THAT(t.heard(), ElementsAre("FAILED_LOAD", "FAILED_LOAD"));
    // The refusal comes before the overlay is put up, so there is nothing to take down.
    EXPECT_FALSE(t.stage.find("loadingMessageAd"));
}

} // namespace
} // namespace zoo
