// The cover, shown once in a run. The sound toggles arrive with it and stay for good.
#pragma once

#include "game/screen.h"

namespace zoo {

class TitleScreen : public Screen {
public:
    using Screen::Screen;

    void enter() override;

private:
    void askForRating(RateBoxExample& rateBox);
};

} // namespace zoo
