// Every panel level, in the story and in each free-play variant, played to its end as a child
// would.
#include "support/play_through.h"

namespace zoo {
namespace {

const std::vector<Patient> animals{
    {"tiger", "lev2"}, {"monkey", "lev3"},   {"zebra", "lev4"},
    {"hippo", "lev5"}, {"gorilla", "lev11"},
};

enum class Manner { mouse, touch, scribbling };

using Case = std::tuple<Patient, int, Manner>; // the variant is 0 in the story

std::string nameOf(const testing::TestParamInfo<Case>& info) {
    const auto& [animal, variant, manner] = info.param;
    constexpr std::array manners{"_mouse", "_touch", "_scribbling"};
    return animal.visitName(variant) + manners.at(static_cast<std::size_t>(manner));
}

void playToTheEnd(const GameOptions& options, double mischief) {
    HeadlessGame game(options);
    Player player(game, {.mischief = mischief});
    ASSERT_NO_FATAL_FAILURE(playUntilCured(game, player));
    EXPECT_TRUE(game.clip("dragMc01").isOn(1)) << "a tool is still in hand";

    // A completion that ran twice would have a second chain still under way.
    game.wait(1500ms);
    game.takeSounds();
    game.wait(10s);
    EXPECT_THAT(game.takeSounds(), testing::IsEmpty());
    expectNoGuides(player);

    player.finishScreen();
}

class PanelPlayThrough : public testing::TestWithParam<Case> {};

TEST_P(PanelPlayThrough, ReachesTheEndOnce) {
    const auto& [animal, variant, manner] = GetParam();
    GameOptions options;
    options.at = animal.label;
    options.variant = variant;
    options.services = "none";
    if (manner != Manner::scribbling) {
        options.touch = manner == Manner::touch;
        playToTheEnd(options, 0);
        return;
    }
    for (options.seed = 1; options.seed <= 4; ++options.seed) {
        SCOPED_TRACE(options.seed);
        options.touch = options.seed % 2 == 0;
        playToTheEnd(options, 0.5);
    }
}

INSTANTIATE_TEST_SUITE_P(Animals, PanelPlayThrough,
                         testing::Combine(testing::ValuesIn(animals), testing::Range(0, 5),
                                          testing::Values(Manner::mouse, Manner::touch,
                                                          Manner::scribbling)),
                         nameOf);

} // namespace
} // namespace zoo
