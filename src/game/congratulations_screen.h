// The end of the story: all ten animals well, under the stars of the last level. Replay leads to
// the map, which is in free play from here on.
#pragma once

#include "game/screen.h"

namespace zoo {

class CongratulationsScreen : public Screen {
public:
    using Screen::Screen;

    void enter() override;

private:
    void replayGame();
};

} // namespace zoo
