/*
 * Moves a clip along its timeline and keeps its placed children in step with the frame. Jumps and
 * playback both end in showFrame, which sets the frame, arranges the children and then runs
 * scripts. The slots run parallel to the symbol's placements, and newcomers carry fresh children
 * from place to runScripts. A constructor arranges children but runs no scripts; those wait until
 * the clip is added somewhere. Since a script may move its own clip again, moves_ lets the outer
 * run notice and give up.
 */
#include "engine/clip.h"

#include "engine/leaves.h"
#include "engine/stage.h"
#include "engine/text_field.h"

#include <algorithm>

namespace zoo {
namespace {

const Symbol& emptySymbol() {
    // Static, because clips keep a reference to their symbol and it must outlive them.
    static const Symbol empty;
    return empty;
}

} // namespace

Clip::Clip(Stage& stage) : Node(stage), symbol_(emptySymbol()) {}

Clip::Clip(Stage& stage, std::string_view symbolName)
    : Clip(stage, stage.library().symbol(symbolName)) {}

// The symbol is kept by reference and must have at least one frame, as clamp needs its bounds in
// order.
Clip::Clip(Stage& stage, const Symbol& symbol, Frame start)
    : Node(stage), symbol_(symbol), slots_(symbol.placements.size()),
      frame_(std::clamp(start.number, 1, symbol.frames)), playing_(symbol.plays) {
    arrangeChildren();
}

std::string_view Clip::currentLabel() const {
    // Finds the first label after the frame and steps back one: with labels on 1 and 10, frame 7
    // gives the label of 1.
    const auto after = symbol_.labels.upper_bound(frame_);
    return after == symbol_.labels.begin() ? std::string_view() : std::prev(after)->second;
}

std::optional<int> Clip::frameOfLabel(std::string_view label) const {
    // Labels are sorted by frame, so if a name occurs twice the earlier frame wins.
    for (const auto& [frame, name] : symbol_.labels)
        if (name == label)
            return frame;
    return std::nullopt;
}

int Clip::labelled(std::string_view label) const {
    if (const auto frame = frameOfLabel(label))
        return *frame;
    throw std::runtime_error(symbol_.name + " has no label \"" + std::string(label) + '"');
}

void Clip::go(int frame, bool play) {
    // Set before the move, so that a script on the new frame can still play or stop. Going to the
    // current frame changes just this.
    playing_ = play;
    showFrame(std::clamp(frame, 1, symbol_.frames));
}

void Clip::playOn() {
    const auto loop = symbol_.loops.find(frame_);
    // Without a loop the last frame leads to the first: of 10 frames, 4 gives 5 and 10 gives 10 %
    // 10 + 1 = 1.
    const int next = loop != symbol_.loops.end() ? loop->second : frame_ % symbol_.frames + 1;
    playing_ = !symbol_.stops.contains(next);
    showFrame(next);
}

void Clip::showFrame(int frame) {
    // Scripts do not run again for a frame that is already shown.
    if (frame == frame_)
        return;
    // Called while the old frame and its children are still in place.
    runGuarded([&] { leaveFrameFor(frame); });
    frame_ = frame;
    ++moves_;
    arrangeChildren();
    runScripts();
}

void Clip::arrangeChildren() {
    const std::size_t oldNewcomers = newcomers_.size();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const bool lives = symbol_.placements[i].on.contains(frame_);
        if (lives && !slots_[i].alive)
            place(i);
        // Updated before the removal, whose listeners may run code. removeChild empties the slot
        // itself.
        slots_[i].alive = lives;
        if (Node* child = slots_[i].child)
            lives ? child->follow(frame_) : removeChild(*child);
    }
    if (newcomers_.size() == oldNewcomers)
        return;
    // Masks are linked after the loop, because a mask may be placed later than the node it cuts.
    for (const Slot& slot : slots_)
        if (slot.child && !slot.child->placement_->mask.empty())
            slot.child->setMask(findChild(slot.child->placement_->mask));
}

void Clip::place(std::size_t index) {
    const Placement& placement = symbol_.placements[index];
    std::shared_ptr<Node> child = make(placement);
    child->placement_ = &placement;
    child->parent_ = this;
    child->name_ = placement.name;
    child->visible_ = child->visible_ && placement.visible;
    child->pointable_ = child->pointable_ && placement.pointable;
    // What code has set already, as in the constructor of a clip class, wins over the placement.
    for (std::size_t i = 0; i < propertyCount; ++i)
        if (!child->setByCode_[i])
            child->pose_.values[i] = placement.pose.values[i];

    // It goes just above the nearest earlier placement that is still where the scene put it.
    int depth = 0;
    // If slot 2 is empty and the child of slot 1 has index 4, slot 3 goes to 5. With no such child
    // it goes to the very back, below what code added.
    for (std::size_t i = index; i-- > 0 && depth == 0;)
        if (const Node* below = slots_[i].child; below && !below->depthSetByCode_)
            depth = childIndex(*below) + 1;
    slots_[index].child = child.get();
    newcomers_.push_back(child.get());
    children_.insert(children_.begin() + depth, std::move(child));
}

std::shared_ptr<Node> Clip::make(const Placement& placement) {
    if (const auto* art = std::get_if<const Artwork*>(&placement.content))
        return std::make_shared<Picture>(stage(), **art);
    if (const auto* look = std::get_if<ShapeLook>(&placement.content))
        return std::make_shared<Shape>(stage(), *look);
    if (const auto* look = std::get_if<TextLook>(&placement.content))
        return std::make_shared<TextField>(stage(), *look);
    std::shared_ptr<Clip> clip = stage().make(*std::get<const Symbol*>(placement.content));
    if (placement.startFrame != 1) {
        // Set directly, so a start on a later frame counts as no move and runs no scripts yet.
        clip->frame_ = std::clamp(placement.startFrame, 1, clip->totalFrames());
        clip->arrangeChildren();
    }
    return clip;
}

void Clip::runScripts() {
    // A clip that is only now starting is announced as a whole, by whoever added it.
    const bool announces = std::exchange(started_, true);
    // Taken before the children's scripts, since they too may move this clip.
    const unsigned move = moves_;
    // One at a time from the front, because a child's script may add newcomers or remove waiting
    // ones.
    while (!newcomers_.empty()) {
        Node& child = *newcomers_.front();
        newcomers_.erase(newcomers_.begin());
        if (Clip* inner = child.asClip(); inner && !inner->started_)
            inner->runScripts();
        if (announces && child.onStage())
            announce(child, Event::ADDED_TO_STAGE);
    }

    // Copied, since a script may attach others.
    std::vector<FrameScript> due;
    const auto collect = [&](const std::vector<FrameScript>& scripts) {
        for (const FrameScript& script : scripts)
            if (script.frame == frame_ || script.frame == everyFrame.number ||
                (script.frame == lastFrame.number && frame_ == totalFrames()))
                due.push_back(script);
    };
    if (!symbol_.className.empty())
        collect(stage().scriptsOfClass(symbol_.className));
    collect(scripts_);

    // If the clip has moved, the inner call has already run the new frame's scripts. When a script
    // on frame 5 goes to 9, those of 9 run inside it and the rest of 5 are dropped.
    if (moves_ == move)
        runGuarded([this] { enterFrame(frame_); });
    for (const FrameScript& script : due)
        if (moves_ == move && !script.owner.expired())
            runGuarded([&] { script.run(*this); });
}

} // namespace zoo
