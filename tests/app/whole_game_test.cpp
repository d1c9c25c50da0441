/*
 * Plays the game from end to end through HeadlessGame and Player, once for each Journey in a table
 * of devices, inputs, services and player habits, and once more with a data folder that cannot be
 * written. Both tests hang a callback on game.onIdle before the player starts, because the player
 * drives the game until free play is done and the callback is their one look at the run on its
 * way.
 */
#include "stagehand/player.h"
#include "support/logged.h"

namespace zoo {
namespace {

struct Journey {
    const char* name;
    GameOptions game;
    PlayerOptions player;
};

std::ostream& operator<<(std::ostream& out, const Journey& journey) { return out << journey.name; }

using WholeGame = testing::TestWithParam<Journey>;

TEST_P(WholeGame, GoesFromAFirstStartThroughTheStoryAndARoundOfFreePlay) {
    HeadlessGame game(GetParam().game);
    // Each screen is painted too, so that a picture that cannot be drawn is found.
    std::vector<std::string> road;
    // Idling many times on one screen adds a single entry, since a label is recorded just when it
    // differs from the last. The map is skipped, so visits to it do not show up between the
    // levels.
    game.onIdle = [&] {
        if (game.label() != "map" && (road.empty() || road.back() != game.label())) {
            road.emplace_back(game.label());
            game.picture();
        }
    };
    Player(game, GetParam().player).playIntoFreePlay(Progress::stopCount);

    EXPECT_EQ(game.errors, QStringList());
    if (GetParam().player.mischief == 0) {
        const char* dressUp = GetParam().player.doctor == Doctor::girl ? "lev1" : "lev_01";
        // Free play adds further labels, so the list is cut to the 17 of the story. A shorter road
        // is padded with empty strings and fails the comparison.
        road.resize(17);
        EXPECT_THAT(road, testing::ElementsAre("", "start", "ins", "select1", "s1", dressUp, "lev2",
                                               "lev3", "lev4", "lev5", "lev6", "lev7", "lev8",
                                               "lev9", "lev10", "lev11", "cong"));
    }
}

const PlayerOptions rough{.mischief = 0.3, .upsets = 0.03};

const Journey journeys[] = {
    {"mouse_samples", {}, {}},
    {"touch_samples", {.seed = 2, .touch = true}, {.doctor = Doctor::boy}},
    {"mouse_none", {.seed = 3, .services = "none"}, {.doctor = Doctor::boy}},
    {"touch_none", {.seed = 4, .touch = true, .services = "none"}, {}},
    {"rough_linux", {.seed = 5}, rough},
    {"rough_android", {.seed = 6, .touch = true, .device = DeviceKind::android}, rough},
    {"rough_ios", {.seed = 7, .touch = true, .device = DeviceKind::ios}, rough},
    {"rough_mac", {.seed = 8, .device = DeviceKind::mac}, rough},
};

INSTANTIATE_TEST_SUITE_P(, WholeGame, testing::ValuesIn(journeys),
                         testing::PrintToStringParamName());

TEST(Storage, TheGameGoesOnWhenNothingCanBeWritten) {
    // No file can be made under /proc, even by root.
    const LoggedErrors atExit;
    HeadlessGame game({.dataFolder = "/proc/zoo-rounds"});
    qsizetype complaints = 0;
    game.onIdle = [&] {
        // removeIf returns how many lines it took out, so the expected complaints are counted
        // while other errors stay in the list.
        complaints += game.errors.removeIf(
            [](const QString& line) { return line.contains("/proc/zoo-rounds"); });
    };
    game.wait(1ms);
    Player(game).playIntoFreePlay();
    EXPECT_GT(complaints, 0);
}

} // namespace
} // namespace zoo
