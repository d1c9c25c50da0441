/*
 * Plays the bear's level, lev7, which has two halves: the eyes, with drops and cotton, and the
 * paw, with splinters, stitches and claws. Variants 1 and 2 hold one half each, so the tests of
 * the paw need not play through the eyes. hand.take brings a tool into the hand and leaves no
 * sound in the log, so what heard() returns next comes from the test's own taps. Most tests mix in
 * taps that are too early, out of turn or too many, and check that the counts stay the same.
 */
#include "support/level_hand.h"

namespace zoo {
namespace {

constexpr auto bear = "lev7";
constexpr int eyesOnly = 1;
constexpr int pawOnly = 2;
constexpr QPointF nowhere(60, 300);

TEST(BearLevel, EachEyeGetsFiveDropsAndTheSecondWaitsForTheFirst) {
    LevelHand hand(bear);
    hand.take("plate1.drops");
    hand.tap(nowhere);
    EXPECT_EQ(hand.frameOf("eye"), 1);

    hand.tap("eye.hit");
    hand.game.wait(2500ms);
    EXPECT_TRUE(hand.game.clip("plate1.drops").showing());
    // Too early for the second eye: it adds no drops here, nor to the later list, which has five
    // and not ten. The eye is ready 700 ms later, 3200 ms after the first tap.
    hand.tap("eye.hit");
    EXPECT_EQ(hand.heard(), "drop drop drop drop drop");

    hand.game.wait(700ms);
    hand.tap(nowhere);
    hand.tap("eye.hit");
    hand.game.wait(3200ms);
    EXPECT_EQ(hand.heard(), "clickSnd clickSnd drop drop drop drop drop");
    EXPECT_TRUE(hand.game.clip("plate1.cotton").buttonMode());
}

TEST(BearLevel, TheEyesGoOnEvenIfTheirAnimationBeatsTheTimer) {
    LevelHand hand(bear);
    hand.take("plate1.drops");
    for (const auto& [redness, nextTool] :
         {std::pair{"eye.ldust", "plate1.drops"}, {"eye.rdust", "plate1.cotton"}}) {
        hand.tap("eye.hit");
        // Stops the drops, which would otherwise call back a second time and hide the fault.
        hand.game.clip("eye").gotoAndStop(1);
        // Puts the redness on frame 20 at once, as if its animation had finished before the timer.
        // The next tool must still be offered.
        hand.game.clip(redness).gotoAndStop(20);
        hand.game.wait(1500ms);
        EXPECT_TRUE(hand.game.clip(nextTool).showing()) << redness;
    }
    EXPECT_EQ(hand.frameOf("eye"), 4);
    EXPECT_TRUE(hand.game.clip("plate1.cotton").buttonMode());
}

TEST(BearLevel, AHundredWipesCleanEachEyeAndEndTheFirstHalfWithHimWell) {
    LevelHand hand(bear, eyesOnly);
    EXPECT_FALSE(hand.game.clip("char_mc.soreness").showing());
    hand.take("plate1.cotton");
    // The right eye has to wait for the left, so these five strokes must not count.
    hand.stroke("eye.rcot", 5);
    EXPECT_EQ(hand.heard(), "");
    // Of 120 strokes 100 count. With 99 on the right the meter stands at 199, which also shows
    // that the five early ones were dropped; the 200th ends the wiping.
    hand.stroke("eye.lcot", 120);
    EXPECT_EQ(hand.frameOf("l5"), 100);
    hand.stroke("eye.rcot", 99);
    EXPECT_EQ(hand.frameOf("l5"), 199);
    EXPECT_TRUE(hand.game.clip("cotton").dragging());

    hand.stroke("eye.rcot", 1);
    hand.game.wait(1500ms);
    EXPECT_TRUE(hand.game.clip("nextmc").showing());
    EXPECT_EQ(hand.frameOf("char_mc"), 7);
}

TEST(BearLevel, SplintersComeOutInOrderAndTwelveStitchesCloseThePaw) {
    LevelHand hand(bear, pawOnly);
    hand.take("plate2.item1");
    // The last splinter is out of turn, and without one in hand the plate does not react either.
    hand.tap("char_mc.part1.obj8");
    hand.tap("char_mc.part1.plate");
    EXPECT_EQ(hand.heard(), "");
    for (int splinter = 1; splinter <= 8; ++splinter) {
        hand.tap(numbered("char_mc.part1.obj", splinter));
        hand.tap("char_mc.part1.plate");
        EXPECT_EQ(hand.heard(), "objDrag objDrop") << splinter;
        EXPECT_TRUE(hand.game.scene().clip("char_mc.part1.item", splinter).showing());
    }

    hand.take("plate2.scissor");
    const QPointF wound = hand.middleOf("char_mc.hit");
    // Two rounds of six stitches make the twelve. Each round clicks eight times, and the two
    // surplus clicks must not sound or count towards the next round.
    for (const int viewAfter : {5, 6}) {
        EXPECT_EQ(hand.game.clip("plate2.scissor").alpha(), 1);
        EXPECT_TRUE(hand.game.scene().find("plate2.emptySlot"));
        hand.tap(nowhere);
        for (int click = 0; click < 8; ++click)
            hand.tap(wound);
        hand.game.wait(1500ms);
        EXPECT_EQ(hand.heard(), "stitch stitch stitch stitch stitch stitch");
        EXPECT_EQ(hand.frameOf("char_mc"), viewAfter);
    }
}

TEST(BearLevel, ClawsKeepTheLastColourChosenOrStayBare) {
    LevelHand hand(bear, pawOnly);
    hand.playUntilArmed("char_mc.lfin");
    // The right claw is tapped while the left one's colours are open and must not take over the
    // choice. obj8 replaces obj2, and colour 8 is frame 9, so the left claw ends on 9.
    for (const auto* path :
         {"char_mc.lfin", "plate3.obj2", "char_mc.rfin", "plate3.obj8", "plate3.okmc"})
        hand.tap(path);
    hand.game.wait(1500ms);
    // Confirming without a colour is allowed: the claw stays on frame 1 and the level still ends.
    hand.tap("char_mc.rfin");
    hand.tap("plate3.okmc");
    hand.game.wait(1500ms);

    EXPECT_EQ(hand.frameOf("char_mc.lfin"), 9);
    EXPECT_EQ(hand.frameOf("char_mc.rfin"), 1);
    EXPECT_TRUE(hand.game.clip("nextmc").showing());
}

} // namespace
} // namespace zoo
