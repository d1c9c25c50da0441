/*
 * Finds which clip the pointer is over and turns presses, moves and releases into events. A search
 * from the top of the stage down gives a leaf, and the clips around that leaf decide which of them
 * receives the event. Before a press, move or release is reported, arriveAt() moves a dragged clip
 * and settles the hover, so roll events come ahead of it. spotReaching() runs the same search
 * backwards: it looks for a point where a press would reach a given clip.
 */
#include "engine/pointer.h"

#include "engine/stage.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace zoo {
namespace {

// The topmost leaf under the point; `transform` takes the node's units to the stage's.
const Node* leafAt(const Node& node, const QTransform& transform, QPointF point) {
    if (!node.drawn() || !node.pointable() || node.isMask())
        return nullptr;
    // A mask counts as its box here, whatever shape it draws.
    if (node.mask() && !node.mask()->stageBounds().contains(point))
        return nullptr;
    const Clip* clip = node.asClip();
    if (!clip)
        return node.bounds(transform).contains(point) ? &node : nullptr;
    // Later children are drawn on top, so the search runs from the back of the list.
    for (auto child = clip->children().rbegin(); child != clip->children().rend(); ++child)
        if (const Node* leaf = leafAt(**child, (*child)->transform() * transform, point))
            return leaf;
    return nullptr;
}

// Adds the edges of the boxes under `node` that a press could find, where they cross `area`.
void addEdges(const Node& node, const QTransform& transform, const QRectF& area,
              std::vector<double>& xs, std::vector<double>& ys) {
    // These tests must match those in leafAt(), or the pieces would not agree with what a press
    // finds.
    if (!node.drawn() || !node.pointable() || node.isMask())
        return;
    const auto add = [&](const QRectF& box) {
        if (!box.intersects(area))
            return;
        for (const double x : {box.left(), box.right()})
            if (x > area.left() && x < area.right())
                xs.push_back(x);
        for (const double y : {box.top(), box.bottom()})
            if (y > area.top() && y < area.bottom())
                ys.push_back(y);
    };
    if (node.mask())
        add(node.mask()->stageBounds());
    const Clip* clip = node.asClip();
    if (!clip) {
        add(node.bounds(transform));
        return;
    }
    for (const auto& child : clip->children())
        addEdges(*child, child->transform() * transform, area, xs, ys);
}

// Enough for any dialog; past this, some pieces of a crowded one go untried.
constexpr std::size_t mostEdges = 64;

void sortEdges(std::vector<double>& edges) {
    std::ranges::sort(edges);
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    if (edges.size() <= mostEdges)
        return;
    std::vector<double> spread;
    // With 127 edges the step is 126 / 63 = 2, which keeps edges 0, 2, 4 and so on to 126. The
    // first and last always stay, so the whole area is still spanned.
    const double step = static_cast<double>(edges.size() - 1) / (mostEdges - 1);
    for (std::size_t n = 0; n < mostEdges; ++n)
        spread.push_back(
            edges[static_cast<std::size_t>(std::lround(static_cast<double>(n) * step))]);
    edges = std::move(spread);
}

// A clip and those around it, innermost first.
QVarLengthArray<Clip*, 16> lineage(Clip* clip) {
    QVarLengthArray<Clip*, 16> clips;
    for (; clip; clip = clip->parent())
        clips.append(clip);
    return clips;
}

// The clip that a press on `leaf` goes to; none for the stage.
Clip* targetOf(const Node* leaf) {
    Clip* target = nullptr;
    for (Clip* clip : lineage(leaf ? leaf->parent() : nullptr))
        if (!clip->pointerChildren() || (!target && clip->takesPresses()))
            target = clip;
    return target;
}

} // namespace

Clip& Pointer::targetAt(QPointF position) const {
    Clip* target = targetOf(leafAt(stage_, {}, position));
    return target ? *target : stage_;
}

std::optional<QPointF> Pointer::spotReaching(const Clip& clip, const Clip& scope) const {
    const QRectF area = clip.stageBounds() & QRectF(0, 0, Stage::stageWidth, Stage::stageHeight);
    if (area.isEmpty() || !clip.showing() || !scope.contains(clip))
        return std::nullopt;
    // The search below starts at `scope` and would not notice that a clip around it lets presses
    // through.
    for (const Clip* around = scope.parent(); around; around = around->parent())
        if (!around->pointable())
            return std::nullopt;

    // Presses find boxes, so where a press goes changes only at their edges: one point inside each
    // piece between them answers for the whole piece.
    const QTransform toStage = scope.stageTransform();
    std::vector<double> xs{area.left(), area.right()};
    std::vector<double> ys{area.top(), area.bottom()};
    addEdges(scope, toStage, area, xs, ys);
    sortEdges(xs);
    sortEdges(ys);
    // Edges at 0, 40 and 100 give the columns tried at 20 and 70. Equal edges were removed, so no
    // piece is empty, and the first spot that works, from the top left, is returned.
    for (std::size_t row = 1; row < ys.size(); ++row) {
        for (std::size_t column = 1; column < xs.size(); ++column) {
            const QPointF spot((xs[column - 1] + xs[column]) / 2, (ys[row - 1] + ys[row]) / 2);
            // Looks no further than `scope` for a leaf, so things outside it that lie on top do
            // not count. targetOf() still climbs past it.
            const Clip* target = targetOf(leafAt(scope, toStage, spot));
            if (target && clip.contains(*target))
                return spot;
        }
    }
    return std::nullopt;
}

void Pointer::press(QPointF position) {
    Clip& target = arriveAt(position);
    // Set before the event goes out, so that handlers see the pointer as pressed.
    pressed_ = true;
    pressedOn_ = &target;
    bubble(Event::POINTER_DOWN, target);
}

void Pointer::move(QPointF position) { bubble(Event::POINTER_MOVE, arriveAt(position)); }

void Pointer::release(QPointF position, Kind kind) {
    Clip& target = arriveAt(position);
    // Compared before pressedOn_ is cleared. A press on one clip and a release on another make no
    // click.
    const bool clicked = pressedOn_.get() == &target;
    pressed_ = false;
    pressedOn_ = nullptr;
    bubble(Event::POINTER_UP, target);
    // The handlers of POINTER_UP may have taken the clip off the stage, and then it gets no click.
    if (clicked && target.onStage())
        bubble(Event::CLICK, target);
    // A lifted finger is no longer over anything, unlike a mouse.
    if (kind == Kind::finger)
        hoverOver(nullptr);
}

void Pointer::drag(Clip* clip) {
    dragged_ = clip;
    // Brings the clip to the pointer at once, without waiting for a move. Null ends the drag.
    carry();
}

Pointer::Cursor Pointer::cursor() const {
    const auto under = lineage(hovered_.get());
    // A hidden cursor comes back as long as any clip under the pointer, at any depth, needs it.
    if (cursorHidden_ && std::ranges::none_of(under, &Clip::needsCursor))
        return Cursor::hidden;
    for (const Clip* clip : under)
        if (clip->buttonMode())
            return Cursor::hand;
    return Cursor::arrow;
}

Clip& Pointer::arriveAt(QPointF position) {
    position_ = position;
    // Before the search, because the clip being dragged may itself end up under the pointer.
    carry();
    Clip& target = targetAt(position);
    hoverOver(&target);
    return target;
}

void Pointer::carry() {
    // The position is in the parent's units, so a clip without a parent stays put. setPosition()
    // also takes x and y away from the timeline.
    if (dragged_ && dragged_->parent())
        dragged_->setPosition(dragged_->parent()->fromStage(position_));
}

void Pointer::hoverOver(Clip* target) {
    Clip* previous = hovered_.get();
    if (previous == target)
        return;
    // Changed before any event is sent, so that a handler asking for the cursor gets the new one.
    hovered_ = target;
    // Both chains are recorded before the handlers run, as these may rearrange the tree.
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
    // Going from one button to another in the same panel, the first gets ROLL_OUT and the second
    // ROLL_OVER. The panel is in both chains and gets neither, though POINTER_OUT does bubble
    // through it.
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
    // The chain is fixed at the start, so a handler that removes a clip does not cut the event
    // short. One Event goes all the way up, which is how a handler's `stopped` is seen here.
    for (Clip* clip : lineage(&target)) {
        event.currentTarget = clip;
        clip->dispatchEvent(event);
        if (event.stopped)
            break;
    }
}

} // namespace zoo
