// Every panel level, in the story and in each free-play variant, played to its end as a child
// would.
#include "stagehand/player.h"

namespace zoo {
namespace {

struct Animal {
    const char* name;
    const char* label;

    friend void PrintTo(const Animal& animal, std::ostream* out) { *out << animal.name; }
};

const std::vector<Animal> animals{
    {"tiger", "lev2"}, {"monkey", "lev3"},   {"zebra", "lev4"},
    {"hippo", "lev5"}, {"gorilla", "lev11"},
};

enum class Manner { mouse, touch, scribbling };

using Case = std::tuple<Animal, int, Manner>; // the variant is 0 in the story

std::string nameOf(const testing::TestParamInfo<Case>& info) {
    const auto& [animal, variant, manner] = info.param;
    constexpr std::array manners{"_mouse", "_touch", "_scribbling"};
    return animal.name + (variant == 0 ? "_story" : numbered("_variant", variant)) +
           manners.at(static_cast<std::size_t>(manner));
}

void playToTheEnd(const GameOptions& options, double mischief) {
    HeadlessGame game(options);
    Player player(game, {.mischief = mischief});
    const Progress& progress = game.scene().progress;
    Clip& next = game.clip("nextmc");
    ASSERT_FALSE(next.showing());

    next.setPointable(false); // or a stray tap could leave before the end has been looked at
    player.playUntil([&] { return next.showing(); });
    next.setPointable(true);

    EXPECT_EQ(progress.get(Progress::Key::tentSelect), 1);
    EXPECT_NE(game.stage().pointer().cursor(), Pointer::Cursor::hidden);
    EXPECT_TRUE(game.clip("dragMc01").isOn(1)) << "a tool is still in hand";

    // A completion that ran twice would have a second chain still under way.
    game.wait(1500ms);
    game.takeSounds();
    game.wait(10s);
    EXPECT_THAT(game.takeSounds(), testing::IsEmpty());
    for (const char* guide : {"guideArrow", "tapHint", "rubHint"})
        EXPECT_THAT(player.seesAll(guide), testing::IsEmpty()) << guide << " is left on screen";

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
