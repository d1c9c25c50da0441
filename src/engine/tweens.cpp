/*
 * Builds tweens and transitions as motions and steps them on the stage's Tweens list. A motion
 * carries an apply function, which turns progress into a pose, and perhaps a done function for its
 * end. Tweens write the node's properties while transitions write only its effect, so one of each
 * can run on a node together.
 */
#include "engine/tweens.h"

#include "engine/stage.h"

#include <algorithm>

namespace zoo {
namespace {

using Kind = Tweens::Kind;

enum class Transition { fly, fade, zoom };

// `setPresence` takes 0 for a node that is all gone and 1 for one that is all there.
void transition(Node& node, Transition sort, Kind kind, Milliseconds duration, Ease ease,
                std::function<void(Node::Effect&, double)> setPresence) {
    const bool inward = kind == Kind::inward;
    std::function<void()> done;
    if (inward) {
        node.show();
    } else {
        // Clearing the effect leaves the node whole for a later show. The plain reference holds
        // because update calls this only while the motion's Ref still has its node.
        done = [&node] {
            node.hide();
            node.effect = {};
        };
    }
    auto apply = [inward, setPresence = std::move(setPresence)](Node& moved, double progress) {
        // An outward move runs backwards: at progress 0.25 the presence is 0.75.
        setPresence(moved.effect, inward ? progress : 1 - progress);
    };
    Stage& stage = node.stage();
    stage.tweens().start({&node, kind, static_cast<int>(sort), stage.now(), duration, ease,
                          std::move(apply), std::move(done)});
}

// How far the node must go, in its parent's units, to be just beyond that side.
QPointF wayOut(Node& node, Side side) {
    // The effect is set aside while measuring, so that a flight already under way does not count
    // towards the distance.
    const Node::Effect effect = std::exchange(node.effect, {});
    const QRectF box = node.stageBounds();
    node.effect = effect;
    QPointF way;
    switch (side) {
    // A box from x 100 to 300 must go by -300, which brings its right edge to 0.
    case Side::left: way.setX(-box.right()); break;
    case Side::right: way.setX(Stage::stageWidth - box.left()); break;
    case Side::top: way.setY(-box.bottom()); break;
    case Side::bottom: way.setY(Stage::stageHeight - box.top()); break;
    }
    const Clip* parent = node.parent();
    // The way is a distance, not a point, so the mapped origin is subtracted to drop the parent's
    // own offset. Under a parent at twice the size, -300 on the stage becomes -150.
    return parent ? parent->fromStage(way) - parent->fromStage({}) : way;
}

void fly(Node& node, Kind kind, Side side, Milliseconds duration, Ease ease) {
    transition(node, Transition::fly, kind, duration, ease,
               [way = wayOut(node, side)](Node::Effect& effect, double presence) {
                   effect.offset = way * (1 - presence);
               });
}

void setFade(Node::Effect& effect, double presence) { effect.fade = presence; }
void setZoom(Node::Effect& effect, double presence) { effect.zoom = presence; }

} // namespace

void tween(Node& node, Property property, double to, Milliseconds duration, Ease ease,
           std::function<void()> done) {
    // The start value is read before an earlier tween of the property is replaced, so the new one
    // goes on from where that one had got to.
    auto apply = [property, from = node.get(property), to](Node& moved, double progress) {
        moved.set(property, std::lerp(from, to, progress));
    };
    Stage& stage = node.stage();
    stage.tweens().start({&node, Kind::tween, static_cast<int>(property), stage.now(), duration,
                          ease, apply, std::move(done)});
}

void flyIn(Node& node, Side side, Milliseconds duration, Ease ease) {
    fly(node, Kind::inward, side, duration, ease);
}

void flyOut(Node& node, Side side, Milliseconds duration, Ease ease) {
    fly(node, Kind::outward, side, duration, ease);
}

void fadeIn(Node& node, Milliseconds duration, Ease ease) {
    transition(node, Transition::fade, Kind::inward, duration, ease, setFade);
}

void fadeOut(Node& node, Milliseconds duration, Ease ease) {
    transition(node, Transition::fade, Kind::outward, duration, ease, setFade);
}

void zoomIn(Node& node, Milliseconds duration, Ease ease) {
    transition(node, Transition::zoom, Kind::inward, duration, ease, setZoom);
}

void zoomOut(Node& node, Milliseconds duration, Ease ease) {
    transition(node, Transition::zoom, Kind::outward, duration, ease, setZoom);
}

void Tweens::start(Motion motion) {
    Node& node = *motion.node;
    // A transition also ends those going the other way, or they would hide what is coming in.
    const auto replaced = std::erase_if(motions_, [&](const Motion& old) {
        if (old.node.get() != &node || (old.kind == Kind::tween) != (motion.kind == Kind::tween))
            return false;
        // Transitions of the same direction replace each other only within one sort: a fade in and
        // a flight in can run together, but a fade out ends both.
        return old.kind != motion.kind || old.channel == motion.channel;
    });
    // The done function of a replaced motion never runs, so the effect that it left is cleared
    // here.
    if (replaced > 0 && motion.kind != Kind::tween)
        node.effect = {};
    // The starting pose is set at once, without waiting for the next update.
    motion.apply(node, 0);
    motions_.push_back(std::move(motion));
}

void Tweens::update(Milliseconds now) {
    std::vector<Motion> ended;
    std::erase_if(motions_, [&](const Motion& motion) {
        if (!motion.node)
            return true;
        // The lower bound of 1 ms keeps a zero duration from dividing by zero.
        const double time =
            std::chrono::duration<double>(now - motion.start) / std::max(motion.duration, 1ms);
        motion.apply(*motion.node, eased(motion.ease, time));
        if (time >= 1)
            ended.push_back(motion);
        return time >= 1;
    });
    // These run after the sweep because they may start new motions, which would change the list
    // during it. The node is checked again, as an earlier function may have ended it.
    for (const Motion& motion : ended)
        if (motion.done && motion.node)
            runGuarded(motion.done);
}

bool Tweens::moves(const Node& node) const {
    return std::ranges::any_of(motions_,
                               [&](const Motion& motion) { return motion.node.get() == &node; }) ||
           (node.parent() && moves(*node.parent()));
}

} // namespace zoo
