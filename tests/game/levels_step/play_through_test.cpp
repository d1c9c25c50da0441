// Every tool-step level can be finished: in the story and in each variant, by mouse and by touch,
// and by a child who taps and scribbles all over it on the way.
#include "stagehand/player.h"

namespace zoo {
namespace {

struct Patient {
    const char* name;
    const char* label;
};

constexpr Patient patients[] = {
    {"lion", "lev6"},    {"bear", "lev7"},       {"elephant", "lev8"},
    {"giraffe", "lev9"}, {"crocodile", "lev10"},
};

using Visit = std::tuple<Patient, int /*variant*/, bool /*touch*/>;

class StepLevelPlayThrough : public testing::TestWithParam<Visit> {
protected:
    static void finish(quint32 seed, double mischief) {
        const auto& [patient, variant, touch] = GetParam();
        HeadlessGame game({.at = patient.label, .variant = variant, .seed = seed, .touch = touch});
        Player player(game, {.mischief = mischief});

        game.clip("nextmc").setPointable(false); // or a stray tap could leave unseen
        ASSERT_NO_THROW(player.playUntil([&] { return player.sees("nextmc") != nullptr; }));
        game.clip("nextmc").setPointable(true);

        EXPECT_EQ(game.scene().progress.get(Progress::Key::tentSelect), 1);
        EXPECT_FALSE(player.holdsSomething());
        EXPECT_FALSE(player.arrowTarget()) << "an arrow is left on the screen";
        EXPECT_THAT(player.seesAll("tapHint"), testing::IsEmpty());
        EXPECT_THAT(player.seesAll("rubHint"), testing::IsEmpty());
        ASSERT_NO_THROW(player.finishScreen());
        EXPECT_EQ(game.label(), "map");
    }
};

TEST_P(StepLevelPlayThrough, EndsForAChildWhoFollowsTheGuide) { finish(1, 0); }

TEST_P(StepLevelPlayThrough, EndsDespiteRandomTapsAndScribbles) {
    for (const quint32 seed : {1U, 2U, 3U}) {
        SCOPED_TRACE(seed);
        finish(seed, 0.5);
    }
}

std::string nameOf(const testing::TestParamInfo<Visit>& visit) {
    const auto& [patient, variant, touch] = visit.param;
    return patient.name + (variant == 0 ? "_story" : numbered("_variant", variant)) +
           (touch ? "_touch" : "_mouse");
}

INSTANTIATE_TEST_SUITE_P(, StepLevelPlayThrough,
                         testing::Combine(testing::ValuesIn(patients), testing::Range(0, 5),
                                          testing::Bool()),
                         nameOf);

} // namespace
} // namespace zoo
