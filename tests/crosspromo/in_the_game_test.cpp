// The client as a player meets it, with the sample service.
#include "crosspromo/promo_rig.h"

#include "samples/sample_consent_service.h"
#include "samples/sample_promotion_service.h"
#include "stagehand/player.h"
#include "support/web_server.h"

namespace zoo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Gives the device a stored consent, outside the EU.
std::function<void(SimulatedPlatform&)> consentOf(bool child) {
    // The flag is captured by value because the function runs later, when HeadlessGame prepares
    // its device. A child and an adult differ in the three opposite settings below, and the stored
    // int_agree with the kept script stands for consent given in an earlier run.
    return [child](SimulatedPlatform& device) {
        ConsentVariables variables(device.platform().stores);
        variables.setVal("int_agree", 1);
        variables.setVal("str_country", QString("US"));
        variables.setVal("int_coppa", child ? 1 : 0);
        variables.setVal("int_parental_check", child ? 0 : 1);
        variables.setVal("int_iba", child ? 0 : 1);
        variables.save();
        variables.keepScript("onStart:'goto=game;'");
    };
}

bool musicPlays(HeadlessGame& game) { return game.device().audio().playing.contains("bgSnd"); }

TEST(Promotion, TheListOpensCoastsLeadsToTheStoreAndClosesOnBack) {
    HeadlessGame game({.at = "start", .touch = true});
    Player player(game);
    player.tap(game.clip("moregames1"));
    const Clip& list = game.stage().clip("moreGames.cont");
    // Drags up by 40 every 34 ms, from 600 to 400 in five moves, and lets go without a pause so
    // that the list still has speed. It then has to travel more than 100 further by itself, and
    // the drag must not count as a press on a game.
    for (game.down({600, 600}); game.stage().pointer().position().y() > 400; game.wait(34ms))
        game.move(game.stage().pointer().position() - QPointF(0, 40));
    game.up({600, 400});
    const double letGoAt = list.y();
    game.wait(2s);
    EXPECT_LT(list.y(), letGoAt - 100);
    EXPECT_THAT(game.device().device().opened, IsEmpty());

    player.tap({600, 350});
    EXPECT_THAT(game.device().device().opened, testing::SizeIs(1));
    EXPECT_FALSE(musicPlays(game));
    // Going inactive and active again plays the part of leaving for the store and coming back,
    // which is when the music must return.
    game.stage().setActive(false);
    game.stage().setActive(true);
    EXPECT_TRUE(musicPlays(game));

    // The first back press closes the list and must not open the leave panel as well. The second
    // one opens it, with its banner.
    game.stage().keyDown(Key::back);
    EXPECT_FALSE(player.sees("moreGames"));
    EXPECT_FALSE(player.sees("leaveui"));
    game.stage().keyDown(Key::back);
    game.wait(200ms);
    EXPECT_TRUE(player.sees("leaveui.banner.carousel.icoCont.tile2_101"));
    EXPECT_THAT(game.errors, IsEmpty());
}

TEST(Promotion, TheResumePanelsBannerLeavesTheMusicOff) {
    HeadlessGame game({.at = "start"});
    // Leaving and returning brings up the panel whose banner is pressed next. The second round is
    // the trip to the store, after which the music must stay off, unlike after the list of games.
    game.stage().setActive(false);
    game.stage().setActive(true);
    game.wait(200ms);
    Player(game).tap(game.stage().clip("leaveui.banner.carousel.icoCont.tile2_101"));
    game.stage().setActive(false);
    game.stage().setActive(true);
    EXPECT_THAT(game.device().device().opened, ElementsAre("https://example.org/sample-games/101"));
    EXPECT_FALSE(musicPlays(game));
    EXPECT_FALSE(game.scene().TallyVineOutClick);
}

TEST(Promotion, AfterARestartWithTheServiceDownItComesFromTheCaches) {
    const QTemporaryDir data;
    // This game is a temporary, gone at the end of the statement, so its caches are complete in
    // the shared folder before the next game opens it. The 5 s give it time to fetch the pictures.
    HeadlessGame({.at = "start", .dataFolder = data.path(), .prepare = consentOf(false)}).wait(5s);

    HeadlessGame game({.at = "cong", .dataFolder = data.path(), .services = "none"});
    game.wait(2s);
    // With no service to ask, a creative of this width must have come from the caches.
    EXPECT_GT(game.stage().clip("interstitial.creative").width(), 900);
    Player player(game);
    player.finishScreen();
    player.tap(game.clip("moregames1"));
    EXPECT_EQ(game.stage().field("moreGames.cont.entry0.txtTitle").text(), "Tiger Tag (sample)");
    EXPECT_FALSE(player.sees("moreGames.cont.entry0.loadingCircle"));
}

TEST(Promotion, OverARealServerAnIdentifierArrivesOnlyForAnAdult) {
    for (const bool child : {false, true}) {
        SimulatedPlatform servers;
        Stage easel(gameLibrary());
        // The service needs the server's address and the server's handler needs the service, so
        // the service starts empty and is filled once the server exists. It has to be filled
        // before the game is made, because the handler uses it without checking.
        std::optional<SamplePromotionService> service;
        WebServer server([&](const WebServer::Request& request) {
            const QString address = "http://server" + request.target;
            // The consent service is asked first and the promotion service just for addresses the
            // first cannot answer. What neither knows becomes a 404.
            HttpResponse response = answerAsConsentService(servers.platform().files, address);
            if (!response.ok())
                response = service->answer(address);
            return WebServer::Answer{response.ok() ? 200 : 404, response.body};
        });
        service.emplace(easel, servers.platform().files, server.address());

        HeadlessGame game({.at = "cong",
                           .device = DeviceKind::android,
                           .services = server.address(),
                           .prepare = consentOf(child)});
        game.wait(2s);
        Player player(game);
        // A press in the middle of the screen clicks the interstitial; the back key then opens the
        // panel with the banner, whose tile is pressed too. Together they cause the impressions
        // and clicks expected below.
        player.tap({640, 384});
        game.stage().keyDown(Key::back);
        game.wait(200ms);
        player.tap(game.stage().clip("leaveui.banner.carousel.icoCont.tile2_101"));
        game.wait(200ms);

        QStringList routes;
        QByteArray everything;
        for (const WebServer::Request& request : server.requests) {
            // Pictures and consent requests are left out, so the list holds just the promotion
            // routes.
            if (!request.target.startsWith("/index.php?r="))
                continue;
            // Cuts the route out of the query: "/index.php?r=campaign/view&x=1" gives
            // "campaign/view&x=1" after the first equals sign and "campaign/view" before the
            // ampersand.
            routes << request.method + ' ' +
                          QString(request.target).section('=', 1).section('&', 0, 0);
            everything += request.target + request.body;
        }
        EXPECT_THAT(routes, testing::UnorderedElementsAre(
                                "GET getAuth/index", "GET sendData/interstitialImpression",
                                "GET sendData/interstitialClick", "GET sendData/impression",
                                "GET campaign/view", "POST sendData/click"));
        // The simulated identifier contains this word, so the count tells how often it was sent:
        // five times in six requests for an adult, and not once for a child, in neither targets
        // nor bodies.
        EXPECT_EQ(everything.count("simulated"), child ? 0 : 5);
        EXPECT_THAT(game.errors, IsEmpty());
    }
}

TEST(Promotion, PicturesAreFetchedOnlyFromTheServicesFolder) {
    QJsonObject game = promoGame(1);
    // Names that climb out of the folder must have their slashes encoded, so that each stays a
    // single name below /images/uploads/. The bare ".." must not be requested at all, which is why
    // three names lead to two requests.
    game["icon"] = "../../../../etc/passwd";
    const QJsonObject auth = authentication(
        {{"banners", listOf({game})}, {"image_h", "../../../../etc/hosts"}, {"image_v", ".."}});
    WebServer server([&](const WebServer::Request& request) {
        const bool authenticating = request.target.startsWith("/index.php?r=getAuth/index");
        return WebServer::Answer{authenticating ? 200 : 404,
                                 authenticating ? QJsonDocument(auth).toJson() : QByteArray()};
    });
    HeadlessGame({.at = "start", .services = server.address(), .prepare = consentOf(false)})
        .wait(5s);

    QStringList pictures;
    for (const WebServer::Request& request : server.requests)
        if (request.target.startsWith("/images/") || request.target.contains("/etc"))
            pictures << request.target;
    EXPECT_THAT(pictures,
                testing::UnorderedElementsAre("/images/uploads/..%2F..%2F..%2F..%2Fetc%2Fpasswd",
                                              "/images/uploads/..%2F..%2F..%2F..%2Fetc%2Fhosts"));
}

} // namespace
} // namespace zoo
