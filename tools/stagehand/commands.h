// stagehand's commands. They throw on failure.
#pragma once

#include "stagehand/headless_game.h"

#include <iosfwd>

namespace zoo {

// Takes commands from `in`, one a line, and answers each with a line of JSON.
void drive(HeadlessGame& game, std::istream& in, std::ostream& out);

// A symbol's frames side by side; of a long one, an even choice of them.
QImage symbolSheet(Stage& stage, const QString& symbol);

// Plays the story and rounds of free play with painting on, and prints what that cost.
void bench(HeadlessGame& game, std::ostream& out);

} // namespace zoo
