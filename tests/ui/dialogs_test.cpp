/*
 * Tests the dialogs that lie over a running game: the panel that waits after the app was away, the
 * question before leaving, and the notice shown when offline. Each test uses a whole German game
 * at the "start" screen, sends it keys, activation changes and taps, and asks panel() which panel
 * the player can see. The effects on music, cursor and promotion are checked along the way.
 */
#include "engine/text_field.h"
#include "stagehand/player.h"
#include "ui/leave_ui.h"

namespace zoo {
namespace {

using testing::IsEmpty;

class Dialogs : public testing::Test {
protected:
    // The members still exist while this body runs, so every test also fails if the game logged an
    // error.
    ~Dialogs() override { EXPECT_THAT(game.errors, IsEmpty()); }

    std::string_view panel() {
        return player.sees("leaveui.resume_ui")  ? "resume"
               : player.sees("leaveui.leave_ui") ? "leave"
                                                 : "none";
    }
    bool musicPlays() { return game.device().audio().playing.contains("bgSnd"); }
    void awayAndBack() {
        game.stage().setActive(false);
        game.stage().setActive(true);
    }

    // The order matters: the player and the layer both refer to the game and must be built after
    // it.
    HeadlessGame game{{.at = "start", .language = "de"}};
    Player player{game};
    LeaveUi& layer = *game.scene().leaveui;
};

TEST_F(Dialogs, TheGameWaitsSilentBehindTheResumePanelUntilItIsTapped) {
    // Going away twice must still leave a single panel that one tap closes.
    awayAndBack();
    awayAndBack();
    EXPECT_EQ(panel(), "resume");
    EXPECT_EQ(layer.field("resume_ui.resume").text(), "Zurück zum Spiel!");
    EXPECT_FALSE(musicPlays());

    // The tap lands where the play button is. That the label stays "start" shows that the panel
    // took the tap and did not pass it on.
    player.tap(game.clip("playmc").stageBounds().center());
    EXPECT_EQ(game.label(), "start");
    EXPECT_EQ(panel(), "none");
    EXPECT_FALSE(layer.resumeOn);
    EXPECT_TRUE(musicPlays());
}

TEST_F(Dialogs, AnAdvertKeepsTheResumePanelAwayAndAPromotionDoesSoOnce) {
    game.scene().preloaderActive = true;
    awayAndBack();
    game.scene().preloaderActive = false;
    // Set once, but followed by two trips: the first uses the flag up and shows no panel, the
    // second shows it again.
    game.scene().tallyvineInterstitial = true;
    awayAndBack();
    EXPECT_EQ(panel(), "none");
    awayAndBack();
    EXPECT_EQ(panel(), "resume");
}

TEST_F(Dialogs, BackAndMenuAskBeforeLeaving) {
    game.stage().keyDown(Key::search);
    EXPECT_EQ(panel(), "none");
    game.stage().keyDown(Key::menu);
    EXPECT_TRUE(player.tapIfSeen("leaveui.leave_ui.leaveui_no"));
    EXPECT_EQ(panel(), "none");
    EXPECT_TRUE(musicPlays());
    game.stage().keyDown(Key::other);
    EXPECT_FALSE(musicPlays());

    // The resume panel is up when Back is pressed, so this checks that the question replaces it.
    awayAndBack();
    game.stage().keyDown(Key::back);
    EXPECT_EQ(panel(), "leave");
    EXPECT_FALSE(layer.resumeOn);
    EXPECT_FALSE(game.device().device().exited);
    player.tapIfSeen("leaveui.leave_ui.leaveui_yes");
    EXPECT_TRUE(game.device().device().exited);
}

TEST_F(Dialogs, ThePromotionIsOfferedItsPlaceClearOfTheButtons) {
    std::vector<QRectF> boxes;
    layer.showPromotion = [&](Clip& container, const LeaveUi::BannerPlace& place) {
        boxes.push_back(container.stageTransform().mapRect(place.box));
    };
    awayAndBack();
    game.stage().keyDown(Key::back);
    // Two panels have opened but the hook ran once, so the one box is compared with the buttons of
    // both.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].toRect(), QRect(345, 475, 587, 225));
    for (const char* button :
         {"resume_ui.leaveui_yes", "leave_ui.leaveui_yes", "leave_ui.leaveui_no"})
        EXPECT_FALSE(layer.clip(button).stageBounds().intersects(boxes[0])) << button;
}

TEST_F(Dialogs, TheMouseShowsOverAPanelWhileALevelHidesIt) {
    Pointer& pointer = game.stage().pointer();
    pointer.hideCursor();
    game.stage().keyDown(Key::back);
    game.move({640, 600});
    EXPECT_NE(pointer.cursor(), Pointer::Cursor::hidden);
    player.tapIfSeen("leaveui.leave_ui.leaveui_no");
    // Hidden again without a new hideCursor(), so the panel must only override the level's wish,
    // not clear it.
    game.move({640, 600});
    EXPECT_EQ(pointer.cursor(), Pointer::Cursor::hidden);
}

TEST_F(Dialogs, MoreGamesWhileOfflineShowsANoticeThatClosesItself) {
    game.device().setOnline(false);
    player.tapIfSeen("moregames1");
    game.scene().btnLinkHandler();
    // The button and the direct call have each opened a notice. They are closed one by one,
    // through different buttons.
    const auto notices = player.seesAll("NNetworkDialogMc");
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0]->stageBounds().center(), QPointF(640, 384));

    player.tap(notices[1]->clip("closeBtn"));
    EXPECT_THAT(player.seesAll("NNetworkDialogMc"), testing::ElementsAre(notices[0]));
    player.tap(notices[0]->clip("okBtn"));
    EXPECT_THAT(player.seesAll("NNetworkDialogMc"), IsEmpty());
}

} // namespace
} // namespace zoo
