/*
 * Cuts one shuffle of the stops into pairs, so that no stop repeats within an order unless
 * stepBack() returns its pair.
 */
#include "game/free_play_order.h"

#include <algorithm>
#include <numeric>

namespace zoo {
namespace {

constexpr int pairsPerOrder = Progress::stopCount / 2;

} // namespace

void FreePlayOrder::renewIfDue(Random& random) {
    if (!std::exchange(due_, false))
        return;
    std::iota(arr_.begin(), arr_.end(), 1);
    random.shuffle(arr_);
}

FreePlayOrder::Pair FreePlayOrder::nextPair() {
    // The halves run in step: the second visit takes elements 1 and 6.
    const Pair pair{arr_.at(selectNum1_), arr_.at(selectNum1_ + pairsPerOrder)};
    selectNum1_ = (selectNum1_ + 1) % pairsPerOrder;
    due_ = selectNum1_ == 0;
    return pair;
}

void FreePlayOrder::stepBack() {
    selectNum1_ = std::max(selectNum1_ - 1, 0);
    due_ = false;
}

} // namespace zoo
