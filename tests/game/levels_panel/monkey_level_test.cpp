// The monkey's rules that a straight play-through would not notice.
#include "stagehand/player.h"

namespace zoo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Frames of the hand, and places on the stage.
constexpr int noTool = 1, firstLeaf = 2, tweezers = 5, swab = 7, ointment = 8, scanner = 10,
              bandage = 11, syringe = 12;
constexpr QPointF sky(1000, 200), bin(240, 610), tray(1035, 480), forehead(620, 160),
    belly(640, 468), soreArm(462, 456), goodArm(788, 424);

class Monkey : public testing::Test {
protected:
    // Lets the player work up to the wanted tool and drops the sounds so far, so a case hears its
    // own alone.
    void playUntilHolding(int tool) {
        player.playUntil([&] { return holds(tool); });
        game.takeSounds();
    }
    bool holds(int tool) { return game.clip("dragMc01").isOn(tool); }
    int frameOf(std::string_view path) { return game.clip(path).currentFrame(); }

    HeadlessGame game{{.at = "lev3", .services = "none"}};
    Player player{game};
};

TEST_F(Monkey, ALeafStaysInHandUntilItIsLetGoOverTheBin) {
    playUntilHolding(firstLeaf);
    // The press is over the bin but the release is not, so the leaf stays. What counts is where it
    // is let go.
    player.drag(bin, sky);
    EXPECT_TRUE(holds(firstLeaf));
    player.drag(sky, bin);
    EXPECT_TRUE(holds(noTool));
    EXPECT_THAT(game.takeSounds(), ElementsAre("teeth"));
}

TEST_F(Monkey, EmptyTweezersLayNothingOnTheTray) {
    playUntilHolding(tweezers);
    // The first drag brings something from the arrow's place to the tray, which moves on to frame
    // 2. It relies on an arrow being shown.
    player.drag(*player.arrowTarget(), tray);
    ASSERT_EQ(frameOf("trayMc"), 2);
    // Now the tweezers are empty, and the tray must not count this tap.
    player.tap(tray);
    EXPECT_EQ(frameOf("trayMc"), 2);
    EXPECT_TRUE(holds(tweezers));
}

TEST_F(Monkey, TheBarNeedsAllThreeWoundsAndTheSwabThenStaysInHand) {
    playUntilHolding(swab);
    player.rub(belly, 100);
    // A long rub on one wound gets no further than frame 30.
    EXPECT_EQ(frameOf("barMc.loadClip"), 30);
    player.rub(forehead, 40);
    player.rub(goodArm, 40);
    EXPECT_EQ(frameOf("barMc"), 2);
    game.wait(2s);
    // The full bar does not put the swab away; that takes a tap on the tray.
    EXPECT_TRUE(holds(swab));
    player.tap(tray);
    EXPECT_TRUE(holds(noTool));
}

TEST_F(Monkey, ABiteTakesOintmentOnce) {
    playUntilHolding(ointment);
    player.tap(belly);
    player.tap(belly);
    EXPECT_EQ(frameOf("bgMcc1.bb02"), 31);
    // One sound for two taps: the second finds the bite already treated.
    EXPECT_THAT(game.takeSounds(), ElementsAre("teeth"));
}

TEST_F(Monkey, BonesShowOnlyInTheScannerUntilTwoSecondsAfterTheCrackIsFirstSeen) {
    playUntilHolding(scanner);
    // Judges the finished picture: a pixel with more blue than red and with green below 110 counts
    // as X-ray.
    const auto showsXRay = [&](QPointF point) {
        const QColor colour = game.picture().pixelColor(point.toPoint());
        return colour.blue() > colour.red() && colour.green() < 110;
    };
    constexpr QPointF besideEar(900, 150), underHand(360, 600);
    game.move(besideEar);
    EXPECT_TRUE(showsXRay(besideEar));
    // The scanner is held beside the ear, so the bones under the hand must stay out of sight.
    EXPECT_FALSE(showsXRay(underHand));

    player.rub(soreArm, 100); // 1.7 s
    EXPECT_THAT(game.takeSounds(), ElementsAre("drop", "objDrop"));
    // The crack has been seen, but the two seconds are not over, so the scanner is still in hand.
    EXPECT_TRUE(holds(scanner));
    game.wait(3s);
    EXPECT_THAT(game.takeSounds(), ElementsAre("panel"));
    EXPECT_TRUE(showsXRay(besideEar));
    // Now the X-ray covers both places, wherever the pointer is.
    EXPECT_TRUE(showsXRay(underHand));
}

TEST_F(Monkey, TheBandageTakesSixTurns) {
    playUntilHolding(bandage);
    // A tap beside the arm is silent and must not count as a turn, or the bandage would be gone
    // before the sixth.
    player.tap(sky);
    EXPECT_THAT(game.takeSounds(), IsEmpty());
    for (int turn = 1; turn <= 6; ++turn) {
        ASSERT_TRUE(holds(bandage)) << turn;
        player.tap(soreArm);
    }
    EXPECT_TRUE(holds(noTool));
    EXPECT_FALSE(game.clip("bgMcc1.maskk2").visible());
}

TEST_F(Monkey, TheDoseMayBeGivenBeforeTheDishHasGone) {
    playUntilHolding(syringe);
    // Tapped as soon as the syringe is in hand, without waiting for the dish.
    player.tap(goodArm);
    EXPECT_TRUE(game.clip("bgMcc1.inject001").visible());
    // The early dose must not leave the level stuck.
    player.finishScreen();
}

} // namespace
} // namespace zoo
