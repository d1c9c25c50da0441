// What all ten animals' levels do when they begin and end.
#pragma once

#include "game/screen.h"

namespace zoo {

class Level : public Screen {
public:
    using Screen::Screen;

protected:
    bool inStory() const { return game.progress.inStory(); }

    // Starts the music, and hides Next after telling it where to lead.
    void beginLevel(void (GameScene::*onNext)() = &GameScene::gotoLevelPage);
    // Shows the stars and Next, and notes that the level is finished.
    void celebrate(Milliseconds starPeriod = StarLayer::usualPeriod);
};

} // namespace zoo
