// The whole game, tried as a new user would.
#include "samples/sample_consent_service.h"

#include "engine/text_field.h"
#include "stagehand/player.h"
#include "support/on_disk.h"
#include "support/web_server.h"

#include <gmock/gmock.h>

namespace zoo {
namespace {

constexpr char adultKey[] = "ctrlEU.curPopUp.agebtns20_age.mc.b1";

// One run of the game by one player. Two visits with the same data folder act as two starts on the
// same device. The constructor already lets half a second pass, so whatever the game needs at
// start-up, such as a server, must be ready before a Visit is made.
struct Visit {
    explicit Visit(const GameOptions& options = {}) : game(options) { game.wait(500ms); }

    void tap(std::string_view path) { ASSERT_TRUE(player.tapIfSeen(path)) << path; }
    bool isAsked() const { return player.sees("ctrlEU.cover") != nullptr; }

    // Reads the right result from the task's own variables, then walks the keys b0, b1 and so on,
    // and taps the first one whose label equals the result, or differs from it if rightly is
    // false. If the result were 7 and the labels began 3, 7, a wrong answer would tap b0 and a
    // right one b1. The loop has no other end, so a fitting key must exist.
    void answerSum(bool rightly, const std::string& name = "prtask_sum") {
        Clip& task = game.clip("ctrlEU.curPopUp." + name);
        const QString result = getNestedObj(task, u"result").toText();
        int key = 0;
        while ((task.clip("mc").clip("b", key).field("txt").text() == result) != rightly)
            ++key;
        player.tap(task.clip("mc").clip("b", key));
    }

    // Whether the player counts as a child, may get interest-based ads, and the ads' rating.
    std::tuple<bool, bool, QString> treatment() {
        // An answer gets 200 ms to take effect, after which start-up is expected to be complete
        // and the flags settled.
        game.wait(200ms);
        const BootUp& boot = game.scene().bootUp;
        EXPECT_TRUE(boot.isInit());
        return {boot.isChild(), boot.isIBA(), boot.getContentRating()};
    }

    // Must stay above player, which is built from it.
    HeadlessGame game;
    Player player{game};
};

const std::tuple<bool, bool, QString> asAChild{true, false, "G"};

TEST(SampleConsent, AChildIsAskedOnceAndTheGearAsksAgain) {
    // Both visits share this folder, so the second finds what the first one stored. The inner
    // block ends the first game before the second opens the same data.
    const QTemporaryDir data;
    const GameOptions options{.dataFolder = data.path(), .device = DeviceKind::android};
    {
        Visit first(options);
        // A minute without any tap must leave the question standing, because it can still be
        // answered.
        first.game.wait(1min);
        EXPECT_TRUE(first.isAsked());
        first.player.finishScreen();
        EXPECT_EQ(first.treatment(), asAChild);
    }
    Visit second(options);
    EXPECT_FALSE(second.isAsked());
    second.player.finishScreen();
    second.game.wait(2s);
    EXPECT_EQ(second.treatment(), asAChild);

    second.tap("sampleReviewSheet.close"); // a second run asks for a rating
    second.game.wait(100ms);
    second.tap("btnConfig");
    second.tap("menu.btnPrv");
    EXPECT_TRUE(second.game.stage().field("privacyPolicy.txt").text().contains("sample policy"));
    second.tap("privacyPolicy.btnClose");
    // The stored answer kept the popup away at this start, but this button brings it back, and the
    // new answer replaces the child's treatment with a grown-up's.
    second.tap("menu.btnCns");
    second.tap(adultKey);
    second.answerSum(true);
    second.tap("ctrlEU.curPopUp.btn_accept");
    EXPECT_FALSE(second.isAsked());
    EXPECT_EQ(second.treatment(), std::tuple(false, true, "PG"));
}

TEST(SampleConsent, AGrownUpMayReadThePolicyAndDecline) {
    Visit visit({.device = DeviceKind::android});
    visit.tap(adultKey);
    // One wrong answer leaves the sum open for another try. Two in a row settle the player as a
    // child, as the next test shows.
    visit.answerSum(false);
    visit.answerSum(true);
    visit.tap("ctrlEU.curPopUp.txt_policy.btn");
    // Closing the policy leads back to the same popup, so the choice can still be made.
    visit.tap("privacyPolicy.btnClose");
    visit.tap("ctrlEU.curPopUp.btn_decline");
    // Compared with accepting, only the middle value changes: the player is still a grown-up with
    // a PG rating, but gets no interest-based ads.
    EXPECT_EQ(visit.treatment(), std::tuple(false, false, "PG"));
    EXPECT_FALSE(visit.game.scene().bootUp.advertConsent().storageSupported());
}

TEST(SampleConsent, WhoeverCannotDoTheSumGoesOnAsAChild) {
    Visit visit({.device = DeviceKind::android});
    visit.tap(adultKey);
    visit.answerSum(false);
    visit.answerSum(false);
    EXPECT_EQ(visit.treatment(), asAChild);
}

TEST(SampleConsent, WorksBehindARealServer) {
    WebServer server(
        [](const WebServer::Request& request) {
            // The sample's own answering function serves the requests, so its script is the one
            // under test while the transport is a real TLS connection. An answer that is not ok
            // becomes a 404.
            const auto answer =
                answerAsConsentService({buildSettings().assetsFolder()}, request.target);
            return WebServer::Answer{answer.ok() ? 200 : 404, answer.body};
        },
        WebServer::Security::tls);
    // Has to happen before the visit, whose constructor already runs the game against this server.
    server.trustCertificate();
    Visit visit({.services = server.address()});
    visit.player.finishScreen();
    EXPECT_EQ(visit.treatment(), asAChild);
    // The choice must also have reached the service, with the age and the agreement leading the
    // query.
    EXPECT_THAT(server.requests,
                testing::Contains(testing::Truly([](const WebServer::Request& request) {
                    return request.target.startsWith("/consent.php?int_age=5&int_agree=1&");
                })));
}

// Each entry is a failure, a text that is no proper script, or a script with no usable way on.
// Whatever comes, the game must be at its title after about 20 seconds, with the popup gone and no
// error logged. Every entry gets a game of its own, so none profits from an earlier one.
TEST(BadConsentService, NeverKeepsThePlayerFromTheTitle) {
    // Wraps the elements in a group whose one popup is called a. So goto=b in an entry below names
    // a popup that does not exist, and goto=a opens the same popup over again.
    const auto popup = [](const QByteArray& elements) {
        return HttpResponse{"popup_group:{ a:{ " + elements + " } }"};
    };
    const std::map<std::string, HttpResponse> answers{
        {"down", HttpResponse::failure("down")},
        {"nothing", {}},
        {"error page", {"<html><body>It's down: we're {very} sorry</body></html>"}},
        {"no popups", {"popup_group:{}"}},
        {"cut short", {"popup_group:{ a:{ btn_a:{ onPress:'goto=ga"}},
        {"no way out", popup("txt_a:{ text:'Hello' }")},
        {"missing popup", popup("ctrl_a:{ onEf:'goto=b;' }")},
        {"endless popups", popup("ctrl_a:{ onStart:'goto=a; goto=a;', onStart:'goto=a;' }")},
        {"many elements", popup(QByteArray("agebtns20_a:{} ").repeated(100'000))},
        {"many quotes", {"name" + QByteArray(1'000'000, ':') + QByteArray(1'000'000, '\'')}},
        {"nested markup", {QByteArray("<table><tr><td><ul><li><b>x ").repeated(100'000)}},
        {"absurd sizes", popup("pic_a:{ defPic:'BmpBgDark', scale:'1e9', rotation:'1e300' }, "
                               "txt_a:{ textSize:'2147483647', width:'-1', text:'a' }, "
                               "btn_a:{ adt:'2147483647', textSize:'9', width:'x' }, "
                               "scroll_a:{ ageAdult:'-2147483648' }")},
    };
    for (const auto& [name, answer] : answers) {
        SCOPED_TRACE(name);
        HeadlessGame game;
        game.device().platform().http.route(buildSettings().consentUrl,
                                            [&](const HttpRequest&) { return answer; });
        game.wait(100ms);
        // The picture itself is dropped. The call is here so that drawing, too, has to cope with
        // the entry while its popup may still be up.
        game.picture();
        game.wait(20s);
        EXPECT_EQ(game.label(), "start");
        EXPECT_FALSE(game.scene().find("ctrlEU.cover"));
        EXPECT_THAT(game.errors, testing::IsEmpty());
    }
}

// A service whose script is `script`, and which answers nothing else.
WebServer::Handler consentScript(const QByteArray& script) {
    // The script is captured by value because the handler outlives this call.
    return [script](const WebServer::Request& request) {
        // The request for the script has no parameter before the first ampersand, so it starts
        // with "/consent.php?&". A report such as "/consent.php?int_age=4&" does not match and
        // gets an empty 404.
        const bool asked = request.target.startsWith("/consent.php?&");
        return WebServer::Answer{asked ? 200 : 404, asked ? script : QByteArray()};
    };
}

// The first popup stores the age and leads to a second one that holds only a text. The game must
// leave that popup by itself and keep the age, but must not take the silence for an agreement.
TEST(BadConsentService, ADeadEndKeepsWhatTheChildAnswered) {
    WebServer server(
        consentScript("onStart:' str_country=str_US; ', popup_group:{ popup_a:{ agebtns20_age:{ "
                      "onPress:'int_age=agebtns20_age.userAge; int_coppa=1; goto=popup_b;' } }, "
                      "popup_b:{ txt_a:{ text:'Thank you' } } }"));
    Visit visit({.services = server.address()});
    visit.tap("ctrlEU.curPopUp.agebtns20_age.mc.b15"); // "4"
    visit.game.wait(20s);
    EXPECT_EQ(visit.game.label(), "start");
    const QJsonObject stored = onDisk(visit.game, "vynEU")["level"].toObject();
    EXPECT_EQ(stored["int_age"], 4);
    EXPECT_EQ(stored["int_coppa"], 1);
    // The script says str_US, and the value is stored without that prefix.
    EXPECT_EQ(stored["str_country"], QJsonValue("US"));
    EXPECT_FALSE(stored["int_agree"].isDouble()) << "the next start asks again";
    EXPECT_TRUE(visit.game.scene().bootUp.isCoppa());
    EXPECT_FALSE(visit.game.scene().bootUp.isIBA());
    // The report is sent although the player never finished, and although this server answers it
    // with a 404.
    EXPECT_THAT(server.requests, testing::Contains(testing::Truly([](const auto& request) {
                    return request.target.startsWith("/consent.php?int_age=4&") &&
                           request.target.contains("&int_coppa=1&");
                })));
    EXPECT_THAT(visit.game.errors, testing::IsEmpty());
}

// Both popups own a button that would agree and go on, but no tap can land on it: one lies far off
// the stage, the other under a picture scaled to five times its size. They must be treated like
// popups without any button.
TEST(BadConsentService, AWayOnThatNoTapCanReachIsNone) {
    // Ends with the brace that closes btn_b, so each entry below opens the element and adds only
    // its position.
    const QByteArray button = "text:'OK', onPress:'int_agree=1; goto=game;' }";
    const std::map<std::string, QByteArray> ways{
        {"off the stage", "btn_b:{ x:'5000', y:'5000', " + button},
        {"covered", "btn_b:{ x:'-100', y:'0', " + button +
                        ", pic_c:{ defPic:'BmpBgHoney', x:'-800', y:'-600', scaleX:'5', "
                        "scaleY:'5' }"},
    };
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        WebServer server(consentScript("onStart:'btnMainConsent=1;', popup_group:{ popup_a:{ "
                                       "txt_t:{ text:'Tap the button' }, " +
                                       way + " } }"));
        Visit visit({.services = server.address()});
        visit.game.wait(20s);
        EXPECT_EQ(visit.game.label(), "start");
        EXPECT_FALSE(visit.isAsked());
        EXPECT_THAT(visit.game.errors, testing::IsEmpty());
    }
}

// Each of these scripts goes on by a command that watches the answer, or by a button that the
// answer shows. A grown-up may take as long as it takes.
TEST(BadConsentService, APopupWaitsWhileATapCanStillAnswerIt) {
    // The answer plays the grown-up's part on the open popup, and recorded is the key and number
    // that it must leave in the store beside int_agree.
    struct Case {
        std::string name;
        QByteArray popup;
        std::function<void(Visit&)> answer;
        std::pair<const char*, int> recorded;
    };
    const Case cases[] = {
        {"age pad and a ctrl",
         "txt_t:{ text:'How old are you?', y:'-250' }, agebtns20_age:{ }, ctrl_go:{ "
         "onEf:'if(agebtns20_age.userAge>0)[int_age=agebtns20_age.userAge; int_coppa=1; "
         "int_agree=1; goto=game;]' }",
         [](Visit& visit) {
             ASSERT_TRUE(visit.player.sees("ctrlEU.curPopUp.agebtns20_age"));
             visit.tap("ctrlEU.curPopUp.agebtns20_age.mc.b15"); // "4"
         },
         {"int_age", 4}},
        {"parents' question and a ctrl",
         "txt_t:{ text:'Grown-ups only', y:'-300' }, prtask_q:{ }, ctrl_c:{ "
         "onEf:'if(prtask_q.state==1)[int_parental_check=1; int_agree=1; goto=game;]' }",
         [](Visit& visit) {
             ASSERT_TRUE(visit.player.sees("ctrlEU.curPopUp.prtask_q"));
             visit.answerSum(true, "prtask_q");
         },
         {"int_parental_check", 1}},
        {"parents' question and the OK that it shows",
         "prtask_q:{ onPress:'if(prtask_q.state==1)[btn_ok.visible=true;]' }, btn_ok:{ y:'320', "
         "text:'OK', onStart:'btn_ok.visible=false;', onPress:'int_parental_check=1; "
         "int_agree=1; goto=game;' }",
         [](Visit& visit) {
             ASSERT_TRUE(visit.player.sees("ctrlEU.curPopUp.prtask_q"));
             // The button hides itself at its start, and only a solved sum shows it.
             EXPECT_FALSE(visit.player.sees("ctrlEU.curPopUp.btn_ok"));
             visit.answerSum(true, "prtask_q");
             // Waits again with the sum solved but the button not yet pressed, so the popup has to
             // hold out in its half-answered state too.
             visit.game.wait(20s);
             visit.tap("ctrlEU.curPopUp.btn_ok");
         },
         {"int_parental_check", 1}},
    };
    for (const auto& [name, popup, answer, recorded] : cases) {
        SCOPED_TRACE(name);
        WebServer server(consentScript("onStart:' str_country=str_US; ', popup_group:{ popup_a:{ " +
                                       popup + " } }"));
        Visit visit({.services = server.address()});
        // In the tests above, popups without a way on are gone after this same time. This one must
        // still be up.
        visit.game.wait(20s);
        ASSERT_TRUE(visit.isAsked());
        answer(visit);
        visit.game.wait(10s);
        EXPECT_EQ(visit.game.label(), "start");
        const QJsonObject stored = onDisk(visit.game, "vynEU")["level"].toObject();
        EXPECT_EQ(stored["int_agree"], 1);
        EXPECT_EQ(stored[recorded.first], recorded.second);
        EXPECT_THAT(visit.game.errors, testing::IsEmpty());
    }
}

// Neither popup can ever set int_agree. In the first, the ctrl waits for a click on a button that
// is out of reach. In the second, a button can be pressed but leads only to the policy, which must
// not count as a way on.
TEST(BadConsentService, APopupThatNoTapCanAnswerEnds) {
    const std::map<std::string, QByteArray> popups{
        {"a ctrl watches a button off the stage",
         "txt_t:{ text:'Tap OK' }, btn_b:{ x:'5000', y:'5000', text:'OK' }, ctrl_c:{ "
         "onEf:'if(btn_b.clicked>0)[int_agree=1; goto=game;]' }"},
        {"only the policy can be pressed",
         "txt_t:{ text:'Please read our policy' }, btn_p:{ y:'200', text:'Policy', "
         "onPress:'goto=privacy;' }, btn_b:{ x:'5000', y:'5000', text:'Accept', "
         "onPress:'int_agree=1; goto=game;' }"},
    };
    for (const auto& [name, popup] : popups) {
        SCOPED_TRACE(name);
        WebServer server(consentScript("onStart:'btnMainConsent=1;', popup_group:{ popup_a:{ " +
                                       popup + " } }"));
        Visit visit({.services = server.address()});
        // The visit has used up 500 ms already, so this ends exactly one minute after the start.
        visit.game.wait(1min - 500ms);
        EXPECT_EQ(visit.game.label(), "start");
        EXPECT_FALSE(visit.isAsked());
        EXPECT_FALSE(onDisk(visit.game, "vynEU")["level"].toObject()["int_agree"].isDouble());
        EXPECT_THAT(visit.game.errors, testing::IsEmpty());
    }
}

} // namespace
} // namespace zoo
