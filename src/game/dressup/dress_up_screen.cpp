/*
 * Lets choices be dragged onto the figure until Done is clicked. All choices share one set of
 * handlers, and choices_ tells from the pressed clip which category and number it stands for.
 * held_ is filled from press to release, and the stage's move and release listeners live just as
 * long.
 */
#include "game/dressup/dress_up_screen.h"

#include "game/sparkle.h"

namespace zoo {
namespace {

constexpr int starCount = 30;
constexpr double buttonInView = 680;
constexpr double buttonBelowStage = 900;
constexpr Milliseconds buttonSlide = 500ms;

} // namespace

void DressUpScreen::enter() {
    locks_.emplace(game, doctor_);
    game.bg2soundChannel();
    clip("star").hide();
    for (const outfit::Category category : outfit::categories) {
        for (int number = 1; number <= outfit::choiceCount; ++number) {
            Clip& choice = clip("obj", outfit::clipNumber(category, number));
            choices_[&choice] = {category, number};
            choice.setButtonMode(true);
            listen(choice, Event::POINTER_DOWN, &DressUpScreen::handDownHandler);
        }
    }
    game.stars.renew();
    listen(clip("nextmc"), Event::CLICK, &DressUpScreen::leave);
    listen(clip("donemc"), Event::CLICK, &DressUpScreen::finishLevel);
}

// Takes a choice by the spot that was pressed.
void DressUpScreen::handDownHandler(Event& press) {
    // A second press, as from another finger, must not overwrite the home of the choice in hand.
    if (held_)
        return;
    Clip* choice = press.currentTarget;
    // With the pivot at (100, 50) and a press at (110, 60) the grip is (-10, -10), so a move to
    // (200, 200) puts the pivot at (190, 190).
    held_ = {choice, choice->position(), choice->position() - press.position};
    game.objDragSound();
    clip("dragHint").hide();
    listen(stage(), Event::POINTER_MOVE, &DressUpScreen::carry);
    listen(stage(), Event::POINTER_UP, &DressUpScreen::handUpHandler);
}

void DressUpScreen::carry(Event& move) { held_->dragaMc->setPosition(move.position + held_->grip); }

void DressUpScreen::handUpHandler(Event& release) {
    // Brings the choice to the point of release, so that the overlap is tested there even if no
    // move came before. It reads held_, so it must come before that is emptied.
    carry(release);
    unlisten(stage(), Event::POINTER_MOVE, &DressUpScreen::carry);
    unlisten(stage(), Event::POINTER_UP, &DressUpScreen::handUpHandler);
    const Held held = *std::exchange(held_, std::nullopt);
    const Choice choice = choices_.at(held.dragaMc);
    Clip& slot = clip("char_mc.item", choice.category);
    if (held.dragaMc->overlaps(slot))
        wear(choice, slot);
    clip("dragHint").setVisible(!hasWorn_);
    // The return comes after the overlap test, which needs the choice where it was dropped.
    held.dragaMc->setPosition(held.home);
}

void DressUpScreen::wear(Choice choice, Clip& slot) {
    hasWorn_ = true;
    game.objDropSound();
    // The first frame of the dress slot is the white coat.
    slot.gotoAndStop(choice.category == outfit::dress ? choice.number + 1 : choice.number);
    // The stored number is one higher in every category, while only the dress slot shifts its
    // frame: hat 3 shows frame 3 and is stored as 4.
    game.levelArr.at(choice.category) = choice.number + 1;
    sparkle(clip("star"));
    sparkleOver(clip("char_mc.star"), slot);
}

// Done.
void DressUpScreen::finishLevel() {
    // Done slides away for half a second, and a second click in that time would add the stars
    // again.
    unlisten(clip("donemc"), Event::CLICK, &DressUpScreen::finishLevel);
    game.stars.add(starCount);
    game.stars.startScattering();
    game.clickSndsound();
    clip("dragHint").hide();
    tween(clip("donemc"), Property::y, buttonBelowStage, buttonSlide);
    tween(clip("nextmc"), Property::y, buttonInView, buttonSlide);
    for (const auto& [choice, item] : choices_) {
        choice->setButtonMode(false);
        unlisten(*choice, Event::POINTER_DOWN, &DressUpScreen::handDownHandler);
    }
}

} // namespace zoo
