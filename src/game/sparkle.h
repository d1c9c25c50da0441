#pragma once

#include "engine/clip.h"

namespace zoo {

// Sets off a `sparkleOnce` clip, which rests unseen on its first frame.
inline void sparkle(Clip& star) {
    star.show();
    star.gotoAndPlay(2);
}

// The same over one of its neighbours.
inline void sparkleOver(Clip& star, const Node& neighbour) {
    star.setPosition(neighbour.position());
    sparkle(star);
}

} // namespace zoo
