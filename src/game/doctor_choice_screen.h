// The player is the girl or the boy. Next appears once one is chosen.
#pragma once

#include "game/screen.h"

namespace zoo {

class DoctorChoiceScreen : public Screen {
public:
    using Screen::Screen;

    void enter() override;

private:
    void mod1Fun() { choose(Doctor::girl); }
    void mod2Fun() { choose(Doctor::boy); }
    void choose(Doctor doctor);
    // Goes on to the medical box on the first run, and to the dress-up after that.
    void nextmc1Fun();
};

} // namespace zoo
