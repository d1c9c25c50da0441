#pragma once

#include "stagehand/player.h"

namespace zoo {

// Closes the privacy policy, and answers the sample consent questions as a five-year-old would.
// False if neither is up.
bool answerConsent(Player& player);

} // namespace zoo
