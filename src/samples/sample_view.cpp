#include "samples/sample_view.h"

#include "engine/stage.h"

namespace zoo {
namespace {

constexpr int beforeTheGame = 1000;
constexpr int afterTheGame = -1000;

} // namespace

SampleView& SampleView::open(Stage& stage, std::string_view symbol, Kind kind) {
    SampleView& view = stage.addChild(std::make_shared<SampleView>(stage, symbol, kind));
    if (kind == Kind::fullScreen)
        stage.setCovered(true);
    return view;
}

SampleView::SampleView(Stage& stage, std::string_view symbol, Kind kind)
    : Clip(stage, symbol), kind_(kind) {
    setName(std::string(symbol));
    setNeedsCursor(true);
    listen(stage, Event::ENTER_FRAME, &SampleView::closeIfAsked, beforeTheGame);
    listen(stage, Event::ENTER_FRAME, &SampleView::stayOnTop, afterTheGame);
    listen(stage, Event::KEY_DOWN, &SampleView::onKey, beforeTheGame);
}

void SampleView::onButton(std::string_view name, std::function<void()> then) {
    Clip& button = clip(name);
    button.setButtonMode(true);
    buttons_[&button] = std::move(then);
    listen(button, Event::CLICK, &SampleView::onClick);
}

void SampleView::stayOnTop() {
    if (stage().children().back().get() != this)
        stage().setChildIndex(*this, stage().numChildren());
}

void SampleView::onClick(Event& event) {
    event.stopPropagation();
    chosen_ = buttons_.at(event.currentTarget);
}

void SampleView::onKey(Event& event) {
    event.stopImmediatePropagation();
    if (event.key == Key::back && onBack_)
        chosen_ = onBack_;
}

// What is posted here is delivered in this same frame, so no press finds the game uncovered but
// still waiting for the news. Out of focus it stays, or the music would resume in the background.
void SampleView::closeIfAsked() {
    if (!chosen_ || !stage().focused())
        return;
    removeFromParent();
    retire();
    if (kind_ == Kind::fullScreen)
        stage().setCovered(false);
    chosen_();
}

} // namespace zoo
