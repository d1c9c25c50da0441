// The first screen. It waits for the start-up consent, fills its bar, and lets the title in once
// the player is there to see it.
#pragma once

#include "game/screen.h"

namespace zoo {

class PreloaderScreen : public Screen {
public:
    using Screen::Screen;

    void enter() override;

private:
    void progressing();
    void startGamePreloader() { interstitialSkip_ = true; }
    void doLoadGame();

    int frameLoaded_ = 0;
    bool interstitialSkip_ = false; // the shortest stay on this screen is over
    TimerId intervalWaitLoadGame_ = 0;
};

} // namespace zoo
