// Taking a tool, using it and putting it back.
#include "game/levels_step/step_level.h"

namespace zoo {
namespace {

constexpr int emptyTool = 1;

} // namespace

void StepLevel::offer(const Tool& tool, Action taken) {
    Clip& icon = clip(tool.icon);
    lightUp(icon);
    // Set while the tool is only on offer, because take() compares it with the icon to tell
    // whether the icon itself goes into the hand.
    dragMc_ = tool.held.empty() ? &icon : &clip(tool.held);
    if (tool.above)
        pointAt(tool.arrow, tool.icon, *tool.above);
    awaitClick(tool.icon, tool.arrow, [this, sound = tool.sound, taken = std::move(taken)] {
        game.playEffect(sound);
        // The ghost copies the icon's place and depth, so it is laid before take() raises or hides
        // the icon.
        emptySlot();
        take(*icon_);
        taken();
    });
}

void StepLevel::take(Clip& icon) {
    if (&icon == &held()) {
        // Above its neighbours. On the root that stops short of the buttons and dialogs.
        Clip& parent = *icon.parent();
        getPos_ = parent.childIndex(icon);
        const int top = &parent == &game ? game.childIndex(clip("nextmc")) : parent.numChildren();
        // An icon that already lies higher than that keeps its depth.
        parent.setChildIndex(icon, std::max(top, *getPos_));
    } else {
        icon.hide();
    }
    hold(held());
}

void StepLevel::hold(Clip& tool) {
    dragMc_ = &tool;
    // Noted before the drag moves the tool, as putBack() returns it here.
    home_ = tool.position();
    tool.show();
    tool.setButtonMode(true);
    tool.startDrag();
}

void StepLevel::putBack() {
    stopListening();
    if (Clip* tool = dragMc_.get()) {
        tool->stopDrag();
        tool->setButtonMode(false);
        tool->setPosition(home_);
        // The tool is hidden before the icon is shown below. Where they are one clip, the reverse
        // order would leave it hidden.
        tool->hide();
        // The depth was read with the ghost in place, so it is restored before restoreSlot()
        // removes the ghost. An icon at 5 was moved to 6 by the ghost; it returns to 6 and drops
        // to 5 as the ghost goes.
        if (getPos_)
            tool->parent()->setChildIndex(*tool, *getPos_);
    }
    // A tool with a clip of its own sets no depth, and must not be given that of an earlier one.
    getPos_.reset();
    if (Clip* icon = icon_.get())
        icon->show();
    restoreSlot();
}

bool StepLevel::toolIsOn(std::string_view target) const {
    const Node* tip = held().find("hit");
    return (tip ? *tip : held()).overlaps(clip(target));
}

void StepLevel::onToolClick(Action clicked) { listenForClicks(held(), std::move(clicked)); }

void StepLevel::onRelease(Action released) { released_ = std::move(released); }

void StepLevel::stopListening() {
    stopClicks();
    released_ = nullptr;
    rubbing_.reset();
}

void StepLevel::applyByClick(std::string target, Action applied) {
    onToolClick([this, target = std::move(target), applied = std::move(applied)] {
        // A miss leaves the listener in place, so the player can try again.
        if (!toolIsOn(target))
            return;
        stopClicks();
        applied();
    });
}

void StepLevel::applyByRelease(std::string target, Action applied) {
    onRelease([this, target = std::move(target), applied = std::move(applied)] {
        if (!toolIsOn(target))
            return;
        // Cleared before the action, which may set the next release. downFun() runs a copy, so
        // this does not destroy the action in progress.
        released_ = nullptr;
        applied();
    });
}

void StepLevel::rub(Rubbing rubbing, Action done) {
    cnt = 0;
    if (rubbing.picture.empty())
        rubbing.picture = rubbing.target;
    rubbing_ = std::move(rubbing);
    rubbed_ = std::move(done);
}

void StepLevel::showMeter() const {
    Clip& meter = clip(rubbing_->meter);
    // With meterStart 1, meterPerMove 2 and cnt 4 the meter goes to frame 9; if meterFull is 18,
    // its fill is then half high. This needs a rubbing in progress that names a meter.
    meter.gotoAndStop(rubbing_->meterStart + cnt * rubbing_->meterPerMove);
    if (Node* fill = meter.find("fill"); fill && rubbing_->meterFull > 0)
        fill->setScaleY(double(meter.currentFrame()) / rubbing_->meterFull);
    meter.show();
}

void StepLevel::countMove() {
    if (!rubbing_ || !toolIsOn(rubbing_->target))
        return;
    const Rubbing& rubbing = *rubbing_;
    ++cnt;
    clip(rubbing.picture).gotoAndStop(cnt * rubbing.framesPerMove);
    if (!rubbing.meter.empty())
        showMeter();
    if (!rubbing.arrow.empty())
        hide({rubbing.arrow});
    if (rubbing.sound)
        game.playEffect(rubbing.sound);
    if (rubbing.eachMove)
        rubbing.eachMove();
    if (cnt >= rubbing.moves) {
        // Both the rubbing and its action are cleared before the call, so the action may start
        // another rub() at once.
        rubbing_.reset();
        std::exchange(rubbed_, nullptr)();
    }
}

void StepLevel::takeAndLay(Carrying carrying) {
    objCnt = 1;
    carrying_ = std::move(carrying);
    onRelease([this] { takeOrLay(); });
}

void StepLevel::takeOrLay() {
    const Carrying& job = *carrying_;
    const std::string thing = numbered(job.things, objCnt);
    const bool loaded = !held().isOn(emptyTool);
    // With regrips the thing's place is tested before the dish, even for a loaded tool. Without
    // it, a loaded tool can only lay down.
    if (toolIsOn(thing) && (!loaded || job.regrips)) {
        cancel(tid_); // a quick player does not need the arrow that was on its way
        game.playEffect(job.takeSound);
        // Thing 3 is shown on frame 4, because frame 1 is the empty tool.
        held().gotoAndStop(objCnt + 1);
        hide({thing, job.thingArrow});
        show({job.dish, job.dishArrow});
        if (job.taken)
            job.taken();
    } else if (loaded && toolIsOn(job.dish)) {
        game.objDropSound();
        held().gotoAndStop(emptyTool);
        hide({job.dishArrow});
        // objCnt does not move on here. The action does that through nextThing(); until then the
        // same thing would be taken again.
        job.laid();
    }
}

bool StepLevel::nextThing(Milliseconds pause, Above above) {
    // Counted on at once, so the next thing can be taken before its arrow appears. With a count of
    // 3, the calls after things 1 and 2 return true and the one after thing 3 returns false.
    if (++objCnt > carrying_->count)
        return false;
    schedule(pause, [this, above] {
        pointAt(carrying_->thingArrow, numbered(carrying_->things, objCnt), above);
    });
    return true;
}

} // namespace zoo
