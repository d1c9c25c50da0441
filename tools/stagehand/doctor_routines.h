// The player's turns on the screens between the levels that need more than following the guide.
#pragma once

#include "stagehand/player.h"

namespace zoo {

void packTheBox(Player& player);
// Changes every category once, to something that is not locked, and presses Done.
void dressTheDoctor(Player& player);
void pressReplay(Player& player);

} // namespace zoo
