/*
 * Covers the client's dealings with its service: when requests go out and what they carry, what a
 * missing permission holds back, and how odd or damaged answers are taken. The tests set answers
 * on PromoRig, move the simulated time on, and read requests, events and pixels. Time matters, as
 * requests pass gates and answers arrive with a frame.
 */
#include "crosspromo/promo_rig.h"

#include <QDirIterator>

namespace zoo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

TEST(TallyVine, DoesNothingUntilItIsStarted) {
    PromoRig rig;
    rig.client.hndNewWork();
    rig.client.showMoreGamesApp();
    rig.client.showInterstitialAds();
    rig.client.show(rig.stage, {});
    rig.stage.advance(10s);
    EXPECT_THAT(rig.device.requests(), IsEmpty());
    EXPECT_THAT(rig.events, IsEmpty());
    EXPECT_EQ(rig.stage.numChildren(), 0);
}

TEST(TallyVine, AuthenticatesAtMostEverySixSecondsAndInstallsOnce) {
    PromoRig rig;
    rig.answer("getAuth/index", authentication());
    rig.client.initByEvent();
    rig.client.initByEvent();
    // The second start adds no request, and the call at 5.9 seconds is too early to send one. Once
    // six seconds are reached a request goes out without a further hndNewWork, with the identifier
    // of that moment and install now false.
    rig.stage.advance(5900ms);
    rig.client.hndNewWork();
    EXPECT_THAT(rig.sent("getAuth/index"),
                ElementsAre("key=ownkey&install=true&udid=tracked&instantiate=true&"
                            "installed_games=ownkey&age=PG"));

    rig.stage.advance(100ms);
    rig.consent.setTrackingId("other");
    rig.device.setOnline(false);
    rig.frames(2);
    EXPECT_THAT(rig.sent("getAuth/index"),
                ElementsAre("key=ownkey&install=false&udid=other&instantiate=true&"
                            "installed_games=ownkey&age=PG"));
    EXPECT_EQ(rig.platform.stores.open("TallyVine_data").get("UDID"), "other");
}

TEST(TallyVine, WithoutPermissionItSendsNoIdentifierAndWritesNothing) {
    PromoRig rig({}, "0");
    rig.start();
    rig.client.showMoreGamesApp();
    rig.client.showInterstitialAds();
    rig.stage.advance(2s);
    EXPECT_EQ(rig.pixel(640, 384), Qt::red);
    EXPECT_THAT(rig.sent("getAuth/index"),
                ElementsAre("key=ownkey&install=false&udid=null&instantiate=true&"
                            "installed_games=null&age=PG"));
    EXPECT_THAT(rig.sent("moreappsImpression"),
                ElementsAre("id_campaigns=7_1,7_2,7_3&master_id=42&device_id=null"));

    // Stores may still hold unwritten values; writing them out first lets the folder walk below
    // see them.
    rig.platform.stores.flushAll();
    for (QDirIterator file(rig.device.dataFolder(), QDir::Files | QDir::Hidden,
                           QDirIterator::Subdirectories);
         file.hasNext();)
        EXPECT_THAT(file.next().toStdString(),
                    testing::ContainsRegex("stores/(localization|vynEU)"));
}

TEST(TallyVine, AListIsFetchedThroughItsGateAndDoesNotEnableTheScreen) {
    PromoRig rig;
    rig.client.initByEvent();
    // Each step moves time on, opens the screen and takes the requests made. The gate is 1500 ms,
    // from the start and again after a failed request; after a good answer none follows, even in 5
    // s.
    const auto requestsAfter = [&](Milliseconds time) {
        rig.stage.advance(time);
        rig.client.showMoreGamesApp();
        return rig.sent("campaign/viewMoreapps");
    };
    EXPECT_THAT(requestsAfter(1400ms), IsEmpty());
    EXPECT_THAT(requestsAfter(100ms), ElementsAre("key=ownkey&installed_games=ownkey&age=PG"));
    EXPECT_THAT(requestsAfter(1400ms), IsEmpty());
    rig.answer("campaign/viewMoreapps", promoGames(2));
    EXPECT_THAT(requestsAfter(100ms), SizeIs(1));
    EXPECT_THAT(requestsAfter(5s), IsEmpty());
    EXPECT_EQ(rig.stage.find("moreGames"), nullptr);
    EXPECT_THAT(rig.sent("moreappsImpression"), IsEmpty());
}

TEST(TallyVine, ARefusedKeyChangesOnlyTheMasterIdAndAnEmptyListClosesTheScreen) {
    PromoRig rig;
    rig.start();
    const LoggedTraces traces;
    // The refusal carries an empty list, yet the three old games are still reported, with the new
    // master id 5.
    rig.reauthenticate(
        authentication({{"success", false}, {"master_id", 5}, {"moreapps", promoGames(0)}}));
    EXPECT_THAT(traces.lines.join(' ').toStdString(), HasSubstr("Put a correct game key."));
    rig.client.showMoreGamesApp();
    EXPECT_THAT(rig.sent("moreappsImpression"),
                ElementsAre("id_campaigns=7_1,7_2,7_3&master_id=5&device_id=tracked"));

    rig.reauthenticate(authentication({{"moreapps", promoGames(0)}}));
    rig.client.showMoreGamesApp();
    EXPECT_EQ(rig.stage.find("moreGames"), nullptr);
    EXPECT_THAT(rig.events, ElementsAre("moreAppsDismissed"));
}

TEST(TallyVine, AnAnswerCanNeitherAddParametersNorOpenAFile) {
    PromoRig rig;
    QJsonObject data = interstitialOf();
    // The game id must arrive as a single value: & becomes %26, = becomes %3D and the space %20.
    // The tap is reported, but the file address is not opened.
    data["games"] =
        QJsonArray{with(data.value("games")[0].toObject(),
                        {{"game_id", "1&udid=x y"}, {"market_url", "file:///etc/passwd"}})};
    rig.start(authentication({{"interstitials", data}}));
    rig.client.showInterstitialAds();
    rig.stage.advance(2s);
    rig.tap({640, 384});
    EXPECT_THAT(rig.sent("interstitialClick"),
                ElementsAre("id_campaign=7&master_id=42&interstitial_creative_id=9&"
                            "game_id=1%26udid%3Dx%20y&key=ownkey&device_id=tracked"));
    EXPECT_THAT(rig.device.device().opened, IsEmpty());
}

// Each leaf of the value in turn is replaced, and so is each of its branches.
QList<QJsonValue> spoiled(const QJsonValue& value, const QJsonValue& rubbish) {
    // A leaf gives one variant. {"a": 1, "b": [2]} gives four: rubbish for the whole, for a, for
    // b, and for the 2 inside b. Of an array the first element alone is varied, and the copy keeps
    // no others.
    QList<QJsonValue> variants{rubbish};
    const QJsonObject object = value.toObject();
    for (const QString& key : object.keys())
        for (const QJsonValue& inner : spoiled(object[key], rubbish))
            variants << with(object, {{key, inner}});
    if (const QJsonArray array = value.toArray(); !array.isEmpty())
        for (const QJsonValue& inner : spoiled(array.first(), rubbish))
            variants << QJsonArray{inner};
    return variants;
}

TEST(TallyVine, NoSpoiledAnswerCausesAnErrorOrLeavesThePlayerStuck) {
    const QJsonObject text{
        {"type", "txt"}, {"text", "Hi"},
        {"size", 20},    {"xi", 1},
        {"scaleX", 1},   {"filtersArr", QJsonArray{QJsonObject{{"type", "glow"}, {"blurX", 2}}}}};
    // Keys that are absent cannot be spoiled, so this answer names optional ones too. Its lists
    // have one element each, as further ones would go untested.
    const QJsonObject sound = authentication(
        {{"banners", promoGames(1)},
         {"moreapps", promoGames(1)},
         {"banner_version", 2},
         {"interstitials", interstitialOf({{"x_offset", 0},
                                           {"btn_close_scale", 100},
                                           {"pic_btn_close", QJsonArray{promoBase + "blue.png"}},
                                           {"additional_elements", QJsonArray{text}}})}});
    // One rig serves the whole run, so each answer meets the state left by the one before. Its
    // destructor checks that no error was logged.
    PromoRig rig({}, "0");
    rig.start();
    // Null, a number far beyond int, and a numeric string next to the lowest int.
    for (const QJsonValue& rubbish : {QJsonValue(), QJsonValue(1e300), QJsonValue("-2147483647")}) {
        for (const QJsonValue& answer : spoiled(sound, rubbish)) {
            SCOPED_TRACE(
                QJsonDocument(answer.toObject()).toJson(QJsonDocument::Compact).constData());
            rig.reauthenticate(answer.toObject());
            rig.client.show(rig.stage, {.area = {0, 0, 780, 300}, .container = {0, 0, 780, 300}});
            rig.client.showMoreGamesApp();
            rig.stage.advance(200ms);
            rig.client.hide();
            rig.client.showInterstitialAds();
            rig.stage.advance(1s);
            if (rig.stage.find("interstitial")) {
                const QRectF close = rig.stage.clip("interstitial.btnClose").stageBounds();
                // The tap goes to the middle of that part of the button which lies on the stage,
                // as a spoiled offset or scale may push the rest outside.
                rig.tap((close & QRectF(0, 0, 1280, 768)).center());
                rig.stage.advance(2s);
            }
            ASSERT_EQ(rig.stage.numChildren(), 0);
        }
    }
}

} // namespace
} // namespace zoo
