/*
 * Runs the consent flow and the policy page against prepared answers from the service. start
 * builds a PrivacyPolicy on the fixture's stage, platform and variables; init runs the flow, show
 * opens the panel, and counted frames let answers arrive and waits run out. A second start within
 * a test acts as a restart that finds the earlier cache. The checks go by requests sent, values
 * recorded, flowsEnded and the panel.
 */
#include "privacy/privacy_policy.h"

#include "platform/cached_text.h"
#include "privacy/policy_page.h"
#include "support/consent_stage.h"

namespace zoo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Drops the callback, so a request neither succeeds nor fails and the wait in frames has to end
// it.
struct SilentHttp : Http {
    Handle send(const HttpRequest&, Callback) override { return {}; }
};

// The 3000 dots lie after the body, so they lift the answer above the size at which a page is
// refused without adding to the text shown.
HttpResponse page(const QByteArray& opening, int lines = 200) {
    return {"<title>Head</title><body>" + opening +
            QByteArray("<p>A line of the policy.</p>").repeated(lines) + "</body>" +
            QByteArray(3000, '.')};
}

class PrivacyPolicyTest : public testing::Test, public ConsentStage {
protected:
    void start(const QString& address = serviceAddress) {
        // The old panel has to leave the stage before emplace destroys its policy and builds the
        // next.
        if (policy)
            policy->hide();
        policy.emplace(stage, platform, variables, address);
        policy->allFormsClosedFun = [this] { ++flowsEnded; };
    }
    TextField& text() {
        policy->show();
        return stage.field("privacyPolicy.txt");
    }
    void drag(double fromY, double toY) {
        press({640, fromY});
        stage.pointer().move({640, toY});
        frames(1);
        stage.pointer().release({640, toY});
    }
    double knob() { return stage.clip("privacyPolicy.btnScroll").y(); }

    QString cache = platform.files.applicationStorage + "/privacyPolicyNorvessa/privacypolicy.ptx";
    ConsentVariables variables{platform.stores};
    std::optional<PrivacyPolicy> policy;
    int flowsEnded = 0;
};

TEST_F(PrivacyPolicyTest, ASilentServiceGetsTheFallbackOnFrame151) {
    platform.http.setFallback(std::make_unique<SilentHttp>());
    start("https://silent.test/");
    policy->init(root);
    frames(150);
    EXPECT_EQ(flowsEnded, 0);
    frames(1);
    EXPECT_EQ(flowsEnded, 1);
    frames(300);
    EXPECT_EQ(flowsEnded, 1);
    EXPECT_THAT(requests("int_"), IsEmpty());
}

TEST_F(PrivacyPolicyTest, AFailedDownloadGetsTheFallbackAtOnceAndIsReported) {
    device.device().deviceFacts.appId = "my app&os=IOS";
    start();
    policy->init(root);
    frames(200);
    EXPECT_EQ(flowsEnded, 1);
    // The space, & and = in the id are escaped, so its "os=IOS" cannot pass for a parameter of its
    // own. The second request reports the fallback's values.
    EXPECT_THAT(requests("consent.php"),
                ElementsAre("consent.php?&application_id=my%20app%26os%3DIOS&os=LNX",
                            "consent.php?int_age=null&int_agree=null&int_callback=0&int_coppa=0&"
                            "int_coppa_eu=0&int_iba=1&int_parental_check=0&str_country=null"));
}

TEST_F(PrivacyPolicyTest, AScriptThatBreaksOffKeepsTheAnswerItRecorded) {
    scriptAnswer = {"onStart:'int_coppa=1; int_agree=1;'"};
    start();
    policy->init(root);
    frames(2);
    EXPECT_EQ(flowsEnded, 1);
    EXPECT_EQ(policy->getGlobalValue("int_coppa"), 1);
}

// A script from the service, and what it leaves recorded once the flow has ended.
struct Outcome {
    const char* script;
    const char* recorded;
};

class BrokenOffScript : public PrivacyPolicyTest, public testing::WithParamInterface<Outcome> {};

TEST_P(BrokenOffScript, OnlyOneThatDidNothingGivesWayToTheFallback) {
    scriptAnswer = {GetParam().script};
    start();
    policy->init(root);
    frames(2);
    if (Clip* button = stage.findClip("ctrlEU.curPopUp.btn_a"))
        tap(*button);
    // Long enough for a popup that leads nowhere to close by itself.
    frames(301);
    EXPECT_EQ(flowsEnded, 1);
    QStringList values;
    for (const auto& [name, value] : variables.dicVal())
        values << name + '=' + value.toText();
    EXPECT_EQ(values.join(' '), GetParam().recorded);
}

// int_callback tells the cases apart: 0 with the fallback's full list, 1 where the script did
// something. A popup that was merely shown, as in the third case, already counts, so the
// fallback's values stay out.
INSTANTIATE_TEST_SUITE_P(
    PrivacyPolicyTest, BrokenOffScript,
    testing::Values(Outcome{"<html><body>It's down</body></html>",
                            "int_age=null int_agree=null int_callback=0 int_coppa=0 "
                            "int_coppa_eu=0 int_iba=1 int_parental_check=0 str_country=null"},
                    Outcome{"onStart:'int_coppa=1; int_age=4;', popup_group:{}",
                            "int_age=4 int_callback=1 int_coppa=1"},
                    Outcome{"popup_group:{ a:{ txt_a:{ text:'Hello' } } }", "int_callback=1"},
                    Outcome{"popup_group:{ a:{ btn_a:{ onPress:'int_coppa_eu=1; goto=b;' } } }",
                            "int_callback=1 int_coppa_eu=1"}));

TEST_F(PrivacyPolicyTest, TheReportIsEncodedAndDueUntilItIsAnswered) {
    scriptAnswer = {"onStart:'str_a&b=str_x&y#z,é; int_from_menu=1; goto=game;'"};
    reportAnswer = HttpResponse::failure("down");
    start();
    policy->init(root);
    // The first report fails and stays due, the second is answered, and the third attempt sends
    // nothing: two requests in all.
    for (int attempt = 0; attempt < 3; ++attempt) {
        frames(1);
        policy->makeCallbackToServer();
        reportAnswer = {};
    }
    // int_from_menu was set but is not reported. The & in name and value becomes %26, and é its
    // two UTF-8 bytes, %C3%A9.
    const QString report = "consent.php?int_callback=1&str_a%26b=x%26y%23z,%C3%A9";
    EXPECT_THAT(requests("int_"), ElementsAre(report, report));
    EXPECT_EQ(platform.stores.open("vynEU").get("level")["int_callback"], 0);
}

TEST_F(PrivacyPolicyTest, WithoutAPageItTriesFiveMoreTimes) {
    start();
    EXPECT_EQ(text().text(), PolicyPanel::TXT_PLEASE_CONNECT);
    // A retry comes 240 frames after the try before it, so five take 1200 frames; the 2000 run
    // below show that no sixth follows.
    frames(239);
    EXPECT_EQ(requests("privacy.mobile.html?application_id=").size(), 1);
    frames(1);
    EXPECT_EQ(requests("privacy").size(), 2);
    frames(2000);
    EXPECT_EQ(requests("privacy").size(), 6);
}

TEST_F(PrivacyPolicyTest, ThePageIsCachedForStartsWithoutANetwork) {
    policyAnswer = page("First");
    start();
    frames(1);
    const QString first = text().text();
    EXPECT_TRUE(first.startsWith("First") && first.endsWith("policy."));

    // 3000 lines of 28 bytes make 84,000, which is shown but not cached, so the start without a
    // network finds the first page again.
    policyAnswer = page("Too long to cache", 3000);
    start();
    frames(1);
    EXPECT_TRUE(text().text().startsWith("Too long"));

    device.setOnline(false);
    start();
    frames(500);
    EXPECT_EQ(text().text(), first);
    EXPECT_EQ(requests("privacy").size(), 3);
}

TEST_F(PrivacyPolicyTest, APageThatIsMostlyMarkupStillComesBackFromTheCache) {
    // Cut to its body, this page is a few dozen characters, so the minimum size for downloads must
    // not be applied to what the cache holds.
    policyAnswer = page("First", 1);
    start();
    frames(1);
    device.setOnline(false);
    start();
    EXPECT_EQ(text().text().simplified(), "First A line of the policy.");
}

TEST_F(PrivacyPolicyTest, ABinaryPageAndAnEnormousScriptAreRefused) {
    policyAnswer = page(QByteArray(1, 0));
    scriptAnswer = {"onStart:'int_agree=1; goto=game;'" + QByteArray(2'000'000, ' ')};
    start();
    policy->init(root);
    frames(2);
    EXPECT_EQ(flowsEnded, 1);
    EXPECT_TRUE(policy->getGlobalValue("int_agree").isNull());
    EXPECT_EQ(text().text(), PolicyPanel::TXT_PLEASE_CONNECT);
}

TEST_F(PrivacyPolicyTest, AShortAnswerShowsTheMessageWhereItCanBeSeen) {
    writeCachedText(cache, page("Cached").text());
    // 2999 bytes are too few for a page. The message is shown in place of the cached text, the
    // cache file is kept, and no retry follows in 500 frames, though one after a failed download
    // comes at 240.
    policyAnswer = {QByteArray(2999, 'x')};
    start();
    frames(500);
    EXPECT_EQ(text().text(), PolicyPanel::TXT_PLEASE_CONNECT);
    EXPECT_TRUE(QRectF(0, 0, 1280, 768).contains(text().stageBounds()));
    EXPECT_TRUE(readCachedText(cache).contains("Cached"));
    EXPECT_EQ(requests("privacy").size(), 1);
}

TEST_F(PrivacyPolicyTest, ThePanelScrollsWithinItsTextAndKeepsPressesToItself) {
    struct Bystander : Owner {
        void onPress() { ADD_FAILURE() << "a press went through the panel"; }
    } game;
    game.listen(stage, Event::POINTER_DOWN, &Bystander::onPress);
    policyAnswer = page("");
    start();
    frames(1);

    const double top = text().y();
    // Pulling down at the top does nothing, and pulling up by 100 moves the text by 100. The huge
    // pull stops with the end of the text at 300 and the knob at 295.
    drag(300, 400);
    EXPECT_EQ(text().y(), top);
    drag(400, 300);
    EXPECT_EQ(text().y(), top - 100);
    drag(700, -50000);
    EXPECT_EQ(text().y() + text().textHeight(), 300);
    EXPECT_EQ(knob(), 295);

    tap(stage.clip("privacyPolicy.btnClose"));
    EXPECT_FALSE(stage.find("privacyPolicy"));
}

TEST_F(PrivacyPolicyTest, APageThatFitsStaysPutAndOpensOnlyWebLinks) {
    policyAnswer =
        page("<a href='market://x'>store</a> <A HREF=\"https://example.org/?a&amp;b\">web</A>", 0);
    start();
    frames(1);
    const double top = text().y();
    drag(400, 300);
    EXPECT_EQ(text().y(), top);
    EXPECT_EQ(knob(), -260);

    // In "store web" character 2 lies in store and 7 in web: the market link is not opened, the
    // https one is, with its escaped ampersand decoded.
    for (const int character : {2, 7})
        tap(text().toStage(text().charBoundaries(character)->center()));
    EXPECT_THAT(device.device().opened, ElementsAre("https://example.org/?a&b"));
}

TEST(PolicyPage, IsThinnedAndCutDownToSafeMarkup) {
    EXPECT_EQ(cleanPolicyPage("x<body>a   b\tc<br /><br />d</body>y"), "<body>a bcd</body>");
    EXPECT_EQ(cleanPolicyPage("x<body>" + QString(1002, ' ')), "<body>  ");
    // Tags lose their attributes and become lower case; script goes with its content, table and td
    // leave theirs behind, and the unfinished tag at the end is cut.
    EXPECT_EQ(simplifyHtml("<P class=x>a<img src=/etc/passwd><!-- <b> --><script>1<2</script>"
                           "<table><td>b</table></p><i"),
              "<p>ab</p>");
}

TEST_F(PrivacyPolicyTest, TheCookieBarShowsUntilItIsAccepted) {
    // Asks again with the given answer and returns the bar, or null if none was put up. The frame
    // lets the answer arrive.
    const auto barAfter = [this](const QByteArray& answer) {
        cookieAnswer = {answer};
        policy->EUzone(root);
        frames(1);
        return stage.findClip("privacyBottomBar");
    };
    start();
    for (const char* answer : {"", "[true]", "{\"ans\": tru", "{\"ans\": false}"})
        EXPECT_FALSE(barAfter(answer)) << answer;

    const QByteArray yes = R"({"ans": true, "text_msg": 5, "learn_more_link": "https://l.test/"})";
    Clip* bar = barAfter(yes);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->stageBounds(), QRectF(0, 618, 1280, 150));
    tap(bar->clip("link"));
    EXPECT_EQ(requests("l.test").size(), 1);
    tap(stage.clip("privacyPolicy.btnClose"));
    tap(bar->clip("btnOk"));
    EXPECT_FALSE(barAfter(yes));
}

} // namespace
} // namespace zoo
