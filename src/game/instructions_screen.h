// Shows how to tap, drag and rub, in moving pictures.
#pragma once

#include "game/screen.h"

namespace zoo {

class InstructionsScreen : public Screen {
public:
    using Screen::Screen;

    void enter() override { listen(clip("nextmc"), Event::CLICK, &InstructionsScreen::nextmc2Fun); }

private:
    // Goes on to the choice of doctor.
    void nextmc2Fun() {
        game.clickSndsound();
        game.gotoAndStop("select1");
    }
};

} // namespace zoo
