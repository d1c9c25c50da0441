// Free play offers the ten stops two at a time. An order is one shuffle of them; it makes five
// pairs, one for each visit to the map, and then a new order is drawn.
#pragma once

#include "game/progress.h"
#include "platform/random.h"

#include <array>

namespace zoo {

class FreePlayOrder {
public:
    using Pair = std::array<int, 2>;

    // Draws a new order if there is none yet or the last one is used up.
    void renewIfDue(Random& random);
    Pair nextPair();
    // The player has left the pair untouched, so it is to come again. The fifth pair has already
    // ended its order, which starts over instead.
    void stepBack();

private:
    std::array<int, Progress::stopCount> arr_{};
    int selectNum1_ = 0; // how many pairs of this order have been offered
    bool due_ = true;
};

} // namespace zoo
