#include "engine/pointer.h"

#include "engine/stage.h"

#include <QVarLengthArray>

namespace zoo {
namespace {

// The topmost leaf under the point; `transform` takes the node's units to the stage's.
const Node* leafAt(const Node& node, const QTransform& transform, QPointF point) {
    if (!node.drawn() || !node.pointable() || node.isMask())
        return nullptr;
    if (node.mask() && !node.mask()->stageBounds().contains(point))
        return nullptr;
    const Clip* clip = node.asClip();
    if (!clip)
        return node.bounds(transform).contains(point) ? &node : nullptr;
    for (auto child = clip->children().rbegin(); child != clip->children().rend(); ++child)
        if (const Node* leaf = leafAt(**child, (*child)->transform() * transform, point))
            return leaf;
    return nullptr;
}

// A clip and those around it, innermost first.
QVarLengthArray<Clip*, 16> lineage(Clip* clip) {
    QVarLengthArray<Clip*, 16> clips;
    for (; clip; clip = clip->parent())
        clips.append(clip);
    return clips;
}

} // namespace

Clip& Pointer::targetAt(QPointF position) const {
    const Node* leaf = leafAt(stage_, {}, position);
    Clip* target = nullptr;
    for (Clip* clip : lineage(leaf ? leaf->parent() : nullptr))
        if (!clip->pointerChildren() || (!target && clip->takesPresses()))
            target = clip;
    return target ? *target : stage_;
}

void Pointer::press(QPointF position) {
    Clip& target = arriveAt(position);
    pressed_ = true;
    pressedOn_ = &target;
    bubble(Event::POINTER_DOWN, target);
}

void Pointer::move(QPointF position) { bubble(Event::POINTER_MOVE, arriveAt(position)); }

void Pointer::release(QPointF position, Kind kind) {
    Clip& target = arriveAt(position);
    const bool clicked = pressedOn_.get() == &target;
    pressed_ = false;
    pressedOn_ = nullptr;
    bubble(Event::POINTER_UP, target);
    if (clicked && target.onStage())
        bubble(Event::CLICK, target);
    if (kind == Kind::finger)
        hoverOver(nullptr);
}

void Pointer::drag(Clip* clip) {
    dragged_ = clip;
    carry();
}

Pointer::Cursor Pointer::cursor() const {
    const auto under = lineage(hovered_.get());
    if (cursorHidden_ && std::ranges::none_of(under, &Clip::needsCursor))
        return Cursor::hidden;
    for (const Clip* clip : under)
        if (clip->buttonMode())
            return Cursor::hand;
    return Cursor::arrow;
}

Clip& Pointer::arriveAt(QPointF position) {
    position_ = position;
    carry();
    Clip& target = targetAt(position);
    hoverOver(&target);
    return target;
}

void Pointer::carry() {
    if (dragged_ && dragged_->parent())
        dragged_->setPosition(dragged_->parent()->fromStage(position_));
}

void Pointer::hoverOver(Clip* target) {
    Clip* previous = hovered_.get();
    if (previous == target)
        return;
    hovered_ = target;
    const auto left = lineage(previous);
    const auto entered = lineage(target);
    const auto tell = [this](std::string_view type, Clip* clip) {
        Event event(type);
        event.target = event.currentTarget = clip;
        event.position = position_;
        clip->dispatchEvent(event);
    };
    if (previous)
        bubble(Event::POINTER_OUT, *previous);
    for (Clip* clip : left)
        if (!entered.contains(clip))
            tell(Event::ROLL_OUT, clip);
    for (Clip* clip : entered)
        if (!left.contains(clip))
            tell(Event::ROLL_OVER, clip);
}

void Pointer::bubble(std::string_view type, Clip& target) const {
    Event event(type);
    event.target = &target;
    event.position = position_;
    for (Clip* clip : lineage(&target)) {
        event.currentTarget = clip;
        clip->dispatchEvent(event);
        if (event.stopped)
            break;
    }
}

} // namespace zoo
