/*
 * Covers the way from the preloader through the title and the doctor choice, and the two sound
 * buttons. Most cases let a simulated player act and then read the label, the stored progress or
 * the sounds. The preloader cases first wait for the consent to finish, because their times count
 * from there.
 */
#include "boot/boot_up.h"
#include "engine/text_field.h"
#include "stagehand/player.h"

namespace zoo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

void waitForConsent(HeadlessGame& game) {
    Player(game).playUntil([&] { return game.scene().bootUp.isInit(); });
}

TEST(Preloader, CountsNothingDuringConsentAndThenTakesSixSeconds) {
    const QTemporaryDir data;
    for (const bool firstStart : {true, false}) {
        // The second start uses the folder of the first, and its bar must take just as long.
        HeadlessGame game({.dataFolder = data.path()});
        if (firstStart) {
            game.wait(20s);
            EXPECT_EQ(game.scene().field("bar_content.Loader_txt").text(), "");
        }
        waitForConsent(game);
        game.wait(2s);
        EXPECT_TRUE(game.clip("bar_content.loadbar").showing());
        const double filled = game.clip("bar_content.loadbar.bar").scaleX();
        // The bar may stand up to 0.11 away from the middle, so the rest of the wait is worked out
        // from its measured width.
        EXPECT_NEAR(filled, 0.5, 0.11);

        // A whole bar takes 5000 ms. At 0.5 there are 2500 to go, which makes this wait 3400 ms.
        game.wait(Milliseconds(std::lround((1 - filled) * 5000)) + 900ms);
        EXPECT_EQ(game.scene().field("bar_content.Loader_txt").text(), "100%");
        EXPECT_THAT(game.takeSounds(), IsEmpty());
        // 900 ms and then 200 more bracket the second for which the full bar stands before the
        // title.
        game.wait(200ms);
        EXPECT_EQ(game.label(), "start");
        EXPECT_THAT(game.takeSounds(), ElementsAre("clickSnd", "bgSnd"));
    }
}

TEST(Preloader, HoldsTheTitleUntilThePlayerIsBack) {
    HeadlessGame game;
    waitForConsent(game);
    game.stage().setActive(false);
    game.wait(10s);
    game.stage().setActive(true);
    game.wait(10s);
    // Coming back is not enough: the title waits until the resume button is pressed.
    EXPECT_EQ(game.label(), "");
    EXPECT_TRUE(Player(game).tapIfSeen("leaveui.resume_ui"));
    game.wait(1100ms);
    EXPECT_EQ(game.label(), "start");
}

TEST(FirstScreens, LeadFromTheStartToTheMedicalBox) {
    for (const bool touch : {false, true}) {
        HeadlessGame game({.touch = touch});
        Player player(game, {.doctor = Doctor::boy});
        for (const char* label : {"start", "ins", "select1", "s1"}) {
            player.finishScreen();
            EXPECT_EQ(game.label(), label);
        }
        EXPECT_EQ(game.scene().charNum1, Doctor::boy);
        EXPECT_EQ(game.scene().countPlay, 1);
    }
}

TEST(DoctorChoice, LeadsOnByTheProgress) {
    using enum Progress::Key;
    // mode goes into gameCont and dressedBefore into selectChar; levelJustFinished is what
    // tentSelect must read afterwards.
    const struct {
        int mode, dressedBefore;
        const char *portrait, *label;
        int levelJustFinished;
    } cases[] = {
        {Progress::story, 0, "mod1", "s1", 1},        {Progress::story, 1, "mod1", "lev1", 0},
        {Progress::story, 1, "mod2", "lev_01", 0},    {Progress::freePlay, 0, "mod1", "lev1", 1},
        {Progress::freePlay, 1, "mod2", "lev_01", 1},
    };
    HeadlessGame game({.at = "ins"});
    Player player(game);
    Progress& progress = game.scene().progress;
    for (const auto& each : cases) {
        progress.set(gameCont, each.mode);
        progress.set(selectChar, each.dressedBefore);
        // Set to 1 before each case, so that a 0 afterwards shows it was cleared. That happens in
        // the story when the doctor was dressed before.
        progress.set(tentSelect, 1);
        game.scene().gotoAndStop("select1");
        EXPECT_FALSE(player.sees("nextmc1"));
        // Another portrait may be picked first, so the last tap has to decide.
        player.tapIfSeen("mod2");
        player.tapIfSeen(each.portrait);
        // Frames count from 1, so a sum of 3 means that one portrait is on frame 1 and the other
        // on frame 2.
        EXPECT_EQ(game.clip("mod1").currentFrame() + game.clip("mod2").currentFrame(), 3);
        player.tapIfSeen("nextmc1");
        EXPECT_EQ(game.label(), each.label);
        EXPECT_EQ(progress.get(tentSelect), each.levelJustFinished);
    }
}

TEST(SoundToggles, SilenceTheirKindOnEveryLaterScreen) {
    HeadlessGame game({.at = "lev2"});
    Player player(game);
    const auto playing = [&] { return game.device().audio().playing.keys(); };
    game.scene().beatSound();
    player.tapIfSeen("snd_btn");
    // The heartbeat stops at the button and the tiger stays silent after it, while the music plays
    // on.
    game.scene().tigerSound();
    EXPECT_THAT(playing(), ElementsAre("levelBg"));

    player.tapIfSeen("mute_btn");
    game.scene().activateSound(true);
    // Neither activateSound nor a new screen may bring the music back.
    game.scene().gotoAndStop("lev_01");
    EXPECT_THAT(playing(), IsEmpty());

    const std::pair<const char*, QStringList> resumed[] = {
        {"lev_01", {"levelBg"}}, {"ins", {"bgSnd"}}, {"select1", {}}};
    for (const auto& [label, music] : resumed) {
        game.scene().gotoAndStop(label);
        player.tapIfSeen("mute_btn");
        EXPECT_EQ(playing(), music) << label;
        // Mutes again, so the next screen is entered in silence too.
        player.tapIfSeen("mute_btn");
    }
}

} // namespace
} // namespace zoo
