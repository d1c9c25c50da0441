// The screens before the first visit to the map, and the game's own dialogs.
#pragma once

#include "stagehand/player.h"

namespace zoo {

void pressPlay(Player& player);
void chooseTheDoctor(Player& player);

// Goes back to the game from the offline notice or either panel. Returns whether one is up.
bool dismissDialog(Player& player);

} // namespace zoo
