/*
 * Feeds the animals of nine levels by taps. One tap picks up the offered food and another on the
 * mouth hands it over, food after food, until nextmc appears. The first case follows the tiger
 * with exact times, the second compares the frames of cards and mouths with a table.
 */
#include "support/level_hand.h"

namespace zoo {
namespace {

constexpr auto tigerMouth = "bgMcc1.tigercc1.arrHit";

TEST(FeedingGame, OnlyTheOfferedFoodCanBeTakenAndOnlyTheMouthTakesIt) {
    LevelHand hand("lev2", 3);
    const Pointer& pointer = hand.game.stage().pointer();
    hand.game.wait(1600ms);
    hand.heard();
    // The second food is not on offer yet, so the tap picks up nothing.
    hand.tap("foo2");
    EXPECT_EQ(pointer.dragged(), nullptr);

    hand.tap("foo1");
    // With the food in hand, a tap on its card or beside the mouth neither drops it nor makes a
    // sound.
    hand.tap("foo1");
    hand.tap({200, 600});
    EXPECT_EQ(pointer.dragged(), &hand.game.clip("fq1"));
    EXPECT_EQ(pointer.cursor(), Pointer::Cursor::hidden);
    EXPECT_EQ(hand.heard(), "drop objDrop");

    const QPointF mouth = hand.middleOf("bgMcc1.tigercc1.arrHit.hit1");
    hand.tap(mouth);
    hand.tap(mouth);
    hand.tap("foo1");
    // One eat for three taps: the second on the mouth and the one on the eaten food do nothing.
    EXPECT_EQ(hand.heard(), "drop objDrop eat");
    EXPECT_EQ(pointer.dragged(), nullptr);

    hand.game.wait(1499ms);
    EXPECT_FALSE(hand.game.clip("foo1.tick").showing());
    hand.game.wait(1ms);
    EXPECT_TRUE(hand.game.clip("foo1.tick").showing());

    hand.tap("foo2");
    EXPECT_EQ(hand.frameOf(tigerMouth), 1);
    hand.tap(mouth);
    EXPECT_EQ(hand.game.clip(tigerMouth).clip("morsel").currentFrame(), 2);
    // 2699 ms after the last mouthful nextmc is still hidden; the next millisecond brings it.
    hand.game.wait(1500ms + 1199ms);
    EXPECT_FALSE(hand.game.clip("foo2").showing());
    EXPECT_FALSE(hand.game.clip("nextmc").showing());
    hand.game.wait(1ms);
    EXPECT_TRUE(hand.game.clip("nextmc").showing());
}

// The mouth may be anywhere inside the patient.
const Clip* mouthIn(const Clip& clip) {
    // Searches depth first, the clip itself before its children, and gives null if there is no
    // arrHit.
    if (clip.name() == "arrHit")
        return &clip;
    for (const auto& child : clip.children())
        if (const Clip* found = child->asClip() ? mouthIn(*child->asClip()) : nullptr)
            return found;
    return nullptr;
}

TEST(FeedingGame, EachAnimalEatsItsOwnFoodsInOrder) {
    const std::vector<std::pair<const char*, std::vector<int>>> menus{
        {"lev2", {1, 2}},     {"lev3", {3, 4, 5}}, {"lev4", {6, 7}},
        {"lev5", {8, 9, 10}}, {"lev6", {11, 12}},  {"lev7", {13, 14, 15}},
        {"lev8", {16, 17}},   {"lev10", {18, 19}}, {"lev11", {20, 21, 22}},
    };
    for (const auto& [label, foods] : menus) {
        SCOPED_TRACE(label);
        LevelHand hand(label, 4);
        Player player(hand.game);
        int turn = 0;
        for (const int food : foods) {
            // Cards count from 1 in each level, while foods are numbered across the animals: foo1
            // of lev5 shows frame 8.
            const std::string card = numbered("foo", ++turn);
            hand.playUntilArmed(card);
            EXPECT_EQ(hand.frameOf(card), food);
            // The mouth's frame is the food's number plus 2, so food 8 is eaten on frame 10.
            player.playUntil([&] { return mouthIn(hand.game.scene())->isOn(food + 2); });
        }
        hand.game.wait(2700ms);
        EXPECT_TRUE(hand.game.clip("nextmc").showing());
    }
}

} // namespace
} // namespace zoo
