// A panel level's progress bar, `barMc`.
//
// Each task has a frame of the bar, holding a fill of its own (`loadClip`) that starts empty. A rub
// fill moves on by one frame for each stroke and leaves the bar on its "full" frame. A timed fill
// plays by itself and leaves the bar on the frame after its own, the completion frame.
#pragma once

#include "game/game_scene.h"

namespace zoo {

class ProgressBar : public Actor {
public:
    explicit ProgressBar(GameScene& game);

    // Flies in on the frame of a rub task.
    void startRub(Frame frame);
    // One stroke. The bar is full by the time the last one returns; further strokes do nothing.
    void advance();
    bool full() const;

    // Flies in on a timed frame. `onCompletion` runs as the bar leaves.
    void startWait(Frame frame, std::function<void()> onCompletion);

private:
    Clip& bar() const { return game_.clip("barMc"); }
    void flyInOn(Frame frame);
    void leaveOn(Frame frame);
    void completeWait();

    GameScene& game_;
    std::function<void()> onCompletion_;
};

} // namespace zoo
