/*
 * Plays the map screen in a headless game, with a simulated player tapping and the game's clock
 * moved on by hand. What the map offers is read back from its numbered stops: button mode marks an
 * open stop, and frame 2 a reached one. The tests enter the map from different screens and
 * progress, let it settle for a second, and follow a tap until the label changes. Whatever a test
 * does, the game must have recorded no errors by its end.
 */
#include "stagehand/player.h"
#include "support/on_disk.h"

#include <set>

namespace zoo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Stored = Progress::Key;

struct MapTest : testing::Test {
    // Every test has to call this first, since the other helpers and the teardown use the game
    // unchecked. The player is built on the game and so comes second.
    void start(const GameOptions& options) {
        game.emplace(options);
        player.emplace(*game);
    }
    void TearDown() override { EXPECT_THAT(game->errors, IsEmpty()); }

    GameScene& scene() { return game->scene(); }
    // Takes a plain function pointer, so the lambdas passed in cannot capture. Stops count from 1
    // and come back in rising order.
    std::vector<int> stopsWhere(bool (*test)(const Clip&)) {
        std::vector<int> stops;
        for (int stop = 1; stop <= Progress::stopCount; ++stop)
            if (test(scene().clip("aa", stop)))
                stops.push_back(stop);
        return stops;
    }
    std::vector<int> openStops() {
        return stopsWhere([](const Clip& stop) { return stop.buttonMode(); });
    }
    std::vector<int> reachedStops() {
        return stopsWhere([](const Clip& stop) { return stop.isOn(2); });
    }
    // Gives up after 200 frames, 6.6 seconds of game time, without failing. Callers therefore
    // check the label themselves.
    void awaitArrival() {
        for (int frame = 0; frame < 200 && game->label() == "map"; ++frame)
            game->wait(33ms);
    }

    std::optional<HeadlessGame> game;
    std::optional<Player> player;
};

TEST_F(MapTest, TheFirstVisitOpensOnlyTheDoctorButtonAndDrivesToTheDressUp) {
    start({.at = "s1"});
    scene().charNum1 = Doctor::boy;
    scene().gotoAndStop("map");
    player->tap(game->clip("dbtn"));
    game->wait(1s);
    // Neither the doctor button, tapped straight after arrival, nor the closed stop may make a
    // sound.
    player->tap(game->clip("aa1"));
    EXPECT_THAT(game->takeSounds(), IsEmpty());
    EXPECT_FALSE(game->clip("charTxt").showing());

    player->tap(player->arrowTarget().value());
    // A second tap during the drive must not start it again: click and car are each heard once.
    player->tap(game->clip("dbtn"));
    EXPECT_THAT(game->takeSounds(), ElementsAre("clickSnd", "carsnd"));
    game->wait(4800ms);
    EXPECT_EQ(game->label(), "map");
    EXPECT_EQ(game->clip("vanMc").position().toPoint(), QPoint(572, 211));
    // Brings the drive to 5.1 seconds, so the change of screen has to fall within these last
    // 300ms.
    game->wait(300ms);
    EXPECT_EQ(game->label(), "lev_01");
    EXPECT_FALSE(game->device().audio().playing.contains("carsnd"));
}

TEST_F(MapTest, TheStoryOpensEachStopInTurnAndItsArrowLeadsToItsLevel) {
    start({.at = "map"});
    for (int stop = 1; stop <= Progress::stopCount; ++stop) {
        SCOPED_TRACE(stop);
        EXPECT_EQ(onDisk(*game, "tytty")["levelNum"].toInt(), stop);
        EXPECT_EQ(std::ssize(reachedStops()), stop);
        EXPECT_THAT(openStops(), IsEmpty());
        game->wait(1s);
        EXPECT_THAT(openStops(), ElementsAre(stop));
        ASSERT_EQ(player->seesAll("guideArrow").size(), 1U);
        for (const char* corner : {"mute_btn", "snd_btn", "moregames1"})
            EXPECT_FALSE(game->clip(corner).overlaps(scene().clip("aa", stop))) << corner;
        // Compared by address: a tap on the arrow has to reach the stop beneath it, not the arrow.
        const Clip* underArrow = &game->stage().pointer().targetAt(game->clip("arrr").position());
        EXPECT_EQ(underArrow, &scene().clip("aa", stop));

        player->tap(player->arrowTarget().value());
        player->tap(game->clip("dbtn")); // too late
        awaitArrival();
        // Levels run one ahead of stops, so stop 1 leads to level 2.
        ASSERT_EQ(game->label(), numbered("lev", stop + 1));
        // With this set, the next visit to the map moves on by one stop.
        scene().progress.set(Stored::tentSelect, 1);
        scene().gotoAndStop("map");
    }
}

TEST_F(MapTest, ChangingTheDoctorNeitherSkipsAStopNorLeavesATimerRunning) {
    start({.at = "lev3"});
    scene().progress.set(Stored::tentSelect, 1);
    scene().gotoAndStop("map");
    player->tap(game->clip("dbtn"));
    // Long enough for a timer left over from the map to fire and pull the game off this screen.
    game->wait(2s);
    ASSERT_EQ(game->label(), "select1");
    player->playUntil([&] { return game->label() == "map"; });
    game->wait(1s);
    EXPECT_THAT(openStops(), ElementsAre(3));
}

TEST_F(MapTest, FreePlayDrawsTheVariantsOfTheStopThatWasChosen) {
    start({.at = "map", .variant = 1});
    std::map<int, std::set<int>> drawn;
    // Ten stops share 300 visits, about 30 each if drawn evenly, which makes a variant that never
    // turns up very unlikely.
    for (int visit = 0; visit < 300; ++visit) {
        game->wait(1s);
        const std::vector<int> pair = openStops();
        ASSERT_EQ(pair.size(), 2U);
        ASSERT_EQ(player->seesAll("guideArrow").size(), 2U);
        const int stop = pair.at(player->random().between(0, 1));
        player->tap(scene().clip("aa", stop));
        awaitArrival();
        ASSERT_EQ(game->label(), numbered("lev", stop + 1));
        drawn[stop].insert(scene().randNum1);
        scene().gotoAndStop("map");
    }
    constexpr std::array variants{3, 3, 4, 3, 3, 3, 3, 2, 3, 4};
    for (int stop = 1; stop <= Progress::stopCount; ++stop) {
        // The count and the bound work together: stop 8 must have shown two different numbers,
        // neither above 2.
        EXPECT_EQ(std::ssize(drawn[stop]), variants.at(stop - 1)) << stop;
        EXPECT_THAT(drawn[stop], testing::Each(testing::Le(variants.at(stop - 1)))) << stop;
    }
}

TEST_F(MapTest, ReplayTakesTheStarsAwayAndThePairOutlastsAChangeOfDoctor) {
    start({.at = "cong"});
    EXPECT_TRUE(game->clip("cont").showing());
    game->wait(1s);
    player->finishScreen();
    // The clip has to be gone from the scene, not merely hidden.
    EXPECT_EQ(scene().findClip("cont"), nullptr);
    EXPECT_EQ(reachedStops().size(), 10U);

    game->wait(1s);
    const std::vector<int> pair = openStops();
    player->tap(game->clip("dbtn"));
    player->playUntil([&] { return game->label() == "map"; });
    game->wait(1s);
    EXPECT_EQ(openStops(), pair);
}

} // namespace
} // namespace zoo
