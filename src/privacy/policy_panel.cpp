/*
 * Switches one text field between a scrollable page and a short notice, and moves it with the
 * pointer. A page that arrives while the panel is off the stage waits until open(), which lays it
 * out before adding the panel. After that, press, frame and release handlers share pressedAt_ and
 * lastPointerY_, and every move goes through scrollTo(), which keeps the text and the knob in
 * step.
 */
#include "privacy/policy_panel.h"

#include "engine/stage.h"
#include "engine/text_field.h"

#include <QLineF>
#include <QUrl>

namespace zoo {
namespace {

constexpr int messageTextSize = 35;
constexpr double spareHeight = 100;
constexpr double lowestFieldEdge = 400;
constexpr double knobTop = -260;
constexpr double knobTravel = 555;
constexpr double tapReach = 12; // a press that moves further is a drag

} // namespace

PolicyPanel::PolicyPanel(Stage& stage, Device& device)
    : Clip(stage, "McPolicy"), device_(device), txt_(field("txt")),
      pageTextSize_(txt_.format().size.value_or(messageTextSize)), txtYs_(txt_.y()) {
    setName("privacyPolicy");
    setPosition({Stage::stageWidth / 2.0, Stage::stageHeight / 2.0});
    clip("btnClose").setButtonMode(true);
}

void PolicyPanel::showPage(const QString& html) {
    gotoAndStop(Shows::page);
    waitingPage_ = html;
    if (onStage())
        layOutPage();
}

void PolicyPanel::layOutPage() {
    if (!waitingPage_)
        return;
    txt_.setText({});
    txt_.setFormat({.size = pageTextSize_, .align = Qt::AlignLeft});
    txt_.setHtmlText(*std::exchange(waitingPage_, std::nullopt));
    txt_.setHeight(txt_.textHeight() + spareHeight);
    // At the far end the field's bottom edge sits at 400, so a field 1650 high can rise to -1250.
    // A page too short for that gets the same y for both ends and stays still.
    txtYm_ = std::min(lowestFieldEdge - txt_.height(), txtYs_);
    scrollTo(txtYs_);
}

void PolicyPanel::showMessage() {
    gotoAndStop(Shows::message);
    // Otherwise open() would lay an older page over the message.
    waitingPage_.reset();
    txt_.setText(TXT_PLEASE_CONNECT);
    txt_.setFormat({.size = messageTextSize, .align = Qt::AlignHCenter});
    txt_.setHeight(spareHeight);
    txtYm_ = 0;
    scrollTo(txtYm_);
}

void PolicyPanel::open() {
    layOutPage();
    listen(stage(), Event::ENTER_FRAME, &PolicyPanel::drag);
    listen(*this, Event::POINTER_DOWN, &PolicyPanel::onPress);
    listen(stage(), Event::POINTER_UP, &PolicyPanel::onRelease);
    stage().addChild(shared_from_this());
}

void PolicyPanel::close() {
    disposeScrolling();
    removeFromParent();
}

void PolicyPanel::disposeScrolling() {
    pressedAt_.reset();
    unlisten(stage(), Event::ENTER_FRAME, &PolicyPanel::drag);
    unlisten(*this, Event::POINTER_DOWN, &PolicyPanel::onPress);
    unlisten(stage(), Event::POINTER_UP, &PolicyPanel::onRelease);
}

void PolicyPanel::onPress(Event& event) {
    event.stopImmediatePropagation();
    // drag() measures from here; with an old value the text would jump on the first frame.
    lastPointerY_ = event.position.y();
    if (event.target == &clip("btnClose"))
        close();
    else
        pressedAt_ = event.position;
}

void PolicyPanel::onRelease(Event& event) {
    // Taking the press away also ends the drag, whatever the release turns out to be.
    const auto pressedAt = std::exchange(pressedAt_, std::nullopt);
    if (!pressedAt || QLineF(*pressedAt, event.position).length() > tapReach)
        return;
    const QString address = txt_.linkAt(txt_.fromStage(event.position));
    if (const QString scheme = QUrl(address).scheme(); scheme == "http" || scheme == "https")
        device_.openAddress(address);
}

void PolicyPanel::drag() {
    if (!pressedAt_)
        return;
    const double pointerY = stage().pointer().position().y();
    // The last position advances even when scrollTo() holds the text at an end, so turning back
    // moves it at once.
    scrollTo(txt_.y() + pointerY - std::exchange(lastPointerY_, pointerY));
}

void PolicyPanel::scrollTo(double y) {
    txt_.setY(std::max(std::min(y, txtYs_), txtYm_));
    // With ends at -200 and -1000, a y of -600 is half of the way and puts the knob at -260 +
    // 277.5 = 17.5. Equal ends would divide by zero.
    const double range = txtYm_ - txtYs_;
    clip("btnScroll").setY(knobTop + (range == 0 ? 0 : knobTravel * (txt_.y() - txtYs_) / range));
}

} // namespace zoo
