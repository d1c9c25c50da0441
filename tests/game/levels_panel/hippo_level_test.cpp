/*
 * Plays the hippo's level, lev5, through LevelHand. A case lets the hand play until a panel icon
 * is ready, takes that tool, and then checks its rules by the frames of clips, by sounds and by
 * what is showing. The first case goes through all five variants and compares the ailments at
 * their end.
 */
#include "support/level_hand.h"

namespace zoo {
namespace {

TEST(HippoLevel, EachVariantShowsOnlyItsOwnAilmentsAndCuresThem) {
    using Names = std::vector<const char*>;
    const Names firstAid{"opt01", "opt02", "inj01", "inj011", "inj012"};
    const Names bath{"inj021", "inj031", "inj032", "inj033", "inj041", "inj042", "inj051"};
    for (int variant = 0; variant <= 4; ++variant) {
        LevelHand hand("lev5", variant);
        Player(hand.game).playUntil([&] { return hand.game.clip("nextmc").showing(); });
        for (const auto& [names, ownVariant] : {std::pair{firstAid, 1}, std::pair{bath, 2}}) {
            // Variant 0 treats both groups, 1 the first aid, 2 the bath, and 3 and 4 neither.
            const bool treated = variant == 0 || variant == ownVariant;
            for (const char* name : names) {
                SCOPED_TRACE(testing::Message() << name << " in variant " << variant);
                const Clip& spot = hand.game.clip("bgMcc.modelMc01").clip(name);
                EXPECT_EQ(spot.showing(), treated);
                // A cured spot stands on its last frame; one that is not part of the variant was
                // left on frame 1.
                EXPECT_EQ(spot.currentFrame(), treated ? spot.totalFrames() : 1);
            }
        }
    }
}

TEST(HippoLevel, TheSecondEyeWaitsForTheFirst) {
    LevelHand hand("lev5");
    hand.playUntilArmed("panelMc.ic1");
    hand.tap("panelMc.ic1");
    hand.tap("zoom01.eye02");
    hand.tap("zoom01.eye01");
    hand.tap("zoom01.eye02");
    // Both taps on the second eye were too early, the one before the first eye and the one
    // straight after it.
    EXPECT_EQ(hand.frameOf("zoom01.eye02"), 1);

    hand.game.wait(700ms);
    hand.tap("zoom01.eye01");
    EXPECT_EQ(hand.frameOf("zoom01.eye01"), 22);
    hand.tap("zoom01.eye02");
    hand.game.wait(1500ms);
    EXPECT_FALSE(hand.game.clip("zoom01").showing());
}

TEST(HippoLevel, EachTuftTakesTwoSnips) {
    LevelHand hand("lev5");
    hand.playUntilArmed("panelMc.ic2");
    hand.tap("panelMc.ic2");
    QPointF tuft;
    // Frames of the two tufts after each snip: the first goes from 1 to 3 in two snips, and then
    // the second does.
    for (const auto& expected : {std::pair{2, 1}, {3, 1}, {3, 2}, {3, 3}}) {
        // The arrow is asked again before each snip, because it points to the next tuft. The last
        // place is kept for the extra snip below.
        hand.tap(tuft = hand.middleOf("arrowMc.hit"));
        EXPECT_EQ(std::pair(hand.frameOf("zoom02.hair01"), hand.frameOf("zoom02.hair02")),
                  expected);
    }
    hand.heard();
    hand.tap(tuft); // the scissors are still in hand
    hand.game.wait(4s);
    EXPECT_EQ(hand.heard(), "panel panel panel");
}

TEST(HippoLevel, WipingTakesFortyNineStrokesWithThePointerShown) {
    LevelHand hand("lev5");
    hand.playUntilArmed("panelMc.ic3");
    hand.tap("panelMc.ic3");
    hand.tap("arrowMc.hit");
    hand.game.wait(2s);
    // One stroke short of the end, the hand still holds its tool on frame 10.
    hand.stroke("arrowMc.hit", 48);
    EXPECT_EQ(hand.frameOf("dragMc01"), 10);
    EXPECT_NE(hand.game.stage().pointer().cursor(), Pointer::Cursor::hidden);
    hand.stroke("arrowMc.hit", 1);
    EXPECT_EQ(hand.frameOf("dragMc01"), 1);
}

TEST(HippoLevel, TheIceStaysOnUntilTheBarHasFilledAndTheNextBarStartsEmpty) {
    LevelHand hand("lev5", 2);
    hand.playUntilArmed("panelMc.ic7");
    hand.tap("panelMc.ic7");
    hand.tap("arrowMc.hit");
    hand.game.wait(700ms);
    hand.tap("arrowMc.hit");
    hand.heard();

    hand.game.wait(4100ms); // 18 frames for the bag to settle, and all but the end of 109 more
    EXPECT_EQ(hand.heard(), "timer");
    // The ice still lies on the bruise at frame 21, although the bar is nearly full.
    EXPECT_EQ(hand.frameOf("bgMcc.modelMc01.inj041"), 21);
    hand.game.wait(1300ms);
    EXPECT_EQ(hand.heard(), "objDrop");
    EXPECT_FALSE(hand.game.clip("barMc").showing());

    hand.tap("panelMc.ic8");
    EXPECT_TRUE(hand.game.clip("barMc").showing());
    // The bar is shared with the ice before it and would otherwise begin where that left off.
    EXPECT_EQ(hand.frameOf("barMc.loadClip"), 1);
}

} // namespace
} // namespace zoo
