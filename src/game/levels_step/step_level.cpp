// Steps, clicks and choosers. What is done with tools is in step_level_tools.cpp.
#include "game/levels_step/step_level.h"

namespace zoo {
namespace {

constexpr Milliseconds betweenSteps = 1500ms;
constexpr std::string_view choiceStem = "obj";

} // namespace

StepLevel::Variant StepLevel::variant() const {
    // The story plays its own variant whatever randNum1 holds. In free play the map has drawn the
    // number: 1 and 2 pick a part, anything else is the feeding game.
    if (inStory())
        return Variant::story;
    switch (game.randNum1) {
    case 1: return Variant::firstPart;
    case 2: return Variant::secondPart;
    default: return Variant::feeding;
    }
}

void StepLevel::beginSteps() {
    beginLevel();
    game.stars.stopScattering();
    listen(stage(), Event::POINTER_UP, &StepLevel::downFun);
    listen(stage(), Event::POINTER_MOVE, &StepLevel::countMove);
    listen(stage(), Event::ENTER_FRAME, &StepLevel::moveHints);
}

void StepLevel::endSteps(Milliseconds starPeriod) {
    ++itemCnt; // past the end, so that a late animation cannot end the level twice
    celebrate(starPeriod);
}

void StepLevel::feed(FeedingGame& feeding, int endStep) {
    // Set before the game starts, because its callback arms whatever step itemCnt holds. The
    // feeding game is captured by reference, so it must outlive the wait.
    itemCnt = endStep;
    after(800ms, [this, &feeding] { feeding.start([this] { callAfterDelay(); }); });
}

void StepLevel::callAfterDelay() {
    // A step armed early must not be armed a second time by a wait still pending.
    cancel(tid_);
    arm(itemCnt);
}

void StepLevel::moveLevelItems() {
    // The wait is set before prepareFor() runs. A prepareFor() that called schedule() would
    // replace it, and the step would not be armed.
    schedule(betweenSteps, [this] { callAfterDelay(); });
    prepareFor(itemCnt);
}

void StepLevel::advanceTo(int step, Milliseconds delay) {
    itemCnt = step;
    if (delay == 0ms)
        moveLevelItems();
    else
        schedule(delay, [this] { moveLevelItems(); });
}

void StepLevel::continueWith(int step) {
    itemCnt = step;
    callAfterDelay();
}

void StepLevel::schedule(Milliseconds delay, Action action) {
    cancel(tid_);
    tid_ = after(delay, std::move(action));
}

void StepLevel::awaitClick(Clip& target, Action clicked) {
    listenForClicks(target, [this, clicked = std::move(clicked)] {
        // Forgotten before the action runs, so that a click the action itself asks for is not
        // dropped again.
        stopClicks();
        clicked();
    });
}

void StepLevel::awaitClick(std::string_view target, std::string_view arrow, Action clicked) {
    show({arrow});
    awaitClick(clip(target), [guide = Ref(&clip(arrow)), clicked = std::move(clicked)] {
        // Hidden first, since the action may show the same arrow for its next target.
        guide->hide();
        clicked();
    });
}

void StepLevel::listenForClicks(Clip& target, Action clicked) {
    stopClicks();
    clickable_ = &target;
    clicked_ = std::move(clicked);
    target.setButtonMode(true);
    listen(target, Event::CLICK, &StepLevel::clickLevelItems);
}

void StepLevel::stopClicks() {
    if (Clip* target = std::exchange(clickable_, nullptr).get()) {
        target->setButtonMode(false);
        unlisten(*target, Event::CLICK, &StepLevel::clickLevelItems);
    }
}

// An action may replace itself, so these two run a copy.
void StepLevel::clickLevelItems() { Action{clicked_}(); }

void StepLevel::downFun() {
    // While a panel is open, releases over it do not reach the tool in hand.
    if (released_ && !choosing_)
        Action{released_}();
}

void StepLevel::choose(std::string_view panel, int buttons, std::function<void(int)> picked,
                       Action done) {
    Clip& chooser = clip(panel);
    choosing_ = {&chooser, std::move(picked), std::move(done)};
    for (int number = 1; number <= buttons; ++number) {
        Clip& button = chooser.clip(choiceStem, number);
        button.setButtonMode(true);
        listen(button, Event::CLICK, &StepLevel::clickChoice);
    }
    chooser.clip("okmc").setButtonMode(true);
    listen(chooser.clip("okmc"), Event::CLICK, &StepLevel::okmcHandler);
    chooser.show();
}

void StepLevel::clickChoice(Event& event) {
    if (!choosing_)
        return;
    game.clickSndsound();
    // What follows the stem is the number: "obj3" gives 3.
    choosing_->picked(std::stoi(event.currentTarget->name().substr(choiceStem.size())));
}

void StepLevel::okmcHandler() {
    // Emptied before done() runs, so done() may open another panel, and a further click on okmc
    // finds nothing to close.
    if (const auto choosing = std::exchange(choosing_, std::nullopt)) {
        choosing->panel->hide();
        choosing->done();
    }
}

} // namespace zoo
