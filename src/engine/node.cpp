/*
 * Keeps the pose, the mask and the place in the tree of a thing on the stage. Code writes the pose
 * through set(), which also marks the property as taken; follow() writes a timeline's keys into
 * the same pose and passes over what is marked. Questions about the stage climb the chain of
 * parents, which counts as on stage when it ends at the stage itself.
 */
#include "engine/node.h"

#include "engine/stage.h"

#include <algorithm>
#include <cmath>

namespace zoo {
namespace {

// Code may scale a node smoothly. Going up and down in half octaves keeps its pictures sharp enough
// without rasterising them for every size on the way.
double restingScale(double scale, double placed) {
    constexpr double stretch = 1.12;
    placed = placed == 0 ? 1 : std::abs(placed);
    // Rounds up to the next half octave, less the stretch allowed. With placed 1 and scale 1.5,
    // 1.5 / 1.12 is 1.34, or 0.84 half octaves, which becomes 1: the result is 1.41. A scale of 0
    // gives minus infinity, which the clamp turns into an eighth of the placed scale.
    const double octaves = std::ceil(2 * std::log2(std::abs(scale) / (placed * stretch))) / 2;
    return std::copysign(placed * std::exp2(std::clamp(octaves, -3.0, 4.0)), scale);
}

} // namespace

Node::Node(Stage& stage) : Actor(stage) { changed(); }

Node::~Node() { setMask(nullptr); }

void Node::changed() {
    static std::uint64_t latest = 0;
    // One counter serves all nodes, so no two share a number and 0 is never given out.
    revision_ = ++latest;
}

bool Node::onStage() const { return parent_ ? parent_->onStage() : this == &stage(); }

bool Node::showing() const { return drawn() && (parent_ ? parent_->showing() : this == &stage()); }

void Node::removeFromParent() {
    if (parent_)
        parent_->removeChild(*this);
}

void Node::set(Property property, double value) {
    // Values can come from a service's templates; one that is absurd must not reach the painter.
    constexpr double limit = 1e6;
    // std::clamp would let NaN through. Leaving here also keeps the property with the timeline.
    if (std::isnan(value))
        return;
    pose_[property] = std::clamp(value, -limit, limit);
    setByCode_.set(static_cast<std::size_t>(property));
}

void Node::setPosition(QPointF position) {
    setX(position.x());
    setY(position.y());
}

void Node::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setTint(const QColor& tint) {
    set(Property::red, tint.redF());
    set(Property::green, tint.greenF());
    set(Property::blue, tint.blueF());
}

void Node::setWidth(double width) {
    if (const double natural = bounds({}).width(); natural > 0)
        setScaleX(width / natural);
}

void Node::setHeight(double height) {
    if (const double natural = bounds({}).height(); natural > 0)
        setScaleY(height / natural);
}

QTransform Node::transform() const {
    QTransform transform =
        QTransform::fromTranslate(x() + effect.offset.x(), y() + effect.offset.y());
    // Qt applies the last call first: a point is scaled, then turned, then moved.
    return transform.rotate(rotation()).scale(scaleX() * effect.zoom, scaleY() * effect.zoom);
}

QTransform Node::stageTransform() const {
    return parent_ ? transform() * parent_->stageTransform() : transform();
}

QTransform Node::restingTransform() const {
    Pose rest = placement_ ? placement_->restingPose : Pose();
    // A rotation set by code is left out, as is the effect; the placed turn stays.
    for (const Property axis : {Property::scaleX, Property::scaleY})
        if (setByCode(axis))
            rest[axis] = restingScale(get(axis), rest[axis]);
    return rest.turnAndScale();
}

bool Node::flat() const { return !filters_.empty() || (placement_ && placement_->flat); }

bool Node::roams() const {
    return setByCode(Property::x) || setByCode(Property::y) || !effect.offset.isNull() ||
           (placement_ && !placement_->tracks.empty());
}

bool Node::overlaps(const Node& other) const {
    return stageBounds().intersects(other.stageBounds());
}

void Node::setMask(Node* mask) {
    // A count and not a flag, since several nodes may share a mask. The old one must be released
    // before mask_ is replaced.
    if (mask_)
        --mask_->maskedNodes_;
    mask_ = mask ? mask->shared_from_this() : nullptr;
    if (mask_)
        ++mask_->maskedNodes_;
}

void Node::follow(int frame) {
    shown_ = placement_->shown.contains(frame);
    // Needs a placement. It writes to pose_ directly, because set() would mark the property as the
    // code's and end the animation.
    for (const Track& track : placement_->tracks)
        if (!setByCode(track.property))
            pose_[track.property] = track.valueAt(frame);
}

} // namespace zoo
