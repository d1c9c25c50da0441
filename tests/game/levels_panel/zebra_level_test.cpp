/*
 * Plays the zebra's level, lev4, whose variants pick out its sections: 1 the leg, 2 the check-up,
 * 3 the fracture, 0 all three and 4 none. The first test lets a Player run each variant to the end
 * and tells the sections apart by their sounds. The others start from the variant that holds their
 * step, or from the full level, and try wrong order, surplus strokes and quick repeated taps. Such
 * input must neither skip a step nor finish it twice.
 */
#include "support/level_hand.h"

namespace zoo {
namespace {

constexpr const char* zebra = "lev4";

TEST(ZebraLevel, EachVariantPlaysOnlyItsOwnSection) {
    struct Visit {
        int variant;
        bool leg, checkUp, fracture;
    };
    // Only the first entry names its type. That settles the element type of the list, and the bare
    // braces after it are converted to it.
    for (const Visit& visit : {Visit{0, true, true, true},
                               {1, true, false, false},
                               {2, false, true, false},
                               {3, false, false, true},
                               {4, false, false, false}}) {
        SCOPED_TRACE(visit.variant);
        LevelHand hand(zebra, visit.variant);
        // Without the leg section the model starts on frame 2, the frame on which every variant
        // ends.
        EXPECT_EQ(hand.frameOf("bgMc.modelMc01"), visit.leg ? 1 : 2);
        Player(hand.game).playUntil([&] { return hand.game.clip("nextmc").showing(); });

        // Taking the sounds empties the log, so all three counts must come from this one list.
        const QStringList sounds = hand.game.takeSounds();
        EXPECT_EQ(sounds.count("timer"), visit.leg ? 1 : 0);
        EXPECT_EQ(sounds.count("virus"), visit.checkUp ? 3 : 0);
        EXPECT_EQ(sounds.count("zebra1"), visit.fracture ? 1 : 0);
        EXPECT_EQ(hand.frameOf("bgMc.modelMc01"), 2);
        EXPECT_EQ(hand.game.clip("bgMc").x(), 650) << "back from beside the lens";
    }
}

TEST(ZebraLevel, PiecesComeOutInOrderAndOneAtATime) {
    LevelHand hand(zebra);
    hand.playUntilArmed("panelMc.ic1");
    hand.tap("panelMc.ic1");
    hand.tap("leg01.innerMc1.inner2");
    EXPECT_EQ(hand.frameOf("dragMc01"), 2) << "the arrow is at the first wound";

    hand.tap("leg01.innerMc1.inner1");
    // The second piece is refused while the first is in hand: the tool stays on frame 3. Once the
    // first is put down at the arrow, the same tap takes it.
    hand.tap("leg01.innerMc1.inner2");
    EXPECT_EQ(hand.frameOf("dragMc01"), 3);
    EXPECT_EQ(hand.frameOf("leg01.innerMc1.inner2"), 1);

    hand.tap("arrowMc.hit");
    hand.game.wait(300ms);
    hand.tap("leg01.innerMc1.inner2");
    EXPECT_EQ(hand.frameOf("dragMc01"), 4);
}

TEST(ZebraLevel, TheWashEndsWithTheLastStrokeOnTheLastDirtySpot) {
    LevelHand hand(zebra);
    hand.playUntilArmed("panelMc.ic2");
    hand.tap("panelMc.ic2");
    // Each spot needs 29 strokes of its own, in any order. The 71 surplus ones here must not help
    // the other spots: a shared count of 3 x 29 = 87 would already be full.
    hand.stroke("leg01.innerMc2.blood03", 100);
    hand.stroke("leg01.innerMc1.blood01", 29);
    hand.stroke("leg01.innerMc1.blood02", 28);
    EXPECT_EQ(hand.frameOf("barMc"), 3);
    hand.stroke("leg01.innerMc1.blood02", 1);
    EXPECT_EQ(hand.frameOf("barMc"), 2);
    EXPECT_EQ(hand.frameOf("dragMc01"), 5) << "the sponge has yet to go in the tray";
}

TEST(ZebraLevel, PlastersStuckOnInAFlurryHealTheLegOnce) {
    LevelHand hand(zebra, 1);
    hand.playUntilArmed("panelMc.ic4");
    hand.tap("panelMc.ic4");
    hand.game.wait(600ms);
    // The taps come 50 ms apart and start with the last plaster, so the healing of one is still to
    // come when the next is stuck on. One "timer" and one "panel" show that the leg is finished
    // once.
    for (const char* band : {"innerMc2.band03", "innerMc1.band01", "innerMc1.band02"}) {
        hand.tap(std::string("leg01.") + band);
        hand.game.wait(50ms);
    }
    hand.heard();
    hand.game.wait(10s);
    EXPECT_EQ(hand.heard(), "objDrop timer objDrop panel objDrop");
    EXPECT_EQ(hand.frameOf("leg01.innerMc2.paste03"), 26);
    EXPECT_EQ(hand.frameOf("leg01.innerMc2.redmark03"), 2);
}

TEST(ZebraLevel, TheHeartbeatStopsOnTheFortyNinthStroke) {
    LevelHand hand(zebra, 2);
    hand.playUntilArmed("panelMc.ic6");
    hand.tap("panelMc.ic6");
    hand.stroke("arrowMc.hit", 48);
    EXPECT_TRUE(hand.game.device().audio().playing.contains("beat"));
    hand.stroke("arrowMc.hit", 1);
    EXPECT_FALSE(hand.game.device().audio().playing.contains("beat"));
}

TEST(ZebraLevel, GermsTappedInAFlurryEndTheCheckUpOnce) {
    LevelHand hand(zebra, 2);
    hand.playUntilArmed("zoom001.cr001");
    // The third germ is tapped twice, yet "virus" must sound three times and not four.
    for (const char* germ : {"cr003", "cr003", "cr001", "cr002"})
        hand.tap(std::string("zoom001.") + germ);
    EXPECT_EQ(hand.game.takeSounds().count("virus"), 3);
    hand.game.wait(10s);
    EXPECT_EQ(hand.heard(), "objDrop panel objDrop");
}

TEST(ZebraLevel, BonesShowOnlyThroughTheViewerAndTheFractureIsFoundOnce) {
    LevelHand hand(zebra, 3);
    hand.playUntilArmed("scanmach01");
    // Draws the picture afresh on each call, so it sees the viewer where it now stands. Lightness
    // runs from 0 to 255, and below 100 counts as bone.
    const auto darkAt = [&](QPoint point) {
        return hand.game.picture().pixelColor(point).lightness() < 100;
    };
    const QPoint left(330, 260);
    const QPoint right(1050, 300);
    hand.tap("scanmach01");
    hand.game.move(left);
    EXPECT_TRUE(darkAt(left));
    EXPECT_FALSE(darkAt(right));
    hand.game.move(right);
    EXPECT_FALSE(darkAt(left));
    EXPECT_TRUE(darkAt(right));

    hand.heard();
    // Passes over the fracture three times, leaving it in between. Only the first may count, so
    // "drop objDrop" comes once, and the view at the right is no longer dark although the pointer
    // ends there.
    for (int pass = 0; pass < 3; ++pass) {
        hand.stroke("bgMc.maskk2.daa", 1);
        hand.game.move(right);
    }
    hand.game.wait(2s);
    EXPECT_EQ(hand.heard(), "drop objDrop");
    EXPECT_FALSE(darkAt(right));
    EXPECT_EQ(hand.frameOf("bgMc.modelMc01"), 3);
}

TEST(ZebraLevel, TheCastStaysInHandUntilItsThirdTurn) {
    LevelHand hand(zebra, 3);
    hand.playUntilArmed("panelMc.ic11");
    hand.tap("panelMc.ic11");
    const QPointF leg = hand.middleOf("arrowMc.hit");
    // Each pair holds the frame of the cast and that of the tool after one tap. The tool stays on
    // 15 for two turns and goes to 1 with the third; a fourth tap changes nothing.
    for (const auto& castAndTool : {std::pair{2, 15}, {3, 15}, {4, 1}, {4, 1}}) {
        hand.tap(leg);
        EXPECT_EQ(
            std::pair(hand.frameOf("bgMc.modelMc01.modelMc3.bandd01"), hand.frameOf("dragMc01")),
            castAndTool);
    }
}

} // namespace
} // namespace zoo
