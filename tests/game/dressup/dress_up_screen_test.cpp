/*
 * Plays the dressing screen with a simulated pointer, under each of its two labels, lev1 and
 * lev_01. Choices are dragged onto the doctor's numbered slots, and the outcome is read back from
 * the artwork a slot shows, the scene's levelArr, the sounds and, after a move to the map, the
 * driver in the van. The fixture builds a fresh game for each case and requires its list of errors
 * to be empty at the end.
 */
#include "stagehand/player.h"

namespace zoo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct DressUp : testing::TestWithParam<std::string> {
    void TearDown() override { EXPECT_THAT(game.errors, IsEmpty()); }

    Clip& slot(int category) { return game.scene().clip("char_mc.item", category); }
    void drop(std::string_view choice, int onSlot) {
        player.drag(player.aimAt(game.clip(choice)), slot(onSlot).stageBounds().center());
    }
    // The picture of what a slot shows.
    static const Artwork* look(const Clip& clip) { return clip.children().front()->artwork(); }

    // Must stay above the player, whose initializer takes the finished game.
    HeadlessGame game{{.at = QString::fromStdString(GetParam())}};
    Player player{game};
};

TEST_P(DressUp, EveryChoiceIsWornAsItLooksInTheWardrobeAndInTheVan) {
    const Doctor doctor = game.scene().charNum1;
    for (const outfit::Category category : outfit::categories) {
        game.scene().unlocks.unlock(doctor, category);
        for (int number = 1; number <= outfit::choiceCount; ++number) {
            const std::string choice = numbered("obj", outfit::clipNumber(category, number));
            SCOPED_TRACE(choice);
            // Matters on the first pass, when the game still stands on the screen it entered
            // before the unlock. Later passes already end on the map.
            game.scene().gotoAndStop("map");
            game.scene().gotoAndStop(GetParam());
            const QPointF home = game.clip(choice).position();
            // Read before the drop, so the slot is compared with the picture that the wardrobe
            // offered.
            const Artwork* chosen = look(game.clip(choice));
            drop(choice, category);
            EXPECT_EQ(look(slot(category)), chosen);
            EXPECT_EQ(game.clip(choice).position(), home);

            game.scene().gotoAndStop("map");
            // Relies on the order of the categories: the boy's van is checked up to the mask, the
            // other doctor's up to the shoe.
            if (category <= (doctor == Doctor::boy ? outfit::mask : outfit::shoe)) {
                EXPECT_EQ(look(game.scene().clip("vanMc.van.driver.mainChar.item", category)),
                          chosen);
            }
        }
    }
}

TEST_P(DressUp, AChoiceKeepsItsGripAndADropOnAnotherSlotChangesNothing) {
    Clip& hat = game.clip("obj22");
    const QPointF home = hat.position();
    const auto worn = game.scene().levelArr;
    game.takeSounds();
    game.down(home + QPointF(30, 20));
    game.move(home + QPointF(-70, 120));
    // Gripped at (30, 20) and moved to (-70, 120), the hat shifts by the difference, (-100, 100),
    // instead of jumping to the pointer.
    EXPECT_EQ(hat.position(), home + QPointF(-100, 100));
    game.up(slot(outfit::shoe).stageBounds().center());

    EXPECT_EQ(hat.position(), home);
    EXPECT_EQ(game.scene().levelArr, worn);
    // The pick-up is heard, but the miss adds no sound.
    EXPECT_THAT(game.takeSounds(), ElementsAre("objDrag"));
}

TEST_P(DressUp, TheHandShowsHowToDragUntilSomethingIsWorn) {
    player.tap(game.clip("obj12"));
    EXPECT_TRUE(game.clip("dragHint").showing());
    drop("obj12", outfit::dress);
    EXPECT_FALSE(game.clip("dragHint").showing());
    player.tap(game.clip("obj14"));
    EXPECT_FALSE(game.clip("dragHint").showing());
}

TEST_P(DressUp, DoneBringsThirtyStarsOnceAndNextAndEndsTheDressing) {
    game.wait(1s);
    EXPECT_FALSE(player.sees("nextmc"));
    // Kept as a point, so the second press needs no visible button. The count of 30 stars then
    // shows that it added none.
    const QPointF done = player.aimAt(game.clip("donemc"));
    for (int taps = 0; taps < 2; ++taps) {
        game.down(done);
        game.up(done);
    }
    const auto& stars = game.clip("cont").children();
    ASSERT_EQ(stars.size(), 30U);
    const QPointF first = stars.front()->position();
    // 1990 ms and then 20 more bracket the two-second mark at which the first star sets off.
    game.wait(1990ms);
    EXPECT_EQ(stars.front()->position(), first);
    game.wait(20ms);
    EXPECT_NE(stars.front()->position(), first);

    // After Done a drop dresses nobody: the slot stays on frame 1.
    drop("obj12", outfit::dress);
    EXPECT_TRUE(slot(outfit::dress).isOn(1));
    EXPECT_FALSE(player.sees("donemc"));
    player.tap(game.clip("nextmc"));
    EXPECT_EQ(game.label(), "map");
    EXPECT_FALSE(game.clip("cont").showing());
}

TEST_P(DressUp, ALockCoversItsWholeChoice) {
    // The two screens name their locks differently, with and without the underscore.
    const char* stem = GetParam() == "lev1" ? "mcAd_" : "mcAd";
    for (const outfit::Category category : outfit::categories) {
        for (const int choice : outfit::lockedChoices(category)) {
            const int number = outfit::clipNumber(category, choice);
            Clip& lock = game.scene().clip(stem, number);
            const QRectF covered = game.scene().clip("obj", number).stageBounds();
            EXPECT_TRUE(lock.stageBounds().contains(covered)) << number;
            // Covering is not enough: the lock must also be what the pointer hits, or a press
            // would reach the choice beneath.
            EXPECT_EQ(&game.stage().pointer().targetAt(covered.center()), &lock) << number;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Doctors, DressUp, testing::Values("lev1", "lev_01"),
                         [](const auto& label) { return label.param; });

} // namespace
} // namespace zoo
