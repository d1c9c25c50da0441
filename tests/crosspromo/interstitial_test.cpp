/*
 * Checks the full-screen advertisement: how its layout and pictures are chosen, how it arrives and
 * leaves, and how pictures are retried and kept on disk. Most tests start a PromoRig with a
 * changed interstitial, call bringUp to show it and let a second pass, then compare single pixels,
 * clips, events and requests. Data that arrives while one is on show is meant for the next one, so
 * the order of answers, showing and closing matters in these tests.
 */
#include "crosspromo/promo_rig.h"

#include "platform/cached_text.h"

#include <QDir>

namespace zoo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

void bringUp(PromoRig& rig) {
    rig.client.showInterstitialAds();
    rig.stage.advance(1s);
}

void startWith(PromoRig& rig, const QJsonObject& templateChanges) {
    rig.start(authentication({{"interstitials", interstitialOf(templateChanges)}}));
    bringUp(rig);
}

TEST(FrameTemplate, PicksThePicturesNearestToTheScreensShape) {
    // The ratio is relative to 4:3, which counts as 100. For 1920 by 1080, 1.778 / 1.333 gives
    // 133.
    EXPECT_EQ(screenRatioOf({1024, 768}), 100);
    EXPECT_EQ(screenRatioOf({1920, 1080}), 133);
    // For a wanted 133, the ratios 120 and 146 are both 13 away and the later one is taken. When
    // both are very far off the first is taken, although 2000 is nearer than 5000, and an empty
    // set gives an empty name.
    const std::pair<std::vector<int>, const char*> cases[] = {
        {{150, 133, 177}, "133"}, {{120, 146}, "146"}, {{5000, 2000}, "5000"}, {{}, ""}};
    for (const auto& [ratios, chosen] : cases) {
        QJsonArray set;
        for (const int ratio : ratios)
            set << QJsonObject{{"ratio", ratio}, {"creative_url", QString::number(ratio)}};
        EXPECT_EQ(creativeOf({{"creative_set", set}}, 133), chosen);
    }
    const QJsonValue layout = interstitialOf({{"pic_frame", QJsonArray{"f_150.png", "f_177.png"}}})
                                  .value("frame_template");
    EXPECT_EQ(FrameTemplate(layout, 133).framePicture, "f_150.png");
    // The default close picture changes between 123 and 124, so it does not follow plain nearness:
    // 124 is 26 from 150 but 53 from 177.
    EXPECT_EQ(FrameTemplate(layout, 123).closePicture, "close_default_150");
    EXPECT_EQ(FrameTemplate(layout, 124).closePicture, "close_default_177");
}

TEST(Interstitial, FadesAndSlidesInOverAStillAndRestoresTheStage) {
    PromoRig rig;
    Clip& game = rig.stage.addChild(std::make_shared<Clip>(rig.stage));
    Clip& hidden = rig.stage.addChild(std::make_shared<Clip>(rig.stage));
    hidden.hide();
    rig.start();
    // Asking twice, first with a delay and then without, must still give one interstitial, as the
    // single displayed event shows.
    rig.client.showInterstitialAds(90ms);
    rig.client.showInterstitialAds();
    rig.stage.advance(90ms);
    Clip& layer = rig.stage.clip("interstitial");
    EXPECT_FALSE(game.visible());
    rig.frames(14);
    // For the first 14 frames the layer waits far outside the stage; in the next 7 it slides
    // almost to 0.
    EXPECT_EQ(layer.y(), 5000);
    rig.frames(7);
    EXPECT_LT(layer.y(), 3);
    // Ends the slide by hand so that the bounds below are exact. The frame takes half the stage
    // each way, centred, and the close button sits on its top right corner, 320 + 640 = 960.
    layer.setY(0);
    EXPECT_EQ(layer.clip("frame").stageBounds(), QRectF(320, 192, 640, 384));
    EXPECT_EQ(layer.clip("btnClose").stageBounds().center(), QPointF(960, 192));
    EXPECT_THAT(rig.sent("interstitialImpression"),
                ElementsAre("id_campaign=7&master_id=42&interstitial_creative_id=9&game_id=1&"
                            "key=ownkey&device_id=tracked&age=PG&installed_games=ownkey"));

    rig.tap("interstitial.btnClose");
    rig.frames(29);
    EXPECT_THAT(rig.events, ElementsAre("interstitialDisplayed"));
    rig.frames(1);
    EXPECT_THAT(rig.events, ElementsAre("interstitialDisplayed", "interstitialDismissed"));
    EXPECT_EQ(rig.stage.numChildren(), 2);
    EXPECT_TRUE(game.visible());
    // Closing brings back the clips that the interstitial hid, but a clip hidden beforehand has to
    // stay hidden.
    EXPECT_FALSE(hidden.visible());
}

TEST(Interstitial, FreshDataWaitsUntilItHasClosed) {
    PromoRig rig;
    rig.start();
    // The impression report of the first interstitial brings the data of a second one. The first
    // must stay red until it is pressed, and the next showing is blue.
    rig.answer("sendData/interstitialImpression",
               {{"result", "ok"}, {"interstitials", interstitialOf({}, 2, "blue.png")}});
    for (const QColor color : {Qt::red, Qt::blue}) {
        bringUp(rig);
        EXPECT_EQ(rig.pixel(640, 384), color);
        rig.tap({640, 384});
        EXPECT_EQ(rig.stage.numChildren(), 0);
    }
    EXPECT_THAT(rig.device.device().opened,
                ElementsAre("https://store.test/1", "https://store.test/2"));
    EXPECT_THAT(rig.events.mid(1, 2), ElementsAre("interstitialClicked", "interstitialDismissed"));
}

TEST(Interstitial, ShowsOnlyTheCreativeAskedForLastAndIsNotShownWithoutOne) {
    PromoRig rig;
    rig.start();
    rig.reauthenticate(authentication({{"interstitials", interstitialOf({}, 2, "late.png")}}));
    bringUp(rig);
    EXPECT_NE(rig.pixel(640, 384), Qt::red);
    rig.reauthenticate(authentication({{"interstitials", interstitialOf({}, 3, "blue.png")}}));
    // The older picture becomes available after a newer one was asked for, and 30 s leave time for
    // it to be fetched. It must not replace the blue one.
    rig.answers["late.png"] = plainPng(Qt::green);
    rig.stage.advance(30s);
    EXPECT_EQ(rig.pixel(640, 384), Qt::blue);
    rig.tap({640, 384});

    rig.events.clear();
    // Plain games in place of an interstitial carry no creative, so nothing is shown and no event
    // is sent.
    rig.reauthenticate(authentication({{"interstitials", promoGames(1)}}));
    bringUp(rig);
    EXPECT_THAT(rig.events, IsEmpty());
}

TEST(Interstitial, AlwaysHasACloseButtonThatCanBeSeen) {
    // Each change could spoil the button differently: no fill width, a picture that never arrives,
    // a number instead of a list with a far x position, and a picture with a very small scale.
    const QJsonObject cases[] = {
        {{"fill_width", 0}},
        {{"pic_btn_close", QJsonArray{promoBase + "never.png"}}},
        {{"pic_btn_close", 3}, {"btn_close_x", 900}},
        {{"pic_btn_close", QJsonArray{promoBase + "blue.png"}}, {"btn_close_scale", 1}}};
    for (const QJsonObject& changes : cases) {
        PromoRig rig;
        startWith(rig, changes);
        const QPoint middle =
            rig.stage.clip("interstitial.btnClose").stageBounds().center().toPoint();
        EXPECT_EQ(rig.pixel(middle.x(), middle.y()), Qt::white) << "the cross";
        EXPECT_EQ(rig.pixel(middle.x() + 38, middle.y()), QColor("#ff7b7b"));
    }
}

TEST(Interstitial, ExtraElementsAreDrawnWithTheirFiltersAndTakeNoPress) {
    const QJsonArray shadow{
        QJsonObject{{"type", "shadow"}, {"color", "0x00FF00"}, {"distance", 40}, {"angle", 0}}};
    const QJsonArray extras{
        QJsonObject{{"type", "bmp"},
                    {"bmd", promoBase + "blue.png"},
                    {"xi", 50},
                    {"yi", 50},
                    {"x", -50},
                    {"width", 100},
                    {"height", 100},
                    {"filtersArr", shadow}},
        QJsonObject{{"type", "movie"}},
        QJsonObject{
            {"type", "txt"}, {"text", "Play"}, {"color", 0xFFFFFF}, {"size", "30"}, {"xi", 10}}};
    PromoRig rig;
    startWith(rig, {{"additional_elements", extras}});
    // The picture's left edge is the frame's 320 plus half of 640, less 50, which is 590, so it
    // covers x from 590 to 690. Its shadow lies 40 further right, up to 730, which makes 705 green
    // and 600 blue.
    EXPECT_EQ(rig.pixel(600, 420), Qt::blue);
    EXPECT_EQ(rig.pixel(705, 420), Qt::green);
    const auto& elements = rig.stage.clip("interstitial.extras").children();
    // The "movie" element has a type that is not drawn and is skipped, leaving two of three.
    ASSERT_THAT(elements, SizeIs(2));
    const auto& text = dynamic_cast<const TextField&>(*elements[1]);
    EXPECT_EQ(text.text(), "Play");
    EXPECT_EQ(text.format().color, Qt::white);
    EXPECT_EQ(text.position(), QPointF(384, 240));
    // The press on the extra picture goes through to the interstitial and opens the store.
    rig.tap({600, 420});
    EXPECT_THAT(rig.device.device().opened, SizeIs(1));
}

TEST(PicLoader, TriesFiveTimes) {
    PromoRig rig;
    PicLoader loader(rig.client, CacheFolder(rig.client, "pictures"));
    const auto target = std::make_shared<PromoPicture>(rig.stage);
    loader.replaceBmd(*target, {10, 10}, promoBase + "never.png");
    std::vector<int> tries;
    // A frame is noted when a new request went out in it. The waits grow by 60 frames each time,
    // 60, 120, 180 and 240, so 1300 frames would be enough to catch a sixth try about 300 frames
    // after the last.
    for (int frame = 1; frame < 1300; ++frame) {
        rig.frames(1);
        if (!rig.sent("never.png").isEmpty())
            tries.push_back(frame);
    }
    EXPECT_THAT(tries, ElementsAre(1, 61, 181, 361, 601));
}

TEST(PicLoader, PicturesComeBackFromTheDiskWithTheirTransparency) {
    PromoRig first;
    const QString longName(300, 'x');
    first.answers["clear.png"] = first.answers[longName] = plainPng(Qt::transparent);
    startWith(first, {{"pic_frame", QJsonArray{promoBase + "clear.png"}},
                      {"pic_btn_close", QJsonArray{promoBase + longName}}});
    const QDir images(first.platform.files.documents + "/tallyvine/interstitialAds/images");
    // The file name is the address with other signs for the colon, slashes and dots. The picture
    // with the name of 300 letters is not kept, so two files remain.
    EXPECT_THAT(images.entryList(QDir::Files | QDir::Hidden),
                ElementsAre("https@##promo$test#clear$png", "https@##promo$test#red$png"));
    // These are the first bytes of a JPEG, so the opaque picture is stored as one in spite of its
    // ending.
    EXPECT_TRUE(readFile(images.filePath("https@##promo$test#red$png"))->startsWith("\xff\xd8"));

    // The undamaged round has to come first, because the second spoils the data file in the folder
    // that both rounds share.
    for (const bool damaged : {false, true}) {
        if (damaged)
            writeCachedText(first.platform.files.documents + "/norvessa/interstitialAds/data.jst",
                            "{");
        PromoRig next({.dataFolder = first.device.dataFolder()});
        // Without answers the pictures can come just from the disk.
        next.answers.clear();
        next.client.initByEvent();
        bringUp(next);
        EXPECT_EQ(next.events.isEmpty(), damaged);
        // Compares red with blue instead of asking for pure red, because JPEG does not keep
        // colours exactly. The red is seen through the transparent frame, and with damaged data it
        // must be missing.
        EXPECT_EQ(next.pixel(640, 384).red() - next.pixel(640, 384).blue() > 250, !damaged);
    }
}

} // namespace
} // namespace zoo
