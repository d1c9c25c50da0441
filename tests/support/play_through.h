// What the play-throughs of both families of levels have in common.
#pragma once

#include "stagehand/player.h"

namespace zoo {

struct Patient {
    const char* name;
    const char* label;

    // For the name of a test. The variant is 0 in the story.
    std::string visitName(int variant) const {
        return name + (variant == 0 ? "_story" : numbered("_variant", variant));
    }

    friend void PrintTo(const Patient& patient, std::ostream* out) { *out << patient.name; }
};

// Plays the level until it offers Next, and checks that it has ended properly.
inline void playUntilCured(HeadlessGame& game, Player& player) {
    Clip& next = game.clip("nextmc");
    ASSERT_FALSE(next.showing());

    next.setPointable(false); // or a stray tap could leave before the end has been looked at
    player.playUntil([&] { return player.sees("nextmc") != nullptr; });
    next.setPointable(true);

    EXPECT_EQ(game.scene().progress.get(Progress::Key::tentSelect), 1);
    EXPECT_NE(game.stage().pointer().cursor(), Pointer::Cursor::hidden);
}

inline void expectNoGuides(Player& player) {
    for (const char* guide : {"guideArrow", "tapHint", "rubHint"})
        EXPECT_THAT(player.seesAll(guide), testing::IsEmpty()) << guide << " is left on screen";
}

} // namespace zoo
