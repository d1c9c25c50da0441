/*
 * Plays the screen on which 25 items go from their shelf into a box, one offered at a time. The
 * fixture taps the box and then empties the list of sounds, so a test starts with item 1 on offer
 * and hears its own sounds alone. Drags go from an item's shelf position to the drop zone, and
 * packed tells whether the item then shows in the box.
 */
#include "stagehand/player.h"

namespace zoo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct BoxTest : testing::Test {
    BoxTest() {
        player.tap(game.clip("box"));
        game.wait(10ms);
        game.takeSounds();
    }
    void TearDown() override { EXPECT_THAT(game.errors, IsEmpty()); }

    QPointF shelf(int item) { return game.scene().clip("obj", item).position(); }
    bool packed(int item) { return game.scene().clip("box.obj", item).showing(); }
    QRectF dropZone() { return game.scene().find("box.hit")->stageBounds(); }

    // Has to stand before the player, which is built from it.
    HeadlessGame game{{.at = "s1"}};
    Player player{game};
};

TEST_F(BoxTest, OnlyTheOfferedItemCanBeTakenAndNoneDuringThePause) {
    player.drag(shelf(2), dropZone().center());
    player.tap(game.clip("box"));
    EXPECT_THAT(game.takeSounds(), IsEmpty());

    player.drag(shelf(1), dropZone().topLeft() - QPointF(30, 30)); // its corner is enough
    EXPECT_THAT(game.takeSounds(), ElementsAre("objDrag", "objDrop"));
    EXPECT_TRUE(packed(1));

    // Tried at once, the second item is not taken: the pause after a drop has to pass first, and 1
    // s is enough.
    player.drag(shelf(2), dropZone().center());
    EXPECT_FALSE(packed(2));
    EXPECT_FALSE(player.arrowTarget());
    game.wait(1s);
    EXPECT_FALSE(game.clip("dragHint").showing());
    player.drag(shelf(2), dropZone().center());
    EXPECT_TRUE(packed(2));
}

TEST_F(BoxTest, AMissPutsTheItemBackAndOffersItAgain) {
    const std::optional<QPointF> offered = player.arrowTarget();
    game.down(shelf(1));
    EXPECT_FALSE(game.clip("obj1").showing());
    EXPECT_EQ(game.stage().pointer().cursor(), Pointer::Cursor::hidden);
    // Released where it was pressed, the item has not reached the drop zone, which makes this a
    // miss.
    game.up(shelf(1)); // the nearest that an item is to the box

    EXPECT_FALSE(packed(1));
    EXPECT_TRUE(game.clip("obj1").showing());
    EXPECT_EQ(game.scene().childIndex(game.clip("item1")), 0);
    EXPECT_EQ(player.arrowTarget(), offered);
    EXPECT_TRUE(game.clip("dragHint").showing());
    EXPECT_NE(game.stage().pointer().cursor(), Pointer::Cursor::hidden);
}

TEST_F(BoxTest, NextWaitsForTheFullBoxToBeClosedAndIsNotCounted) {
    player.playUntil([&] { return packed(25); });
    for (int item = 1; item < 25; ++item)
        EXPECT_TRUE(packed(item)) << item;
    // Time alone does not bring Next for a full box; the tap where the arrow points closes it
    // first.
    game.wait(3s);
    EXPECT_FALSE(player.sees("nextmc"));

    player.tap(player.arrowTarget().value());
    EXPECT_TRUE(game.clip("box").isOn(3));
    const int counted = game.scene().countPlay;
    player.tap(game.clip("nextmc"));
    EXPECT_EQ(game.label(), "map");
    EXPECT_EQ(game.scene().countPlay, counted);
}

} // namespace
} // namespace zoo
