// A Screen is the behaviour of one frame of the main scene. Its clips are children of the scene
// root. It lasts as long as its frame shows: its timers, listeners and frame scripts end with it.
//
// The constructor runs before the screen's clips exist, and is the place for scripts that a class
// of clips needs from its first frame on. enter() runs when they are all there.
#pragma once

#include "engine/stage.h"
#include "game/game_scene.h"

namespace zoo {

class Screen : public Actor {
public:
    explicit Screen(GameScene& scene) : Actor(scene.stage()), game(scene) {}

    virtual void enter() = 0;

protected:
    using Paths = std::initializer_list<std::string_view>;

    Clip& clip(std::string_view path) const { return game.clip(path); }
    Clip& clip(std::string_view stem, int number) const { return game.clip(stem, number); }

    // Paths start at the scene root unless an owner is given.
    void show(Paths paths) const;
    void hide(Paths paths) const { hide(game, paths); }
    static void hide(const Clip& owner, Paths paths);
    // Hides the clips numbered 1 to `count`.
    void hideNumbered(std::string_view stem, int count) const;

    GameScene& game;
};

} // namespace zoo
