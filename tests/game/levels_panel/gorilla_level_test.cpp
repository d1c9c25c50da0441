// The gorilla's rules that a straight play-through would not notice.
#include "stagehand/player.h"

namespace zoo {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

// Frames of the hand.
constexpr int noTool = 1, tweezers = 2, sponge = 6, net = 7, caterpillar = 10;

// One visit to lev11 without services. Each variant needs its own game, so the cases build a Visit
// themselves.
struct Visit {
    explicit Visit(int variant) : game({.at = "lev11", .variant = variant, .services = "none"}) {}

    bool holds(int tool) { return game.clip("dragMc01").isOn(tool); }
    void playUntilHolding(int tool) {
        player.playUntil([&] { return holds(tool); });
        game.wait(1s);
        // Drops what was heard on the way, so a case hears its own sounds alone.
        game.takeSounds();
    }
    QPointF middleOf(std::string_view path) { return game.clip(path).stageBounds().center(); }

    HeadlessGame game;
    Player player{game};
};

TEST(Gorilla, EachVariantOffersItsOwnToolsInOrder) {
    // Indexed by variant: 0 has all seven tools, 1 to 3 share them out, and 4 has none.
    const std::vector<std::vector<int>> toolsOfVariant{
        {1, 2, 3, 4, 5, 6, 7}, {1, 2}, {3, 4, 5}, {6, 7}, {}};
    for (int variant = 0; variant <= 4; ++variant) {
        Visit visit(variant);
        std::vector<int> taken;
        visit.player.playUntil([&] {
            // Tool numbers lie one below the hand's frames: the sponge on frame 6 is tool 5. The
            // empty hand gives 0 and a caterpillar 9, and both are passed over.
            const int tool = visit.game.clip("dragMc01").currentFrame() - 1;
            // A tool seen again at the next look, or after a caterpillar, is still the last one
            // and is not listed twice.
            if (tool >= 1 && tool <= 7 && (taken.empty() || taken.back() != tool))
                taken.push_back(tool);
            return visit.game.clip("nextmc").showing();
        });
        EXPECT_THAT(taken, ElementsAreArray(toolsOfVariant.at(std::size_t(variant)))) << variant;
        visit.player.finishScreen();
        EXPECT_EQ(visit.game.label(), variant == 0 ? "cong" : "map");
    }
}

TEST(Gorilla, FreePlayIsKeptBeforeNextIsPressed) {
    Visit visit(0);
    visit.player.playUntil([&] { return visit.game.clip("nextmc").showing(); });

    // Reads the same folder while the first game is still running, so nothing written at its
    // closing can help.
    SimulatedPlatform afterPowerCut({.dataFolder = visit.game.device().dataFolder()});
    EXPECT_FALSE(Progress(afterPowerCut.platform().stores).inStory());
}

TEST(Gorilla, CaterpillarsComeOffInAnyOrderButOnlyOnceAndOneAtATime) {
    Visit visit(1);
    visit.playUntilHolding(tweezers);
    // Measured while the caterpillar is still there, for the second tap on the same place.
    const QPointF third = visit.middleOf("gorillaMc.s3");
    visit.player.tap(third);
    visit.game.wait(1s);
    // A full pair of tweezers takes no second caterpillar.
    visit.player.tap(visit.middleOf("gorillaMc.s1"));
    ASSERT_TRUE(visit.holds(caterpillar));

    visit.player.tap(visit.middleOf("stick"));
    visit.game.takeSounds();
    visit.player.tap(third);
    visit.player.tap(visit.middleOf("stick"));
    EXPECT_THAT(visit.game.takeSounds(), IsEmpty());
    EXPECT_TRUE(visit.holds(tweezers));
    // One step on from frame 1: a single caterpillar was laid down, although the stick was tapped
    // twice.
    EXPECT_EQ(visit.game.clip("stick").currentFrame(), 2);
}

TEST(Gorilla, ACleanSpotNoLongerFillsTheBar) {
    Visit visit(2);
    visit.playUntilHolding(sponge);
    visit.player.rub(visit.middleOf("gorillaMc.dd1"), 120);
    // Rubbing on at the same spot leaves the bar at frame 50, so the other spots are still needed.
    EXPECT_EQ(visit.game.clip("barMc.loadClip").currentFrame(), 50);
}

TEST(Gorilla, OneSweepOfTheNetCountsEveryFlyInIt) {
    Visit visit(3);
    visit.playUntilHolding(net);
    // Two flies in one place: the first sweep must count both, so five sweeps do for six flies.
    visit.game.clip("insectMc.in2").setPosition(visit.game.clip("insectMc.in1").position());
    for (const int fly : {1, 3, 4, 5, 6}) {
        // The net may not go before the last sweep.
        ASSERT_TRUE(visit.holds(net)) << fly;
        visit.player.tap(visit.middleOf(numbered("insectMc.in", fly)));
    }
    EXPECT_TRUE(visit.holds(noTool));
}

TEST(Gorilla, TheNetWaitsUntilTheFliesAreScratchedOut) {
    Visit visit(3);
    visit.game.wait(5s);
    visit.player.tap(visit.middleOf("too6"));
    // Five seconds of waiting do not replace the scratching: the net cannot be taken and the flies
    // stay hidden.
    EXPECT_TRUE(visit.holds(noTool));
    EXPECT_FALSE(visit.game.clip("insectMc").visible());
}

} // namespace
} // namespace zoo
