/*
 * Plays the elephant's level, lev8, in which variant 1 is the ear and variant 2 the trunk. Each
 * step starts with hand.take, which puts the named tool in the hand, and the test then strokes or
 * taps the targets. The tests fix how many moves a patch needs, which targets have an order and
 * which do not, and how long the pauses last. Frames serve as the measure of progress, and the
 * sound log shows that ignored taps stay silent.
 */
#include "support/level_hand.h"

namespace zoo {
namespace {

constexpr auto elephant = "lev8";
constexpr int earOnly = 1;
constexpr int trunkOnly = 2;
constexpr QPointF nowhere(60, 200);

TEST(ElephantLevel, PatchesTakeTheirCountOfMovesInNumberOrder) {
    // A tool with its numbered patches. Frames and moves differ: ten moves on ear.w reach frame
    // 30, three a move, while fourteen on ear.c reach 14.
    struct Row {
        const char* icon;
        const char* stem;
        int count, moves, lastFrame;
    };
    LevelHand hand(elephant);
    for (const Row& row : {Row{"plate1.cotton1", "ear.c", 4, 14, 14},
                           {"plate1.cotton2", "ear.w", 4, 10, 30},
                           {"plate2.tool2", "trunk.dust", 2, 12, 24},
                           {"plate2.tool4", "trunk.hair", 2, 7, 7}}) {
        SCOPED_TRACE(row.stem);
        hand.take(row.icon);
        // Patch 2 is out of turn while patch 1 is untreated, so it must stay on frame 1 and keep
        // none of these strokes.
        hand.stroke(numbered(row.stem, 2), 3);
        EXPECT_EQ(hand.frameOf(numbered(row.stem, 2)), 1);
        for (int number = 1; number <= row.count; ++number) {
            const std::string patch = numbered(row.stem, number);
            hand.stroke(patch, row.moves - 1);
            EXPECT_LT(hand.frameOf(patch), row.lastFrame);
            hand.stroke(patch, 1);
            EXPECT_EQ(hand.frameOf(patch), row.lastFrame);
        }
        EXPECT_TRUE(hand.game.clip(row.icon).visible());
    }
}

TEST(ElephantLevel, OneSprayTakesOneLouseAndTheArrowFindsOneThatIsLeft) {
    LevelHand hand(elephant);
    hand.take("plate1.killer");
    // Halfway between two lice, where one spray reaches both. The first tap takes louse 1, the
    // second louse 3, and the third finds none; with lice 5 and 2 that makes four "virus" sounds
    // from five taps.
    const QPointF between = (hand.middleOf("ear2.lice1") + hand.middleOf("ear2.lice3")) / 2;
    hand.tap(between);
    EXPECT_EQ(hand.frameOf("ear2.lice1"), 2);
    EXPECT_EQ(hand.frameOf("ear2.lice3"), 1);
    hand.tap(between);
    hand.tap(between);
    hand.tap("ear2.lice5");
    hand.tap("ear2.lice2");
    EXPECT_EQ(hand.heard(), "virus virus virus virus");
    // Louse 4 is the only one left, so the arrow must stand over it.
    EXPECT_EQ(hand.game.clip("a2").x(), hand.middleOf("ear2.lice4").x());

    hand.tap("ear2.lice4");
    EXPECT_TRUE(hand.game.clip("plate1.killer").showing());
}

TEST(ElephantLevel, TheHandStartsAtAClickAnywhereAndRubsTheOintmentIn) {
    LevelHand hand(elephant, earOnly);
    EXPECT_FALSE(hand.game.clip("char_mc.trunkTrouble").showing());
    hand.take("plate1.oinment");
    hand.tap("ear.wound");
    hand.game.wait(2500ms);
    // Rubbing does nothing before the click that brings the hand. These five strokes must not
    // count: it still takes 19 + 1 = 20 after the click.
    hand.stroke("ear.oin", 5);
    EXPECT_EQ(hand.heard(), "drop drop drop");

    hand.tap(nowhere);
    hand.stroke("ear.oin", 19);
    EXPECT_TRUE(hand.game.clip("ear.oin").showing());
    hand.stroke("ear.oin", 1);
    EXPECT_FALSE(hand.game.clip("ear.oin").showing());
    EXPECT_EQ(hand.frameOf("ear.wound"), 20);
}

TEST(ElephantLevel, CreaturesAreCaughtOneAtATimeAndOnlyThenPutDown) {
    LevelHand hand(elephant, trunkOnly);
    // Carries one creature with two taps too many: the vessel is tapped first with nothing caught,
    // and the trunk is tapped twice. Four taps may make only two sounds and move the trunk on by
    // one frame.
    const auto carryOneTo = [&](std::string_view vessel) {
        const int before = hand.frameOf("trunk");
        hand.tap(vessel);
        hand.tap("trunk.hit");
        hand.tap("trunk.hit");
        hand.tap(vessel);
        EXPECT_EQ(hand.heard(), "clickSnd objDrop");
        EXPECT_EQ(hand.frameOf("trunk"), before + 1);
    };
    hand.take("plate2.net1");
    carryOneTo("plate4");
    hand.take("plate2.tool3");
    for (int ant = 1; ant <= 3; ++ant) {
        EXPECT_FALSE(hand.game.scene().clip("plate3.ant", ant).visible());
        carryOneTo("plate3");
        EXPECT_TRUE(hand.game.scene().clip("plate3.ant", ant).showing());
    }
}

TEST(ElephantLevel, SpotsGoInAnyOrderWithAPauseAfterEachAndTheWashEndsTheVisit) {
    LevelHand hand(elephant, trunkOnly);
    hand.take("plate2.tool1");
    // Spot 2 comes last on purpose: the tap on it during each pause then hits a spot that is still
    // to be treated, and must be ignored until the 1300 ms are over.
    for (const auto* spot : {"trunk.mc4", "trunk.mc1", "trunk.mc5", "trunk.mc3", "trunk.mc2"}) {
        hand.tap(spot);
        hand.game.wait(1299ms);
        hand.tap("trunk.mc2");
        hand.game.wait(1ms);
        // The pause is over, but this spot is done and must stay silent. The next spot is tapped
        // at the same moment and must respond.
        hand.tap(spot);
        EXPECT_EQ(hand.heard(), "virus drop") << spot;
    }

    hand.take("plate2.water5");
    hand.stroke("trunk.hit", 19);
    // The visit ends 3500 ms after the last stroke, and not a millisecond before.
    hand.game.wait(3499ms);
    EXPECT_EQ(hand.frameOf("trunk"), 9);
    EXPECT_FALSE(hand.game.clip("nextmc").showing());
    hand.game.wait(1ms);
    EXPECT_TRUE(hand.game.clip("nextmc").showing());
    EXPECT_EQ(hand.frameOf("char_mc.trunkState"), 3);
    EXPECT_FALSE(hand.game.clip("char_mc.trunkState.plaster").showing());
}

} // namespace
} // namespace zoo
