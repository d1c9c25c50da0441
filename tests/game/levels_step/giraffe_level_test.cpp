/*
 * Plays the giraffe's level, lev9, made of a meal and a birth: odd variants hold the meal, even
 * ones the birth, and 0 both. The meal comes in an order that depends on the game's seed, so the
 * tests watch the feeder or look for the food on offer and do not count on a fixed order. The
 * tests of the birth cover the scanner, the looped sounds and the drying of the calf.
 */
#include "support/level_hand.h"

#include <set>

namespace zoo {
namespace {

constexpr const char* giraffe = "lev9";
// The frame of placefood with no food in it; foods 1 to 4 are frames 2 to 5.
constexpr int emptyFeeder = 6;

// Plays to the end, and gives the foods in the order in which they were eaten.
std::vector<int> foodsEatenIn(HeadlessGame& game) {
    std::vector<int> eaten;
    int last = emptyFeeder;
    Player(game).playUntil([&] {
        const int frame = game.clip("placefood").currentFrame();
        // std::exchange stores the new frame and returns the old one, so a food is noted once,
        // when the frame changes, however often this is asked. Frame 3, for example, is food 2.
        if (std::exchange(last, frame) != frame && frame != emptyFeeder)
            eaten.push_back(frame - 1);
        return game.clip("nextmc").showing();
    });
    return eaten;
}

TEST(GiraffeLevel, OddVariantsAreTheMealEvenOnesTheBirthAndTheStoryBoth) {
    for (int variant = 0; variant <= 4; ++variant) {
        SCOPED_TRACE(variant);
        LevelHand hand(giraffe, variant);
        EXPECT_EQ(foodsEatenIn(hand.game).size(), variant == 2 || variant == 4 ? 0U : 4U);
        EXPECT_EQ(hand.frameOf("baby"), variant == 1 || variant == 3 ? 1 : 5);
    }
}

TEST(GiraffeLevel, EachFoodIsEatenOnceInAShuffledOrder) {
    std::set<std::vector<int>> orders;
    // The seeds are fixed, so the result is repeatable. Four foods have 24 orders; the set drops
    // repeats, and six games must give at least three different ones.
    for (quint32 seed = 1; seed <= 6; ++seed) {
        HeadlessGame game({.at = giraffe, .variant = 1, .seed = seed});
        const std::vector<int> eaten = foodsEatenIn(game);
        EXPECT_THAT(eaten, testing::UnorderedElementsAre(1, 2, 3, 4));
        orders.insert(eaten);
    }
    EXPECT_GT(orders.size(), 2U);
}

TEST(GiraffeLevel, SheBendsToFoodBroughtToHerFaceAndIsUpAgainForTheNext) {
    LevelHand hand(giraffe, 1);
    hand.game.wait(2s);
    for (const char* food : {"obj1", "obj2", "obj3", "obj4"})
        if (hand.game.clip(food).buttonMode())
            hand.tap(food);
    // Noted before she bends. y grows downwards, so a bent neck has the larger y.
    const QPointF upright = hand.middleOf("char_mc.neck.face");
    hand.tap(upright);
    hand.game.wait(1s);
    EXPECT_GT(hand.middleOf("char_mc.neck.face").y(), upright.y() + 100);
    hand.game.wait(1s);
    EXPECT_NEAR(hand.middleOf("char_mc.neck.face").y(), upright.y(), 30);
}

TEST(GiraffeLevel, TheScannerShowsThreeViewsAndTheFourthClickSwitchesItOff) {
    LevelHand hand(giraffe, 2);
    // Each click moves to the next view, and the fourth goes back to frame 1 with another sound.
    // The second tap comes at once and must neither skip a view nor sound.
    for (const auto& [view, sound] :
         {std::pair{2, "zoom"}, {3, "zoom"}, {4, "zoom"}, {1, "clickSnd"}}) {
        hand.playUntilArmed("scan.hit");
        hand.heard();
        hand.tap("scan.hit");
        hand.tap("scan.hit");
        EXPECT_EQ(hand.frameOf("scan"), view);
        EXPECT_EQ(hand.heard(), sound);
    }
}

TEST(GiraffeLevel, LoopedSoundsLastAsLongAsTheirAnimations) {
    LevelHand hand(giraffe, 2);
    const auto& playing = hand.game.device().audio().playing;
    for (const char* sound : {"air1", "beat"}) {
        SCOPED_TRACE(sound);
        Player(hand.game).playUntil([&] { return playing.contains(sound); });
        // The sound must still play after 3500 ms and have stopped by 4100 ms.
        hand.game.wait(3500ms);
        EXPECT_TRUE(playing.contains(sound));
        hand.game.wait(600ms);
        EXPECT_FALSE(playing.contains(sound));
    }
}

TEST(GiraffeLevel, TheCalfIsDryAfterAHundredMovesOverIt) {
    LevelHand hand(giraffe, 2);
    hand.playUntilArmed("plate3.towel");
    hand.game.wait(500ms);
    hand.tap("plate3.towel");
    hand.stroke("baby.hit", 60);
    // Moves away from the calf must not count: 60 + 39 leave the meter at 99, and the next one is
    // the hundredth.
    hand.stroke("char_mc.hit", 60);
    hand.stroke("baby.hit", 39);
    EXPECT_TRUE(hand.game.clip("towel").dragging());
    EXPECT_EQ(hand.frameOf("l54"), 99);
    hand.stroke("baby.hit", 1);
    EXPECT_FALSE(hand.game.clip("towel").dragging());
    EXPECT_TRUE(hand.game.clip("plate3.towel").showing());
}

} // namespace
} // namespace zoo
