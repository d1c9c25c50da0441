// What shows a child where to go next: arrows, the miming hands and the light on the tray.
#include "game/levels_step/step_level.h"

namespace zoo {
namespace {

constexpr QPointF beyondTip(0, 36); // in an arrow's own units
constexpr QPointF besideTarget(44, 26);
constexpr QPointF furthestHand(1160, 650); // beyond it the stage's edges would cut the hand
constexpr double ghostAlpha = 0.14;

// Searches depth first for a guideArrow that is drawn and left of the stage's right edge. A clip
// of another kind is replaced by what is found inside it, or null. A clip that is not drawn is
// skipped with all it contains.
const Clip* findArrow(const Clip& within) {
    for (const auto& child : within.children()) {
        const Clip* inner = child->drawn() ? child->asClip() : nullptr;
        if (inner && inner->symbol().name != "guideArrow")
            inner = findArrow(*inner);
        if (inner && inner->toStage({}).x() < Stage::stageWidth) // not one that is parked
            return inner;
    }
    return nullptr;
}

} // namespace

void StepLevel::pointAt(std::string_view arrow, std::string_view target, Above above) const {
    const Clip& thing = clip(target);
    const QRectF box = thing.stageBounds();
    // The tip is worked out on the stage and then converted for the arrow's parent, so arrow and
    // target may sit in different clips. A box from x 100 to 200 with its top at 300 and a gap of
    // 10 gives (150, 290).
    const QPointF from = above.pivot ? thing.toStage({}) : QPointF(box.center().x(), box.top());
    Clip& guide = clip(arrow);
    guide.setPosition(guide.parent()->fromStage(from - QPointF(0, above.gap)));
    guide.setRotation(0);
    guide.show();
}

std::optional<QPointF> StepLevel::currentTarget() const {
    if (choosing_)
        return std::nullopt;
    // A shown arrow goes before the patch being rubbed. Once the first move hides it, the hint
    // passes to the middle of the patch.
    if (const Clip* arrow = findArrow(game))
        return arrow->toStage(beyondTip);
    if (const Node* patch = rubbing_ ? game.find(rubbing_->target) : nullptr)
        return patch->stageBounds().center();
    return std::nullopt;
}

// A level says when a hint is wanted. It fades out while it would have nothing true to mime.
void StepLevel::moveHints() {
    const std::optional<QPointF> target = currentTarget();
    // held() dereferences dragMc_, so that has to be tested first.
    const bool toolInHand = dragMc_.get() && held().dragging();
    for (const auto& child : game.children()) {
        Clip* hint = child->asClip();
        const bool rubs = hint && hint->symbol().name == "rubHint";
        if (!rubs && !(hint && hint->symbol().name == "tapHint"))
            continue;
        // Visibility is the level's wish and is only read here; the fading is done by alpha. A
        // rubHint also needs a tool that is being dragged.
        const bool apt = hint->visible() && target && (toolInHand || !rubs);
        hint->setAlpha(apt ? 1 : 0);
        if (apt) {
            const QPointF beside = game.fromStage(*target) + besideTarget;
            // For a target at (1150, 640) on the root, the hand would go to (1194, 666) and is
            // held at (1160, 650).
            hint->setPosition(
                {std::min(beside.x(), furthestHand.x()), std::min(beside.y(), furthestHand.y())});
        }
    }
}

void StepLevel::lightUp(Clip& icon) {
    // Must come first. If the same icon were lit twice, iconAlpha_ would otherwise record the
    // bright 1 and the old alpha would be lost.
    restoreSlot();
    icon_ = &icon;
    iconAlpha_ = icon.alpha();
    icon.setAlpha(1);
    if (Node* glow = icon.find("glow"))
        glow->show();
}

void StepLevel::emptySlot() {
    Clip& icon = *icon_;
    Node* glow = icon.find("glow");
    if (!glow)
        return;
    glow->hide();

    const auto slot = std::make_shared<Clip>(stage(), "emptySlot");
    slot->setName("emptySlot");
    slot->setPointable(false);
    slot->setPosition(icon.parent()->fromStage(glow->toStage({})));
    Clip& ghost = slot->addChild(std::make_shared<Clip>(stage(), icon.symbol()));
    // The ghost's position is relative to the slot: an icon at (120, 80) and a slot at (100, 60)
    // give (20, 20), which puts the ghost where the icon lay.
    ghost.setPosition(icon.position() - slot->position());
    ghost.setScale(icon.scaleX());
    ghost.setRotation(icon.rotation());
    ghost.setAlpha(ghostAlpha);
    // Inserted at the icon's own index, the slot lies just beneath it and moves it up by one.
    // take() reads the icon's depth after this.
    icon.parent()->addChildAt(slot, icon.parent()->childIndex(icon));
    emptySlot_ = slot.get();
}

void StepLevel::restoreSlot() {
    // The exchanges leave both references null, so a second call changes nothing.
    if (Clip* slot = std::exchange(emptySlot_, nullptr).get())
        slot->removeFromParent();
    if (Clip* icon = std::exchange(icon_, nullptr).get()) {
        icon->setAlpha(iconAlpha_);
        if (Node* glow = icon->find("glow"))
            glow->hide();
    }
}

} // namespace zoo
