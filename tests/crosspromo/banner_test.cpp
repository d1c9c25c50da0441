/*
 * Checks the campaign banner as a carousel and, with banner_version 1, as a row or column of
 * tiles. PromoRig stands in for the service: a test sets its answers, starts the client, shows a
 * banner and moves the stage's clock on, then reads the clips, the requests sent and the events.
 * The clock matters throughout, since banners are looked for only after time has been advanced.
 */
#include "crosspromo/promo_rig.h"

namespace zoo {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

const BannerRequest wide{BannerType::horizontal, {100, 50, 780, 300}, {20, 20, 740, 240}, 200};
const BannerRequest tall{BannerType::vertical, {100, 0, 300, 760}, {5, 20, 290, 700}, 0};

void showBanner(PromoRig& rig, const BannerRequest& request = wide) {
    rig.client.show(rig.stage, request);
    rig.stage.advance(100ms);
}

QString titleOf(PromoRig& rig) { return rig.stage.field("banner.carousel.txt").text(); }

TEST(CampaignBanner, EachRequestShowsTheCampaignFetchedBeforeIt) {
    PromoRig rig;
    rig.start();
    // The answer for game 8 is in place before the first show, yet that show still has game 1 from
    // the start. Its own request brings game 8 for the second show, whose empty answer in turn
    // leaves the third without a banner.
    rig.answer("campaign/view", listOf({promoGame(8)}));
    showBanner(rig);
    EXPECT_EQ(titleOf(rig), "GAME 1");

    rig.stage.advance(1s);
    rig.answers["campaign/view"] = "{}";
    rig.client.show(rig.stage, wide);
    // The old banner goes at once, before the clock moves.
    EXPECT_EQ(rig.stage.find("banner"), nullptr);
    rig.stage.advance(1s);
    EXPECT_EQ(titleOf(rig), "GAME 8");

    showBanner(rig);
    EXPECT_EQ(rig.stage.find("banner"), nullptr);
    EXPECT_THAT(rig.sent("campaign/view"), SizeIs(3));
}

TEST(CampaignBanner, TheCarouselTurnsByItselfOrByHandAndReportsEachGameOnce) {
    PromoRig rig;
    rig.start();
    showBanner(rig);
    rig.stage.advance(4s);
    // Time spent inactive does not count. The 100 ms of showBanner, 4 s and 1.1 s make 5.2 s of
    // active time, after which the carousel has turned once, in spite of the 20 s between.
    rig.stage.setActive(false);
    rig.stage.advance(20s);
    rig.stage.setActive(true);
    EXPECT_EQ(titleOf(rig), "GAME 1");
    rig.stage.advance(1100ms);
    EXPECT_EQ(titleOf(rig), "GAME 2");

    // Two steps left from game 2 pass game 1 and wrap round to game 3. After a turn by hand the
    // carousel rests longer: it is still there 9.5 s later and moves on within the next second.
    rig.tap("banner.carousel.btnLeft");
    rig.tap("banner.carousel.btnLeft");
    rig.stage.advance(9500ms);
    EXPECT_EQ(titleOf(rig), "GAME 3");
    rig.stage.advance(1s);
    EXPECT_EQ(titleOf(rig), "GAME 1");
    const QString report = "id_campaign=7&master_id=42&device_id=tracked&game_id=";
    // Game 1 has been on view three times by now but is reported once.
    EXPECT_THAT(rig.sent("sendData/impression"),
                ElementsAre(report + '1', report + '2', report + '3'));

    rig.tap("banner.carousel.btnRight");
    rig.tap("banner.carousel.icoCont");
    EXPECT_THAT(rig.events, ElementsAre("bannerClicked"));
    EXPECT_THAT(rig.sent("sendData/click"),
                ElementsAre("POST id_game=2&device_id=tracked&creative_id=7&master_id=42"));
    EXPECT_THAT(rig.device.device().opened, ElementsAre("https://store.test/2"));
}

TEST(CampaignBanner, TheCarouselIsScaledAndAligned) {
    const struct {
        BannerRequest request;
        int align;
        QPointF position;
        // A wide banner is aligned along x, 223.25 to either side of the middle of its inner area,
        // 20 + 740 / 2 = 390. A tall one keeps x at 5 + 290 / 2 = 150 and moves along y.
        double scale;
    } cases[] = {{wide, -1, {166.75, 0}, 1.15}, {wide, 0, {390, 0}, 1.15},
                 {wide, 1, {613.25, 0}, 1.15},  {tall, -1, {150, 0}, 1},
                 {tall, 0, {150, 260}, 1},      {tall, 1, {150, 520}, 1}};
    for (const auto& [request, align, position, scale] : cases) {
        PromoRig rig;
        rig.start(authentication({{"banner_align", align}}));
        rig.reauthenticate(authentication({{"banner_align", 0}})); // 0 changes nothing
        showBanner(rig, request);
        EXPECT_EQ(rig.stage.clip("banner.carousel").position(), position) << align;
        EXPECT_DOUBLE_EQ(rig.stage.clip("banner.carousel").scaleY(), scale);
    }
}

TEST(CampaignBanner, VersionOneSpacesUpToThreeTilesOverItsBackground) {
    const struct {
        BannerRequest request;
        int games;
        QRectF second;
        // Wide: the inner area starts at 120, and 740 less three tiles of 200 leaves four gaps of
        // 35, so the second tile is at 120 + 35 + 200 + 35 = 390. Tall: two games are still spaced
        // for three, with tiles of 231.667 and gaps of 1.25 in a height of 700, which puts the
        // second at 254.167. Four games give three tiles, but the report names all four.
        const char* reported;
    } cases[] = {{wide, 4, {390, 90, 200, 200}, "7_1,7_2,7_3,7_4"},
                 {tall, 2, {134.167, 254.167, 231.667, 231.667}, "7_1,7_2"}};
    for (const auto& [request, games, second, reported] : cases) {
        PromoRig rig;
        rig.answers["images/uploads/back"] = plainPng(Qt::blue);
        const char* background = request.type == BannerType::vertical ? "image_v" : "image_h";
        rig.start(authentication(
            {{"banner_version", 1}, {"banners", promoGames(games)}, {background, "back"}}));
        showBanner(rig, request);
        EXPECT_EQ(rig.stage.clip("banner.tile7_2").stageBounds().toRect(), second.toRect());
        EXPECT_EQ(rig.stage.clip("banner").numChildren(), 1 + std::min(games, 3));
        // This point is inside the outer rectangle and left of the inner one, so it shows the
        // background and no tile.
        EXPECT_EQ(rig.pixel(102, 60), Qt::blue);
        EXPECT_THAT(
            rig.sent("sendData/impression"),
            ElementsAre(QString("id_campaigns=%1&master_id=42&device_id=tracked").arg(reported)));
    }
}

TEST(CampaignBanner, ASlotAsksForItsOwnSizeAndGivesTheBannerUpWhenItLeaves) {
    PromoRig rig;
    rig.start(authentication({{"banner_version", 1}}));
    const auto slot = rig.stage.make("Tallyvine");
    slot->setWidth(600);
    slot->setHeight(230);
    // Putting the slot on the stage is enough to get a banner; the test never calls show.
    rig.stage.addChild(slot);
    rig.stage.advance(100ms);
    EXPECT_EQ(slot->clip("banner.tile7_1").stageBounds().toRect(),
              QRectF(18.75, 23.5, 185, 185).toRect());
    slot->removeFromParent();
    EXPECT_EQ(slot->find("banner"), nullptr);
}

} // namespace
} // namespace zoo
