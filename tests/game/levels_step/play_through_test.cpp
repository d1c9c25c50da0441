// Every tool-step level can be finished: in the story and in each variant, by mouse and by touch,
// and by a child who taps and scribbles all over it on the way.
#include "support/play_through.h"

namespace zoo {
namespace {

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

        ASSERT_NO_FATAL_FAILURE(playUntilCured(game, player));
        EXPECT_FALSE(player.holdsSomething());
        expectNoGuides(player);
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
    return patient.visitName(variant) + (touch ? "_touch" : "_mouse");
}

INSTANTIATE_TEST_SUITE_P(, StepLevelPlayThrough,
                         testing::Combine(testing::ValuesIn(patients), testing::Range(0, 5),
                                          testing::Bool()),
                         nameOf);

} // namespace
} // namespace zoo
