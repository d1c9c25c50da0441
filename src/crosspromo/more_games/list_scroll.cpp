/*
 * Turns pointer positions, sampled once a frame, into the offset of the entry container. Presses,
 * releases and held arrows just set state; upd() derives a speed from it and hands the distance to
 * moveStep(), which moves contY_ and shiftY_ together and deals with the ends. glbTop_ tells
 * whether a due shift has met an end, while top() is worked out from contY_ alone.
 */
#include "crosspromo/more_games/list_scroll.h"

#include <algorithm>
#include <cmath>

namespace zoo {
namespace {

constexpr int BTN_BORDER_OFFSET = 75;
constexpr int VISIBLE_BUTTONS_ON_SCREEN = 8;
constexpr int entriesPerShift = 2;
constexpr int shift = entriesPerShift * ListScroll::BTN_H;

constexpr double inertia = 0.9; // both per frame
constexpr double flingMemory = 0.5;
constexpr double slowestScroll = 3; // a slower drag is still a tap

} // namespace

// One entry early, since the header does not cover all that lies under it.
int ListScroll::top() const { return std::max((topY - contY_) / BTN_H - 1, 0); }

bool ListScroll::showsUpArrow() const { return count > VISIBLE_BUTTONS_ON_SCREEN && contY_ < topY; }

bool ListScroll::showsDownArrow() const {
    // With 21 entries this is 128 * (1.2 - 12), cut to -1382, so the arrow goes 79 units before
    // the end at -1461.
    const double nearTheEnd = BTN_H * (1.2 - (count - VISIBLE_BUTTONS_ON_SCREEN - 1));
    return count > VISIBLE_BUTTONS_ON_SCREEN && contY_ > static_cast<int>(nearTheEnd);
}

void ListScroll::press(int pointerY) {
    if (press_)
        return;
    press_ = true;
    mYLast_ = pointerY;
    speedYMax_ = 0;
}

void ListScroll::release() {
    press_ = scrolling_ = false;
    arrowSpeed_ = 0;
}

void ListScroll::halt() {
    release();
    // Otherwise the next upd() would start the fling that a plain release() allows.
    pressLast_ = false;
    speedY_ = 0;
}

void ListScroll::upd(int pointerY) {
    if (arrowSpeed_ != 0)
        speedY_ = arrowSpeed_;
    if (press_) {
        speedY_ = mYLast_ - pointerY;
        mYLast_ = pointerY;
        if (std::abs(speedY_) > std::abs(speedYMax_))
            speedYMax_ = speedY_;
        scrolling_ = scrolling_ || std::abs(speedY_) > slowestScroll;
    } else {
        // A drag of 40 and then 10 leaves a maximum of 10 after two halvings, and that is the
        // fling. A held arrow comes here with 36 and moves the list 32 units a frame.
        speedY_ = pressLast_ ? speedYMax_ : speedY_ * inertia;
    }
    pressLast_ = press_;
    speedYMax_ *= flingMemory;

    // An entry at a time, so that no shift is missed.
    const int distance = static_cast<int>(speedY_);
    if (distance == 0)
        return;
    for (int whole = std::abs(distance) / BTN_H; whole > 0; --whole)
        moveStep(distance < 0 ? -BTN_H : BTN_H);
    moveStep(distance % BTN_H);
}

void ListScroll::moveStep(int distance) {
    contY_ -= distance;
    shiftY_ -= distance;
    // For five entries this is 459, which puts contY_ at 587. That is past topY, so the last test
    // below returns the list to its top.
    const int shortListEnd = BTN_H * (VISIBLE_BUTTONS_ON_SCREEN - count) + BTN_BORDER_OFFSET;
    if (count <= buttonCount && shiftY_ < shortListEnd) {
        shiftY_ = shortListEnd;
        contY_ = shortListEnd + BTN_H;
    }
    if (shiftY_ < -shift) {
        shiftTop2Bot();
        shiftY_ += shift;
    }
    if (shiftY_ > shift || contY_ > topY) {
        shiftBot2Top();
        shiftY_ -= shift;
    }
}

void ListScroll::shiftTop2Bot() {
    if (glbTop_ + buttonCount < count) {
        glbTop_ += entriesPerShift;
        return;
    }
    // The caller adds one shift, which leaves -256, right on the threshold, so the next step down
    // is checked here again.
    shiftY_ = -2 * shift;
    contY_ = std::max(contY_, BTN_BORDER_OFFSET - shift - BTN_H * (count - buttonCount));
}

void ListScroll::shiftBot2Top() {
    if (glbTop_ > 0) {
        glbTop_ -= entriesPerShift;
        return;
    }
    shiftY_ = 2 * shift;
    contY_ = topY;
}

} // namespace zoo
