// How the more-games list moves: by dragging, coasting, or a held arrow. All in design units.
//
// There are only eleven entry buttons, a window on the list that begins at `top()`. The position is
// counted in shifts of two entries, and the ends of a long list are noticed when a shift is due.
#pragma once

namespace zoo {

class ListScroll {
public:
    static constexpr int BTN_H = 128;
    static constexpr int BTN_SCROLL_SPD = 36;
    static constexpr int buttonCount = 11;
    // contY() at the top of the list.
    static constexpr int topY = 3 * BTN_H;

    int count = 0; // of entries

    // The y of the buttons' container, and the entry on the first button.
    int contY() const { return contY_; }
    int top() const;
    bool showsUpArrow() const;
    bool showsDownArrow() const;
    // The present drag has moved, and is no tap.
    bool scrolling() const { return scrolling_; }

    void press(int pointerY);
    // -1 for the up arrow, 1 for the down one; until the release.
    void holdArrow(int direction) { arrowSpeed_ = direction * BTN_SCROLL_SPD; }
    void release();
    void halt();
    // Once a frame.
    void upd(int pointerY);

private:
    void moveStep(int distance);
    void shiftTop2Bot();
    void shiftBot2Top();

    int contY_ = topY;
    int glbTop_ = 0;         // entries shifted past
    int shiftY_ = 4 * BTN_H; // a shift is due when this passes two entries either way
    double speedY_ = 0;      // positive toward later entries
    double speedYMax_ = 0;   // the largest of late, for the fling
    int arrowSpeed_ = 0;
    int mYLast_ = 0;
    bool press_ = false;
    bool pressLast_ = false;
    bool scrolling_ = false;
};

} // namespace zoo
