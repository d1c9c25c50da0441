/*
 * Works the language picker on the title screen by mouse and by finger, and checks the captions
 * that follow from the choice. The helpers find the picker, its grid of flags and their centres on
 * the stage, and picking means opening the grid, waiting and tapping a flag.
 */
#include "engine/text_field.h"
#include "stagehand/player.h"

namespace zoo {
namespace {

constexpr Milliseconds frame = 34ms;

Clip& picker(HeadlessGame& game) { return game.clip("languages.locBox"); }
Clip& grid(HeadlessGame& game) { return picker(game).clip("selectPopUp"); }
QPointF middleOf(const Node& node) { return node.stageBounds().center(); }

void pick(HeadlessGame& game, const char* flag) {
    Player player(game);
    player.tap(middleOf(picker(game).clip("flag")));
    player.wait(200ms);
    player.tap(grid(game).clip(flag).clip("msk"));
}

TEST(Picker, StaysOpenWhileTheMouseIsOnItAndFadesAway) {
    HeadlessGame game({.at = "start"});
    game.move(middleOf(picker(game).clip("flag")));
    game.wait(2 * frame);
    EXPECT_EQ(grid(game).alpha(), 1);

    Clip& row = grid(game).clip("ru");
    EXPECT_EQ(row.position(), QPointF(0, -49));
    game.move(middleOf(row));
    game.wait(500ms);
    EXPECT_TRUE(grid(game).visible());
    // A row shows frame 2 under the mouse and must be back at 1 once the grid has gone.
    EXPECT_EQ(row.currentFrame(), 2);

    game.move({10, 400});
    game.wait(3 * frame);
    EXPECT_FALSE(grid(game).visible());
    EXPECT_EQ(row.currentFrame(), 1);
}

TEST(Picker, AFingerCanChooseEveryLanguageAndEachCaptionFitsItsButton) {
    HeadlessGame game({.at = "start", .touch = true});
    for (const LanguageEntry& language : languages) {
        SCOPED_TRACE(language.iconLabel);
        // All choices are made in one game, so each caption also has to recover from the language
        // before.
        pick(game, language.iconLabel);
        EXPECT_FALSE(grid(game).visible());
        EXPECT_EQ(picker(game).clip("flag").currentLabel(), language.iconLabel);
        for (const char* path : {"playmc.txt", "moregames1.txt", "languages.locBox.txt"}) {
            const TextField& caption = game.scene().field(path);
            // These marks surround a key for which no text was found.
            EXPECT_FALSE(caption.text().contains("!!!"));
            EXPECT_LE(caption.textWidth(), caption.width());
        }
        EXPECT_GE(game.scene().field("playmc.txt").format().size, 40);
    }
    // The last language of the list is still chosen here, so this text depends on the list's
    // order.
    EXPECT_EQ(game.scene().field("playmc.txt").text(), "HRÁT");
    EXPECT_THAT(game.errors, testing::IsEmpty());
}

TEST(Picker, TheChoiceComesBackAtTheNextStartEvenWithASharedCode) {
    const QTemporaryDir data;
    {
        // The block ends the first game before the second reads the same folder. Spanish here
        // shares its code with Arabic, so only the stored flag can bring it back.
        HeadlessGame game({.at = "start", .dataFolder = data.path()});
        pick(game, "es_ar");
    }
    HeadlessGame game({.at = "start", .dataFolder = data.path()});
    EXPECT_EQ(game.scene().field("playmc.txt").text(), "JUGAR");
    EXPECT_EQ(picker(game).field("txt").text(), "ESPAÑOL");
}

} // namespace
} // namespace zoo
