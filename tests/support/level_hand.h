// A tester's hand for a treatment level: single, exact pointer events aimed at named clips.
#pragma once

#include "stagehand/player.h"

namespace zoo {

class LevelHand {
public:
    explicit LevelHand(const char* label, int variant = 0) : game(optionsFor(label, variant)) {}
    ~LevelHand() { EXPECT_THAT(game.errors, testing::IsEmpty()); }

    QPointF middleOf(std::string_view path) {
        const Node* node = game.scene().find(path);
        if (!node)
            throw std::runtime_error("nothing at " + std::string(path));
        return node->stageBounds().center();
    }
    int frameOf(std::string_view path) { return game.clip(path).currentFrame(); }

    // No time passes in these.
    void tap(QPointF point) {
        game.down(point);
        game.up(point);
    }
    void tap(std::string_view path) { tap(middleOf(path)); }
    void stroke(QPointF point, int moves) {
        while (moves-- > 0)
            game.move(point);
    }
    void stroke(std::string_view path, int moves) { stroke(middleOf(path), moves); }

    // Plays on until that clip waits for a press.
    void playUntilArmed(std::string_view path) {
        Player(game).playUntil([&] {
            const Clip* clip = game.scene().findClip(path);
            return clip && clip->buttonMode();
        });
    }

    // Plays on until that tool is on offer, and picks it up unheard.
    void take(std::string_view tool) {
        playUntilArmed(tool);
        tap(tool);
        heard();
    }

    // The effects since the last call, with spaces between.
    std::string heard() { return game.takeSounds().join(' ').toStdString(); }

    HeadlessGame game;

private:
    static GameOptions optionsFor(const char* label, int variant) {
        GameOptions options;
        options.at = label;
        options.variant = variant;
        options.services = "none";
        return options;
    }
};

} // namespace zoo
