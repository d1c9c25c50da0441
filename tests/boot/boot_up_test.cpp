/*
 * Drives the boot layer from its first frame to the end of its consent flow on simulated devices.
 * Start feeds it a script and turns each hook call into a word in steps, so a test can compare the
 * order of a whole start as one string. Other tests change the identifier, the stored answers or
 * the advertising form before running frames, then look at what the consent allows. The last test
 * places the settings gear on a screen and checks where it and its menu land.
 */
#include "boot/boot_up.h"

#include "support/consent_stage.h"
#include "support/fake_consent_form.h"

namespace zoo {
namespace {

// One start of the boot layer, with a script that runs these commands and ends the flow.
struct Start : ConsentStage {
    Start(DeviceKind kind, const QByteArray& commands) : ConsentStage({.device = kind}) {
        // The case's own commands come after int_iba=1 so that they can override it, as int_iba=0
        // does, and goto=game comes last because it ends the flow.
        scriptAnswer = {"onStart:'btnMainConsent=1; int_iba=1; " + commands + " goto=game;'"};
        boot.hooks = {
            .setPreloaderActive = [this](bool active) { steps << (active ? "hold" : "release"); },
            .showPreloaderBar = [this](bool shown) { steps << (shown ? "bar" : "noBar"); },
            .initAppGroup = [this] { steps << "appGroup"; },
            .scanInstalledGames = [this](auto& ids, auto& keys) { steps << "scan:" + ids + keys; },
            .loadStorageRights = [this] { steps << "rights"; },
            .watchNetwork = [this] { steps << "network"; }};
        // Listening starts before init, so that an event sent during init would be recorded too.
        listen(boot, BootUp::CONSENT_ACQUIRE, &Start::onAcquired);
        boot.init(root);
    }
    // The word tells whether isInit was already true when the event came. The tests expect
    // "acquired", so listeners have to hear of the consent before isInit turns true.
    void onAcquired() { steps << (boot.isInit() ? "acquiredLate" : "acquired"); }
    // Empties steps as it reads them, so a later call gives just what happened since this one.
    QString takeSteps() { return std::exchange(steps, {}).join(' '); }

    Clip& placeGear(Clip& screen, QPointF position) {
        const auto holder = stage.make("privacyTxtMc_22");
        holder->setPosition(position);
        return screen.addChild(holder);
    }

    // Declared before boot and therefore destroyed after it, because the hooks held by boot write
    // to steps.
    QStringList steps;
    BootUp boot{stage, platform, serviceAddress};
};

TEST(BootUp, LeadsTheChainOnEachDevice) {
    struct Case {
        DeviceKind device;
        QByteArray commands;
        bool iba;
        std::optional<QString> trackingId;
        int prompts = 0;
    };
    using enum DeviceKind;
    const QString deviceId = "simulated-device-id";
    // Whether ads may be interest based and whether there is an identifier are separate results.
    // Plain iOS has the device id but no such ads and no prompt, while int_skip_fundingchoice=1
    // brings one prompt and allows them. With int_coppa=1 the identifier is withheld, even in the
    // last case, where int_ask_idfa=1 makes the prompt appear.
    const Case cases[] = {
        {linux, "", false, {}},
        {mac, "", false, {}},
        {android, "", true, "simulated-advertising-id"},
        {android, "int_iba=0; int_coppa_wr=1;", false, {}},
        {ios, "", false, deviceId},
        {ios, "int_skip_fundingchoice=1;", true, deviceId, 1},
        {ios, "int_skip_fundingchoice_idfa_form=1; int_coppa=1;", false, {}},
        {ios, "int_skip_fundingchoice_idfa_form=1; int_coppa=1; int_ask_idfa=1;", true, {}, 1},
    };
    for (const auto& [kind, commands, iba, trackingId, prompts] : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(kind) << ' ' << commands.data());
        Start start(kind, commands + " str_app_ids=str_a,b; str_keys=str_1,2;");
        start.frames(10);
        // The scan hook joins ids and keys without a gap, so str_a,b and str_1,2 give
        // "scan:a,b1,2". On iOS no scan is expected, and the placeholder becomes empty.
        EXPECT_EQ(start.takeSteps(), QString("appGroup noBar bar %1network acquired release")
                                         .arg(kind == ios ? "" : "scan:a,b1,2 "));
        EXPECT_TRUE(start.boot.isInit());
        EXPECT_EQ(start.boot.isIBA(), iba);
        EXPECT_EQ(start.boot.advertConsent().getTrackingId(), trackingId);
        EXPECT_EQ(start.device.advertisingId().prompts, prompts);
        EXPECT_EQ(start.requests("int_callback=1").size(), 1);
    }
}

TEST(BootUp, AnyTroubleWithTheIdentifierMeansNoInterestBasedAds) {
    using Id = SimulatedAdvertisingId;
    // The script is the one that allows interest-based ads on iOS in the test above, so a false
    // isIBA here comes from the one change each function makes. The change is made before the
    // first frame runs.
    for (void (*trouble)(Id&) : std::initializer_list<void (*)(Id&)>{
             [](Id& id) { id.usersAnswer = TrackingStatus::denied; },
             [](Id& id) { id.usersAnswer = TrackingStatus::notDetermined; },
             [](Id& id) { id.current = static_cast<TrackingStatus>(9); },
             [](Id& id) { id.limitAdTracking = true; },
             [](Id& id) { id.answersIdRequests = false; }}) {
        Start start(DeviceKind::ios, "int_skip_fundingchoice=1;");
        trouble(start.device.advertisingId());
        // Far more frames than the usual 10, because one case never answers the request for the
        // identifier and the boot must finish even so.
        start.frames(310);
        EXPECT_TRUE(start.boot.isInit());
        EXPECT_FALSE(start.boot.isIBA());
    }
}

TEST(BootUp, InTheEuTheOneAnswerDecidesEveryPurposeAndMayBeChanged) {
    Start start(DeviceKind::android, "str_country=str_EU;");
    start.frames(10);
    EXPECT_TRUE(start.boot.advertConsent().measureAdPerformanceSupported());
    start.takeSteps();

    start.boot.variables().setVal("int_iba", 0);
    // Sends the consent flow to its end a second time, now with int_iba at 0. This has to reload
    // the storage rights alone, without a second scan, network watch or acquired event.
    dynamic_cast<CtrlEU&>(start.root.clip("ctrlEU")).gotoPopup("game");
    start.frames(10);
    EXPECT_FALSE(start.boot.isIBA());
    EXPECT_FALSE(start.boot.advertConsent().storageSupported());
    EXPECT_EQ(start.takeSteps(), "rights");
}

TEST(BootUp, WaitsForTheAdNetworksFormWhichTheGearOpensAgain) {
    Start start(DeviceKind::android, "str_country=str_EU; int_fundingchoice=1;");
    FakeConsentForm form(start.platform);
    start.frames(1000);
    // The preloader stays held for the 1000 frames in which nobody closes the form. The scan word
    // that follows later has nothing after its colon because this script names no ids or keys.
    EXPECT_EQ(start.takeSteps(), "appGroup noBar hold");
    form.dismiss();
    start.frames(2);
    EXPECT_EQ(start.takeSteps(), "bar scan: network acquired release");

    Clip& holder = start.placeGear(start.root, {100, 100});
    start.tap(holder.clip("btnConfig"));
    start.tap(holder.clip("menu.btnCns"));
    start.frames(3);
    EXPECT_EQ(form.showings, 2);
    form.dismiss();
    EXPECT_EQ(start.takeSteps(), "rights");
}

TEST(BootUp, TheFormIsLeftOutUnlessItIsExactlyThePath) {
    // The form is left out both for a value other than 1 and for a 1 combined with the skip flag.
    // Nobody dismisses the fake form here, so a boot that waited for it would not be finished
    // after 10 frames.
    for (const char* commands :
         {"int_fundingchoice=2;", "int_fundingchoice=1; int_skip_fundingchoice=1;"}) {
        Start start(DeviceKind::android, QByteArray("str_country=str_EU; ") + commands);
        const FakeConsentForm form(start.platform);
        start.frames(10);
        EXPECT_TRUE(start.boot.isInit()) << commands;
        EXPECT_FALSE(start.boot.advertConsent().storageSupported()) << commands;
    }
}

TEST(BootUp, AStoredAnswerNeedsNoServiceEvenIfItsScriptWithdrawsIt) {
    for (const char* script : {"onStart:'int_a=1;'", "onStart:'int_agree=null;'"}) {
        Start start(DeviceKind::linux, "");
        // The answer and the script are put into the store before the first frame. The stored
        // int_agree then leads straight to the bar, without the noBar step of a first start, and
        // the script with int_agree=null must not cause a request either.
        start.platform.stores.open("vynEU").set("level", QJsonObject{{"int_agree", 1}});
        start.platform.stores.open("vynEU").set("defaultSettingsData", script);
        start.frames(2);
        EXPECT_EQ(start.takeSteps(), "appGroup bar scan: network acquired release") << script;
        EXPECT_TRUE(start.requests("consent.php").empty());
    }
}

TEST(BtnConfig, HugsItsCornerOpensOnTheScreenAndGoesWithIt) {
    // The place on the 1280 by 768 stage chooses the corner: x 700 with y 400 goes to the bottom
    // right, x 600 with y 400 to the bottom left. At x 640, exactly half the width, the gear goes
    // to the top left even with y 700. The menu frame depends on the consent button as well, as in
    // 7 without it and 8 with it for the same corner.
    const std::tuple<QPointF, bool, QPointF, int> cases[] = {
        {{100, 100}, false, {62, 62}, 1},  {{640, 700}, true, {62, 62}, 2},
        {{700, 100}, true, {1218, 62}, 4}, {{700, 400}, true, {1218, 706}, 6},
        {{600, 400}, false, {62, 706}, 7}, {{600, 400}, true, {62, 706}, 8},
    };
    for (const auto& [placed, withConsent, corner, layout] : cases) {
        SCOPED_TRACE(layout);
        Start start(DeviceKind::linux, withConsent ? "" : "btnMainConsent=0;");
        start.frames(3);
        Clip& screen = start.root.addChild(start.stage.make("McPolicy"));
        Clip& holder = start.placeGear(screen, placed);
        Clip& menu = holder.clip("menu");
        EXPECT_EQ(holder.clip("btnConfig").toStage({}), corner);
        EXPECT_EQ(menu.currentFrame(), layout);
        EXPECT_FALSE(menu.showing());

        start.tap(corner);
        EXPECT_TRUE(menu.showing());
        EXPECT_TRUE(QRectF(0, 0, 1280, 768).contains(menu.stageBounds()));
        screen.nextFrame();
        EXPECT_FALSE(screen.find("btnConfig"));
    }
}

} // namespace
} // namespace zoo
