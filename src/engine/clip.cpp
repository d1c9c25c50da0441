// A clip's children. Its timeline is in clip_timeline.cpp.
#include "engine/clip.h"

#include "engine/stage.h"
#include "engine/text_field.h"

#include <algorithm>

namespace zoo {
namespace {

// Names the clip by its own name, or by its symbol's when it has none, so that errors about
// unnamed clips can still be traced.
[[noreturn]] void notFound(const Clip& clip, std::string_view kind, std::string_view path) {
    throw std::runtime_error("no " + std::string(kind) + " \"" + std::string(path) +
                             "\" on frame " + std::to_string(clip.currentFrame()) + " of " +
                             (clip.name().empty() ? clip.symbol().name : clip.name()));
}

} // namespace

std::string numbered(std::string_view stem, int number) {
    return std::string(stem) + std::to_string(number);
}

Clip::~Clip() { dropChildren(); }

// A child may outlive the clip if others hold it, so its link to the parent is cut first. The list
// is emptied before the nodes are destroyed, so nothing that runs meanwhile finds them in it. No
// events are sent.
void Clip::dropChildren() {
    for (const auto& child : children_)
        child->parent_ = nullptr;
    std::exchange(children_, {}).clear();
}

Node* Clip::findChild(std::string_view name) const {
    for (const auto& child : children_)
        if (child->name() == name)
            return child.get();
    // A second pass, so a direct child wins over one of the same name inside an unnamed clip,
    // whatever their depth.
    for (const auto& child : children_)
        if (const Clip* group = child->asClip(); group && group->name().empty())
            if (Node* found = group->findChild(name))
                return found;
    return nullptr;
}

Node* Clip::find(std::string_view path) const {
    // Each step takes the part before the first dot: "a.b.c" looks for "a" here and leaves "b.c"
    // to it. A part in the middle that is not a clip gives null.
    const std::size_t dot = path.find('.');
    Node* child = findChild(path.substr(0, dot));
    if (!child || dot == std::string_view::npos)
        return child;
    const Clip* inner = child->asClip();
    return inner ? inner->find(path.substr(dot + 1)) : nullptr;
}

Clip* Clip::findClip(std::string_view path) const {
    Node* node = find(path);
    return node ? node->asClip() : nullptr;
}

Clip& Clip::clip(std::string_view path) const {
    Clip* found = findClip(path);
    if (!found)
        notFound(*this, "clip", path);
    return *found;
}

TextField& Clip::field(std::string_view path) const {
    auto* found = dynamic_cast<TextField*>(find(path));
    if (!found)
        notFound(*this, "text field", path);
    return *found;
}

void Clip::addChildAt(std::shared_ptr<Node> child, int index) {
    Node& node = *child;
    // Adding a clip that holds this one would close a loop, and walks up the parents would not
    // end.
    if (const Clip* inner = node.asClip(); inner && inner->contains(*this))
        throw std::logic_error("a clip cannot be added to itself");
    // A child that is here already just moves. Its slot is emptied, so the timeline no longer
    // poses or removes it.
    if (node.parent_ == this) {
        for (Slot& slot : slots_)
            if (slot.child == &node)
                slot.child = nullptr;
        setChildIndex(node, index);
        return;
    }
    node.removeFromParent();
    node.parent_ = this;
    node.shown_ = true;
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), std::move(child));
    // Scripts run before the event. As inner has not started, it does not announce its own new
    // children, and the announcement below reaches the whole tree once.
    if (Clip* inner = node.asClip(); inner && !inner->started_)
        inner->runScripts();
    if (node.onStage())
        announce(node, Event::ADDED_TO_STAGE);
}

void Clip::removeChild(Node& child) {
    if (child.parent_ != this)
        return;
    // Read now, because the answer changes once the parent is gone.
    const bool wasOnStage = onStage();
    // The slot stays alive though empty, so arrangeChildren makes no second child while the
    // placement lasts.
    for (Slot& slot : slots_)
        if (slot.child == &child)
            slot.child = nullptr;
    std::erase(newcomers_, &child);
    const auto place = children_.begin() + childIndex(child);
    // The list may hold the last pointer, and the child is still needed for the event below.
    stage().keepUntilIdle(*place);
    children_.erase(place);
    child.parent_ = nullptr;
    if (wasOnStage)
        announce(child, Event::REMOVED_FROM_STAGE);
}

void Clip::removeChildren() {
    // The list is read anew each time, since a listener may change it during the removal.
    while (!children_.empty())
        removeChild(*children_.back());
}

void Clip::announce(Node& node, std::string_view type) {
    // Listed first, since a listener may add children, and those are told when they are added.
    std::vector<Node*> audience{&node};
    // Walked by index, because the vector grows on the way and iterators would break. Parents come
    // before their children.
    for (std::size_t i = 0; i < audience.size(); ++i)
        if (const Clip* inner = audience[i]->asClip())
            for (const auto& child : inner->children_)
                audience.push_back(child.get());
    for (Node* each : audience)
        each->dispatchEvent(type);
}

bool Clip::contains(const Node& node) const {
    return &node == this || (node.parent_ && contains(*node.parent_));
}

int Clip::childIndex(const Node& child) const {
    const auto found = std::ranges::find(children_, &child, &std::shared_ptr<Node>::get);
    if (found == children_.end())
        notFound(*this, "child", child.name());
    return static_cast<int>(found - children_.begin());
}

void Clip::setChildIndex(Node& child, int index) {
    // The index counts places after the child is taken out: moving A to 1 in A B C leaves B C and
    // gives B A C, and 9 would be clamped to 2.
    const auto place = children_.begin() + childIndex(child);
    std::shared_ptr<Node> moved = std::move(*place);
    children_.erase(place);
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), std::move(moved));
    // From now on place does not take this child as a guide to depth.
    child.depthSetByCode_ = true;
}

bool Clip::takesPresses() const {
    // A placed clip with neither a name nor a class is mere grouping, so the press goes to the
    // clip around it.
    return !placement_ || !name().empty() || !symbol_.className.empty();
}

void Clip::startDrag() { stage().pointer().drag(this); }

void Clip::stopDrag() {
    // Another clip may have taken over the pointer, and its drag must go on.
    if (dragging())
        stage().pointer().drag(nullptr);
}

bool Clip::dragging() const { return stage().pointer().dragged() == this; }

QRectF Clip::bounds(const QTransform& transform) const {
    QRectF box;
    // Children added by code have no placement and count too. With no child to count, the box is
    // empty.
    for (const auto& child : children_)
        if (!child->placement_ || child->placement_->bounded)
            box |= child->bounds(child->transform() * transform);
    return box;
}

} // namespace zoo
