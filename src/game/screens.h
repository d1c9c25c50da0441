#pragma once

#include "game/screen.h"

namespace zoo {

// The screen of that frame of the main scene; null for a frame that has none.
std::shared_ptr<Screen> makeScreen(GameScene& game, int frame);

} // namespace zoo
