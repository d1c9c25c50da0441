/*
 * Plays the tiger's level, lev2, with simulated taps and strokes, and checks clip frames, sounds
 * and pauses. Each test builds its own LevelHand; most play on to the step in question with
 * playUntilArmed and then act by hand. The sounds pile up in a log which heard() empties as it
 * reads, so a bare heard() call throws away what came before and the next expectation lists only
 * later sounds. Exact sound lists therefore also prove that a surplus tap or stroke did nothing.
 */
#include "support/level_hand.h"

namespace zoo {
namespace {

constexpr auto browMud = "bgMcc1.tigercc1.dd1";
constexpr auto tummyMud = "bgMcc1.tigercc1.dd2";
// A point away from the things to treat: strokes and taps here must not count.
constexpr QPointF grass(200, 650);

TEST(TigerLevel, TheWashTakesTwentyNineStrokesOnEachSpot) {
    LevelHand hand("lev2");
    hand.playUntilArmed("panelMc.ic6");
    hand.tap("panelMc.ic6");
    hand.heard();

    hand.stroke(grass, 5);
    // Only 29 of these 100 strokes may count, so the gauge stops at frame 30 and the arrow moves
    // on to the second spot.
    hand.stroke(browMud, 100);
    EXPECT_EQ(hand.frameOf("barMc.loadClip"), 30);
    EXPECT_EQ(hand.heard(), "towel towel towel");
    EXPECT_FALSE(hand.game.clip("arrowMc.rr1").showing());
    EXPECT_TRUE(hand.game.clip("arrowMc.rr2").showing());

    // One stroke short of 29, so the wash is still on. Of the next 20, the first ends it and the
    // other 19 must not end it again.
    hand.stroke(tummyMud, 28);
    EXPECT_EQ(hand.frameOf("barMc"), 3);
    hand.heard();
    hand.stroke(tummyMud, 20);
    EXPECT_EQ(hand.frameOf("barMc"), 2);
    EXPECT_EQ(hand.heard(), "objDrop objDrop");
    EXPECT_EQ(hand.game.clip("dragMc01").x(), 1700);

    // The pause is 800 ms, checked on both sides of its last millisecond.
    hand.game.wait(799ms);
    EXPECT_EQ(hand.frameOf("panelMc"), 1);
    hand.game.wait(1ms);
    EXPECT_EQ(hand.frameOf("panelMc"), 2);
}

TEST(TigerLevel, TheHeartBeatsUntilTheStethoscopeIsDone) {
    LevelHand hand("lev2");
    const auto beating = [&] { return hand.game.device().audio().playing.contains("beat"); };
    hand.playUntilArmed("panelMc.ic1");
    hand.tap("panelMc.ic2"); // not its turn
    EXPECT_EQ(hand.frameOf("dragMc01"), 1);
    hand.tap("panelMc.ic1");
    EXPECT_FALSE(beating());

    // The beat starts with the strokes, not with the tap that takes the tool, and the 49th stroke
    // ends it.
    hand.stroke("arrowMc.hit", 48);
    EXPECT_TRUE(beating());
    hand.stroke("arrowMc.hit", 1);
    EXPECT_FALSE(beating());

    hand.game.wait(1100ms);
    EXPECT_EQ(hand.game.clip("tee01").y(), 70);
    hand.game.wait(2500ms);
    EXPECT_EQ(hand.game.clip("tee01").y(), -300);
}

TEST(TigerLevel, TheTabletStaysInHandUntilItIsLetGoAtTheMouth) {
    LevelHand hand("lev2", 2);
    EXPECT_FALSE(hand.game.clip(browMud).showing());
    hand.playUntilArmed("panelMc.ic3");
    hand.tap("panelMc.ic3");
    hand.tap(grass);
    const QPointF mouth = hand.middleOf("arrowMc.hit");
    // Press and release are sent apart to show that the tablet is still held after the press and
    // is given on release. The tap that follows must not give a second one, hence a single "drop".
    hand.game.down(mouth);
    EXPECT_EQ(hand.frameOf("dragMc01"), 4);
    hand.heard();

    hand.game.up(mouth);
    hand.tap(mouth);
    hand.game.wait(3s);
    EXPECT_EQ(hand.heard(), "drop objDrop tiger panel");
    EXPECT_TRUE(hand.game.clip("panelMc.ic4").buttonMode());
}

TEST(TigerLevel, ASyringePlacedAtOnceStillLeadsToOneInjection) {
    LevelHand hand("lev2", 2);
    hand.playUntilArmed("arrowMc.hitaq2");
    hand.tap("arrowMc.hitaq2");
    hand.game.wait(100ms);
    // Kept as a point, because the arrow moves on while the arm is still to be tapped again.
    const QPointF arm = hand.middleOf("arrowMc.hit");
    hand.tap(arm);
    hand.game.wait(750ms); // the arrow is back at the arm for a moment
    hand.tap(arm);
    hand.game.wait(100ms);
    hand.heard();

    hand.tap("arrowMc.hitaq3");
    hand.game.wait(5s);
    EXPECT_EQ(hand.heard(), "drop objDrop tiger1 panel panel");
    EXPECT_TRUE(hand.game.clip("panelMc.ic5").buttonMode());
}

TEST(TigerLevel, AToolGivesWayOverTheRoundButtons) {
    LevelHand hand("lev2", 2);
    const Clip& tool = hand.game.clip("dragMc01");
    hand.playUntilArmed("panelMc.ic3");
    hand.tap("panelMc.ic3");
    for (const char* button : {"mute_btn", "snd_btn", "moregames1"}) {
        // Brings the tool back into view, so that each button is seen to hide it anew.
        hand.stroke(grass, 1);
        EXPECT_TRUE(tool.showing());
        hand.stroke(button, 1);
        EXPECT_FALSE(tool.showing()) << button;
    }

    // A finger goes from the button to the mouth without a move between.
    hand.tap("arrowMc.hit");
    hand.game.wait(3s);
    hand.tap("panelMc.ic4");
    hand.game.wait(1s);
    hand.tap("arrowMc.hitaq1");
    hand.game.wait(1s);
    hand.tap("arrowMc.hitaq2");
    EXPECT_TRUE(tool.showing());
}

TEST(TigerLevel, TheExaminationAloneEndsWithoutMedicine) {
    LevelHand hand("lev2", 1);
    Player(hand.game).playUntil([&] { return hand.game.clip("nextmc").showing(); });
    EXPECT_EQ(hand.frameOf("tee01"), 3);
    EXPECT_EQ(hand.frameOf("panelMc"), 2);
    EXPECT_TRUE(hand.game.clip("dremm01").showing());
}

} // namespace
} // namespace zoo
