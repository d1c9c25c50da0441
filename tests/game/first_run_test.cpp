// From the doctor choice through the box, the first drive and the dress-up to the tiger.
#include "stagehand/player.h"
#include "support/on_disk.h"

namespace zoo {
namespace {

// One way to play the first run: which doctor is chosen, and whether by mouse or by touch.
struct Manner {
    const char* name;
    Doctor doctor;
    bool touch;

    // PrintToStringParamName builds the test names from this, so a name may hold letters, digits
    // and underscores only.
    friend void PrintTo(const Manner& manner, std::ostream* out) { *out << manner.name; }
};

using FirstRun = testing::TestWithParam<Manner>;

TEST_P(FirstRun, ReachesTheTigerAndAKillNeverFindsHalfOfTheFirstRunStored) {
    const Doctor doctor = GetParam().doctor;
    HeadlessGame game({.at = "select1", .touch = GetParam().touch});
    Player player(game, {.doctor = doctor});
    // The number is what both selectNum3 and selectChar must read on arrival at the label: 0 on s1
    // and the first map, 1 from the dressing screen onwards. They have to change together.
    const std::pair<std::string_view, int> stages[]{{"s1", 0},
                                                    {"map", 0},
                                                    {doctor == Doctor::boy ? "lev_01" : "lev1", 1},
                                                    {"map", 1},
                                                    {"lev2", 1}};
    for (const auto& [label, flags] : stages) {
        player.finishScreen();
        // Stops at a wrong screen, since the later stages would be compared out of step.
        ASSERT_EQ(game.label(), label);
        const QJsonObject expected{{"levelNum", 1},
                                   {"gameCont", 1},
                                   {"selectNum3", flags},
                                   {"selectChar", flags},
                                   {"tentSelect", 0}};
        // Compares the whole store, so a missing or an extra key fails as well.
        EXPECT_EQ(onDisk(game, "tytty").toVariantMap(), expected.toVariantMap()) << label;
    }
}

INSTANTIATE_TEST_SUITE_P(Doctors, FirstRun,
                         testing::Values(Manner{"girl_mouse", Doctor::girl, false},
                                         Manner{"girl_touch", Doctor::girl, true},
                                         Manner{"boy_mouse", Doctor::boy, false},
                                         Manner{"boy_touch", Doctor::boy, true}),
                         testing::PrintToStringParamName());

TEST(FirstRunScribbled, StillReachesTheTiger) {
    HeadlessGame game({.at = "s1", .touch = true});
    // With mischief the player also does things that do not lead onwards; the tiger must still
    // come, with levelNum at 1.
    Player(game, {.mischief = 0.4}).playUntil([&] { return game.label() == "lev2"; });
    EXPECT_EQ(game.scene().progress.get(Progress::Key::levelNum), 1);
}

} // namespace
} // namespace zoo
