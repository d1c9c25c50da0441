// The counts, pauses and sounds of the lion and the crocodile, and through them the step machine.
#include "support/level_hand.h"

namespace zoo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto lion = "lev6";
constexpr auto crocodile = "lev10";
// A point off the targets. Moving here between strokes makes every return to a target a new move
// onto it.
constexpr QPointF nowhere(1100, 560);

// A LevelHand with a Player on the same game: the player carries the level to a step, and the test
// then acts by hand. The base is built before the members, so the game exists by the time the
// player is bound to it.
struct Visit : LevelHand {
    using LevelHand::LevelHand;

    // Asks what the player can see; null means that the path is not in sight.
    bool shows(std::string_view path) const { return player.sees(path) != nullptr; }
    void playUntilSeen(std::string_view path) {
        player.playUntil([&] { return shows(path); });
    }
    // Stops as soon as the tool is in hand, so that the test makes the first use of it.
    void playUntilHolding(std::string_view tool) {
        player.playUntil([&] { return game.clip(tool).dragging(); });
    }
    // The sounds that a tap makes.
    QStringList soundsOfTap(std::string_view path) {
        // Clears older sounds, so that the result holds only those of this tap.
        heard();
        tap(path);
        return game.takeSounds();
    }

    Player player{game};
};

TEST(DentistLevel, RubbingTakesItsCountOfMovesAndOnlyThoseOnTheTarget) {
    // One target to rub: the moves it takes, and the frame its meter then shows. keepsTool marks a
    // target after which the same tool goes straight on to the next.
    struct Patch {
        const char* tool;
        const char* target;
        int moves;
        const char* meter;
        int meterAtEnd;
        bool keepsTool = false;
    };
    // The meter need not gain one frame a move: 29 moves with the filling end on frame 116, which
    // is 4 x 29. Where a tool has two targets the meter runs on, as with brush1, from 100 to 200.
    const std::pair<const char*, std::vector<Patch>> treatments[] = {
        {lion,
         {{"brush1", "char_mc.dust1", 100, "l1", 100, true},
          {"brush1", "char_mc.dust2", 100, "l1", 200},
          {"brush", "char_mc.clean1", 50, "l1", 50, true},
          {"brush", "char_mc.clean2", 50, "l1", 150},
          {"filling", "teeth.hit", 29, "l1", 116},
          {"filling", "teeth.hit", 29, "l1", 116}}},
        {crocodile,
         {{"brush", "char_mc.dust", 99, "l69", 99},
          {"water", "char_mc.bubble", 99, "l69", 99},
          {"fill", "teeth.hit", 50, "l69", 50},
          {"fill", "teeth.hit", 99, "l69", 99},
          {"tudss", "char_mc.tongue", 100, "l69", 100}}},
    };
    for (const auto& [label, patches] : treatments) {
        Visit visit(label);
        for (const Patch& patch : patches) {
            SCOPED_TRACE(patch.target);
            visit.playUntilHolding(patch.tool);
            visit.tap(nowhere); // the crocodile's bird waits for a click
            // Each round goes off the target and back on, and only the second half may count;
            // otherwise the tool would be gone after about half the rounds. The check before each
            // round shows that the count is not reached early, and the one after the loop that it
            // is not reached late.
            for (int move = 0; move < patch.moves; ++move) {
                ASSERT_TRUE(visit.game.clip(patch.tool).dragging()) << "after " << move;
                visit.game.move(nowhere);
                visit.game.move(visit.middleOf(patch.target));
            }
            EXPECT_EQ(visit.game.clip(patch.tool).dragging(), patch.keepsTool);
            EXPECT_EQ(visit.game.clip(patch.meter).currentFrame(), patch.meterAtEnd);
            // The fill is at full height only when the tool is done. After the first of brush1's
            // two targets the meter is at 100 of 200, so it must be short of 1.
            const double filled = visit.game.clip(patch.meter).find("fill")->scaleY();
            EXPECT_EQ(filled == 1, !patch.keepsTool) << "the meter stands at " << filled;
            // The looped sound must not outlast the rubbing.
            EXPECT_FALSE(visit.game.device().audio().playing.contains("shower1"));
        }
    }
}

TEST(DentistLevel, AStepListensOnlyOnceThePauseBeforeItIsOver) {
    Visit visit(lion);
    // Waits for a fixed moment since the game began, whatever time has already passed: at 1499 ms
    // a tap is still ignored, and at 1500 ms it counts.
    visit.game.wait(1499ms - visit.game.now());
    EXPECT_THAT(visit.soundsOfTap("char_mc.hit"), IsEmpty());
    visit.game.wait(1ms);
    EXPECT_THAT(visit.soundsOfTap("char_mc.hit"), ElementsAre("clickSnd"));
    // The step takes one tap and then stops listening, so a second tap is silent.
    EXPECT_THAT(visit.soundsOfTap("char_mc.hit"), IsEmpty());

    // The tool is not yet on offer 1500 ms after the tap, but it is one millisecond later.
    visit.game.wait(1500ms);
    EXPECT_THAT(visit.soundsOfTap("plate1.brush1"), IsEmpty());
    visit.game.wait(1ms);
    // A wrong tool from the same plate is silent and does not use up the step.
    EXPECT_THAT(visit.soundsOfTap("plate1.tool2"), IsEmpty());
    EXPECT_THAT(visit.soundsOfTap("plate1.brush1"), ElementsAre("clickSnd"));
    EXPECT_TRUE(visit.game.clip("brush1").dragging());
    EXPECT_FALSE(visit.shows("plate1.brush1"));
}

TEST(DentistLevel, TheHandMimesAtWhateverIsToBeTouchedNext) {
    Visit visit(lion);
    // Gives the hint 200 ms to get there, then asks that it is showing, fully opaque and less than
    // 80 from the middle of the target.
    const auto mimesAt = [&](const char* hint, const char* target) {
        visit.game.wait(200ms);
        const Clip& hand = visit.game.clip(hint);
        return hand.showing() && hand.alpha() == 1 &&
               QLineF(hand.position(), visit.middleOf(target)).length() < 80;
    };
    visit.playUntilHolding("brush1");
    visit.game.move(visit.middleOf("char_mc.dust1")); // the arrow goes, the hand stays
    EXPECT_TRUE(mimesAt("animats", "char_mc.dust1"));

    // Rubbing and tapping have different hints, animats and clickfunds. After the thing is picked
    // up, the second one must move on to the dish.
    visit.playUntilHolding("tool2");
    EXPECT_TRUE(mimesAt("clickfunds", "char_mc.w1"));
    visit.tap("char_mc.w1");
    EXPECT_TRUE(mimesAt("clickfunds", "char_mc.plate4"));
}

TEST(DentistLevel, ASlotGlowsWhileItsToolIsOnOfferAndIsEmptyWhileItIsInHand) {
    Visit visit(crocodile);
    visit.playUntilSeen("water.glow");
    EXPECT_FALSE(visit.shows("brush.glow"));
    EXPECT_FALSE(visit.shows("emptySlot"));
    // Noted while the glow is there, since it is gone once the tool is taken and the empty slot is
    // to be compared with this place.
    const QPointF slot = visit.middleOf("water.glow");

    visit.playUntilHolding("water");
    EXPECT_FALSE(visit.shows("water.glow"));
    EXPECT_LT(QLineF(visit.game.clip("emptySlot").position(), slot).length(), 4);

    visit.playUntilSeen("teeth");
    EXPECT_FALSE(visit.shows("emptySlot"));
}

TEST(DentistLevel, ThingsGoToTheDishOneByOneAndInOrder) {
    Visit visit(lion);
    visit.playUntilHolding("tool2");
    // With nothing picked up the dish is silent, and so is the third thing before its turn.
    EXPECT_THAT(visit.soundsOfTap("char_mc.plate4"), IsEmpty());
    EXPECT_THAT(visit.soundsOfTap("char_mc.w3"), IsEmpty());
    for (int object = 1; object <= 3; ++object) {
        const std::string path = numbered("char_mc.w", object);
        EXPECT_THAT(visit.soundsOfTap(path), ElementsAre("objDrag"));
        // The same thing cannot be taken twice. The tool's frame shows what it holds: the first
        // thing is frame 2, the third frame 4.
        EXPECT_THAT(visit.soundsOfTap(path), IsEmpty());
        EXPECT_EQ(visit.game.clip("tool2").currentFrame(), object + 1);
        visit.game.wait(200ms);
        EXPECT_FALSE(visit.shows("char_mc.a1")) << "it points at a thing that is gone";
        EXPECT_THAT(visit.soundsOfTap("char_mc.plate4"), ElementsAre("objDrop"));
    }
    EXPECT_FALSE(visit.player.holdsSomething());
    EXPECT_TRUE(visit.shows("plate1.tool2"));
}

TEST(DentistLevel, TheLastDesignChosenStaysAndThePliersRestMeanwhile) {
    for (const char* label : {lion, crocodile}) {
        SCOPED_TRACE(label);
        Visit visit(label, 2);
        visit.playUntilSeen("plate2");
        visit.game.wait(500ms);
        // There is nothing to confirm until a design is chosen, and the pliers do not work on b1
        // while the choice is open.
        EXPECT_FALSE(visit.shows("plate2.okmc"));
        EXPECT_THAT(visit.soundsOfTap("char_mc.b1"), IsEmpty());

        // The second choice replaces the first: t1 ends on frame 7, the number of the design
        // itself. Only after okmc does the tap on b2 sound.
        visit.tap("plate2.obj3");
        visit.tap("plate2.obj7");
        visit.tap("plate2.okmc");
        EXPECT_TRUE(visit.shows("char_mc.t1"));
        EXPECT_EQ(visit.game.clip("char_mc.t1").currentFrame(), 7);
        EXPECT_FALSE(visit.shows("char_mc.t2"));
        EXPECT_THAT(visit.soundsOfTap("char_mc.b2"), ElementsAre("teeth"));
    }
}

TEST(DentistLevel, FreePlayShowsAndTreatsOnlyItsOwnHalf) {
    // What must come into sight at some time during a variant, and what must not at any time.
    // Variant 3 belongs to neither half and goes on to foo2.
    struct Half {
        const char* label;
        int variant;
        std::vector<const char*> shown, neverShown;
    };
    const Half halves[] = {
        {lion, 1, {"char_mc.w1", "char_mc.t3", "teeth"}, {"char_mc.b1", "injection", "plate2"}},
        {lion, 2, {"char_mc.b3", "char_mc.mc2"}, {"char_mc.dust1", "char_mc.hole2", "teeth"}},
        {lion, 3, {"foo2"}, {"plate1", "char_mc.pimp", "char_mc.w1"}},
        {crocodile, 1, {"char_mc.w4", "char_mc.t4", "teeth"}, {"char_mc.tongue", "tool", "plate2"}},
        {crocodile, 2, {"char_mc.b4", "tudss"}, {"char_mc.dust", "char_mc.w1", "brush", "teeth"}},
        {crocodile, 3, {"foo2"}, {"plate", "oinment", "char_mc.w1"}},
    };
    for (const Half& half : halves) {
        SCOPED_TRACE(half.label + numbered(" variant ", half.variant));
        Visit visit(half.label, half.variant);
        std::set<std::string> seen;
        visit.player.playUntil([&] {
            // Notes sightings all through the visit, as many things are gone by the end. Both
            // lists are watched, so that a thing from the wrong half turns up in the set and fails
            // the comparison.
            for (const auto* paths : {&half.shown, &half.neverShown})
                for (const char* path : *paths)
                    if (visit.shows(path))
                        seen.insert(path);
            return visit.shows("nextmc");
        });
        EXPECT_THAT(seen, testing::UnorderedElementsAreArray(half.shown));
    }
}

TEST(DentistLevel, TwoInjectionsInQuickSuccessionEndTheLionsVisitOnce) {
    Visit visit(lion, 2);
    visit.playUntilHolding("injection");
    EXPECT_THAT(visit.soundsOfTap("char_mc.mc1"), ElementsAre("needle"));
    EXPECT_THAT(visit.soundsOfTap("char_mc.mc1"), IsEmpty());
    // The second injection follows 200 ms after the first, while the game may still be busy with
    // that one. A single "lion" in the ten seconds after shows that the visit is ended once.
    visit.game.wait(200ms);
    EXPECT_THAT(visit.soundsOfTap("char_mc.mc2"), ElementsAre("needle"));

    visit.game.wait(10s);
    EXPECT_THAT(visit.game.takeSounds(), ElementsAre("lion"));
    EXPECT_TRUE(visit.shows("nextmc"));
}

} // namespace
} // namespace zoo
