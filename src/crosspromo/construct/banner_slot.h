// A place for a banner that a scene can hold: put the symbol `Tallyvine` anywhere and scale it. It
// asks for a banner of its own size when it first comes onto the stage, and gives it up on leaving.
#pragma once

#include "engine/clip.h"

namespace zoo {

class TallyVine;

class Tallyvine : public Clip {
public:
    Tallyvine(TallyVine& client, const Symbol& symbol);

private:
    void arrive();
    void depart();

    TallyVine& client_;
};

} // namespace zoo
