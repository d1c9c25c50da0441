/*
 * Tests the input handling of PanelLevel with a small level of its own in the tiger's scene. It
 * offers one icon, and its press handler counts what arrives.
 */
#include "game/levels_panel/panel_level.h"

#include "support/level_hand.h"

namespace zoo {
namespace {

// Borrows the tiger's clips before his own first step.
class HoveringLevel : public PanelLevel {
public:
    explicit HoveringLevel(GameScene& scene)
        : PanelLevel(scene, {.diner = FeedingGame::Diner::tiger, .call = &GameSounds::tigerSound}) {
    }

    void enter() override {
        panel().setY(685);
        panel().clip("ic6").setName("spare"); // or the tiger would take the press first
        offer("spare", nothing, Hover::grow);
        handle(Event::POINTER_DOWN, &HoveringLevel::press);
    }
    using PanelLevel::endLevel;

    // Counts the presses that reach the level, while taken counts those that hit the offered icon.
    int heard = 0;
    int taken = 0;

private:
    void press(Event& event) {
        ++heard;
        taken += pressed(event, "spare") ? 1 : 0;
    }
};

TEST(PanelLevel, AnIconGrowsUnderThePointerUntilItIsTakenAndTheEndStopsAllInput) {
    LevelHand hand("lev2");
    HoveringLevel level(hand.game.scene());
    level.enter();
    const Clip& icon = hand.game.clip("panelMc.spare");
    const QPointF away(200, 300);

    hand.stroke("panelMc.spare", 3);
    // Three moves over the icon leave it at 1.05, so the growth does not add up.
    EXPECT_DOUBLE_EQ(icon.scaleX(), 1.05);
    hand.stroke(away, 1);
    EXPECT_EQ(icon.scaleX(), 1);

    hand.tap("panelMc.spare");
    hand.stroke(away, 1);
    hand.tap("panelMc.spare");
    EXPECT_EQ(icon.scaleY(), 1);
    EXPECT_EQ(level.taken, 1);

    level.endLevel();
    hand.tap(away);
    // Two taps on the icon were heard and one was taken; the tap after endLevel no longer arrives.
    EXPECT_EQ(level.heard, 2);
}

} // namespace
} // namespace zoo
