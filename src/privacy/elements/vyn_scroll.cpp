/*
 * Turns dragging and held arrows into steps of one year. A press sets the mode, turn() gathers
 * movement in each frame according to that mode, and when enough has gathered step() changes the
 * year and redraws the three lines. Letting go returns the mode to idle.
 */
#include "privacy/elements/vyn_scroll.h"

#include "engine/stage.h"
#include "engine/text_field.h"

namespace zoo {
namespace {

constexpr int adultAge = 18;
constexpr double movementPerStep = 21;
constexpr double arrowSpeed = 3; // movement a frame

} // namespace

VynScroll::VynScroll(const ElementContext& context)
    : VynEf(context), mc_(addSkin("McScroll")), thisYear_(context.platform.device.today().year()) {
    for (const char* arrow : {"btnUp", "btnDown"}) {
        mc_.clip(arrow).setButtonMode(true);
        listen(mc_.clip(arrow), Event::POINTER_DOWN, &VynScroll::onArrow);
    }
    listen(*this, Event::POINTER_DOWN, &VynScroll::onGrab);
    // Heard on the stage, so that a release away from the wheel ends the turning too.
    listen(stage(), Event::POINTER_UP, &VynScroll::onRelease);
    listen(stage(), Event::ENTER_FRAME, &VynScroll::turn);
    startAt(adultAge);

    expose("yearMoved", yearMoved_);
    expose("yearUser", yearUser_);
    expose("userAge", [this] { return static_cast<double>(thisYear_) - yearUser_; }, {});
    expose("ageAdult", {}, [this](auto& value) { startAt(value.toInt()); });
}

// A script can set any year and any age, so sums of them are made in doubles.
void VynScroll::startAt(int age) {
    // If this year is 2024 and the age 18, the lines read 2006, "---" and 2007.
    yearUser_ = ScriptValue(static_cast<double>(thisYear_) - age).toInt();
    showLines(yearUser_, "---");
}

void VynScroll::onArrow(Event& event) {
    const bool up = event.currentTarget->name() == "btnUp";
    movement_ = 0;
    mode_ = up ? Mode::upHeld : Mode::downHeld;
    // Steps at once, so a short tap moves the wheel without waiting for turn().
    step(up ? -1 : 1);
}

void VynScroll::onGrab(Event& event) {
    // A press on an arrow has already set its mode by now, and a drag must not replace it.
    if (mode_ != Mode::idle)
        return;
    mode_ = Mode::drag;
    movement_ = 0;
    referenceY_ = event.position.y();
}

void VynScroll::turn() {
    const double pointerY = stage().pointer().position().y();
    switch (mode_) {
    case Mode::idle: return;
    case Mode::drag: movement_ += referenceY_ - pointerY; break;
    case Mode::upHeld: movement_ += arrowSpeed; break;
    case Mode::downHeld: movement_ -= arrowSpeed; break;
    }
    // A held arrow has gathered 21 after seven frames, which is not yet enough, so it steps on the
    // eighth.
    if (std::abs(movement_) <= movementPerStep)
        return;
    referenceY_ = pointerY;
    // The whole movement is used up, so a frame steps by one year at most, however far the pointer
    // went.
    step(std::exchange(movement_, 0) > 0 ? -1 : 1);
}

// From a starting 2006, a first step up puts 2006 in the middle line and a first step down puts
// 2007 there.
void VynScroll::step(int years) {
    // The starting year is on the top line, so the first step up only brings it to the middle.
    if (!std::exchange(yearMoved_, true) && years < 0)
        years = 0;
    yearUser_ = std::min(ScriptValue(static_cast<double>(yearUser_) + years).toInt(), thisYear_);
    showLines(yearUser_ - 1.0, QString::number(yearUser_));
}

void VynScroll::showLines(double above, const QString& middle) {
    const QString below = yearUser_ < thisYear_ ? QString::number(yearUser_ + 1) : QString();
    mc_.field("txt").setText(ScriptValue(above).toText() + '\n' + middle + '\n' + below + '\n');
}

} // namespace zoo
