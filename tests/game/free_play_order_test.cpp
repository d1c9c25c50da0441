/*
 * Checks the order in which free play offers its ten stops, two to a visit. Each visit first
 * renews the order if that is due and then takes the next pair, so five visits make a round.
 */
#include "game/free_play_order.h"

namespace zoo {
namespace {

using Pairs = std::vector<FreePlayOrder::Pair>;

struct FreePlayOrderTest : testing::Test {
    Pairs visit(int times) {
        Pairs pairs;
        for (int i = 0; i < times; ++i) {
            order.renewIfDue(random);
            pairs.push_back(order.nextPair());
        }
        return pairs;
    }

    // The fixed seed keeps the comparison of two shuffled orders from failing by chance.
    Random random{1};
    FreePlayOrder order;
};

TEST_F(FreePlayOrderTest, FiveVisitsOfferEveryStopOnceAndTheSixthBeginsANewOrder) {
    const Pairs first = visit(5);
    const Pairs second = visit(5);
    EXPECT_NE(first, second);
    for (const Pairs& pairs : {first, second}) {
        std::vector<int> stops;
        for (const auto& pair : pairs)
            stops.insert(stops.end(), pair.begin(), pair.end());
        EXPECT_THAT(stops, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    }
}

TEST_F(FreePlayOrderTest, SteppingBackRepeatsThePairButStartsOverAfterTheFifth) {
    Pairs offered;
    for (int pair = 1; pair <= 5; ++pair) {
        offered.push_back(visit(1).front());
        order.stepBack();
        // After pairs 1 to 4 the same pair returns. After the fifth, the same order starts again
        // from its first pair.
        EXPECT_EQ(visit(1).front(), pair < 5 ? offered.back() : offered.front()) << pair;
    }
}

} // namespace
} // namespace zoo
