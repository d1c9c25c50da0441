// The one pointer: the mouse, or the first finger down.
//
// It finds the topmost drawn, pointable thing by its box. The event goes to the nearest clip around
// that thing that takes presses, and bubbles to the stage. A click is a press and a release on the
// same clip. Presses and releases first move the pointer, and a dragged clip with it, so a finger
// put down elsewhere lands on the tool in hand.
#pragma once

#include "engine/event.h"

#include <optional>

namespace zoo {

class Stage;

class Pointer {
public:
    // A finger is nowhere between a release and the next press.
    enum class Kind { mouse, finger };

    explicit Pointer(Stage& stage) : stage_(stage) {}

    // Input, in stage units.
    void press(QPointF position);
    void move(QPointF position);
    void release(QPointF position, Kind kind = Kind::mouse);

    QPointF position() const { return position_; }
    bool pressed() const { return pressed_; }
    // The clip that a press there would go to; the stage if nothing is there.
    Clip& targetAt(QPointF position) const;
    // A point of the stage where a press would reach `clip`, going to it or to something inside
    // it, if there is any. Only what `scope`, which holds `clip`, holds is counted as in the way.
    std::optional<QPointF> spotReaching(const Clip& clip, const Clip& scope) const;

    Clip* dragged() const { return dragged_.get(); }
    void drag(Clip* clip);

    // The system's pointer, as the window is to show it.
    enum class Cursor { hidden, arrow, hand };
    Cursor cursor() const;
    void hideCursor() { cursorHidden_ = true; }
    void showCursor() { cursorHidden_ = false; }

private:
    Clip& arriveAt(QPointF position);
    void carry();
    void hoverOver(Clip* target);
    void bubble(std::string_view type, Clip& target) const;

    Stage& stage_;
    QPointF position_;
    Ref<Clip> hovered_;
    Ref<Clip> pressedOn_;
    Ref<Clip> dragged_;
    bool pressed_ = false;
    bool cursorHidden_ = false;
};

} // namespace zoo
