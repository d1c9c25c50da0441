// Movement started by code, in step with the frames.
//
// A tween takes one property from where it is to a value, and replaces any earlier tween of that
// property. A transition brings a node into view or takes it out and leaves its pose alone: an
// inward one shows the node as it starts, an outward one hides it when it ends.
#pragma once

#include "engine/node.h"

namespace zoo {

// `done` runs at the end, unless the tween is replaced or its node has ended.
void tween(Node& node, Property property, double to, Milliseconds duration, Ease ease = Ease::out,
           std::function<void()> done = {});

// The side of the stage beyond which a flight begins or ends.
enum class Side { left, right, top, bottom };

void flyIn(Node& node, Side side, Milliseconds duration, Ease ease = Ease::strongOut);
void flyOut(Node& node, Side side, Milliseconds duration, Ease ease = Ease::strongOut);
void fadeIn(Node& node, Milliseconds duration, Ease ease = Ease::strongOut);
void fadeOut(Node& node, Milliseconds duration, Ease ease = Ease::strongOut);
// A zoom grows from the node's pivot, or shrinks to it.
void zoomIn(Node& node, Milliseconds duration, Ease ease = Ease::strongOut);
void zoomOut(Node& node, Milliseconds duration, Ease ease = Ease::strongOut);

// The stage's list of those under way.
class Tweens {
public:
    enum class Kind { tween, inward, outward };
    struct Motion {
        Ref<Node> node;
        Kind kind;
        int channel; // the property of a tween, the sort of a transition
        Milliseconds start;
        Milliseconds duration;
        Ease ease;
        std::function<void(Node&, double)> apply; // takes the eased progress
        std::function<void()> done;
    };

    void start(Motion motion);
    void update(Milliseconds now);
    // Whether one is moving that node or a clip around it.
    bool moves(const Node& node) const;

private:
    std::vector<Motion> motions_;
};

} // namespace zoo
