// What the player does in one turn. A routine looks, does at most one thing, and returns; if there
// is nothing to do yet it just returns.
#pragma once

#include "stagehand/player.h"

namespace zoo {

using Routine = void (*)(Player&);

Routine routineFor(std::string_view label);

// Deals with whatever lies over the screen (a question, an advert, a panel). False if nothing does.
bool answerOverlay(Player& player);

// Presses Next if it is there; otherwise rubs or taps where the arrow points, as the hint shows.
void followTheGuide(Player& player);

} // namespace zoo
