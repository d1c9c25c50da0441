/*
 * Gives the panel levels their shared moves: arming something to press, testing what the tool in
 * hand touches, counting strokes, and sliding the panel and the card. A step calls offer() or
 * armTarget(), which set the arrow and button mode. The level's handlers then ask pressed(),
 * onTarget() or rub() how the task stands, and take() and putDown() change the tool. They all work
 * on the same few clips, so a handler has to change the hand, the arrow or button mode as it
 * finishes a task, or the same input could count twice.
 */
#include "game/levels_panel/panel_level.h"

#include <algorithm>

namespace zoo {
namespace {

constexpr double parkedX = 1700;
constexpr double cardIn = 70;
constexpr double cardAway = -300;
constexpr double hoverGrowth = 0.05;
// From the middle of a spot to where the miming hand leaves it in view.
constexpr QPointF besideSpot(40, 30);

} // namespace

// Members are built in the order of the header, feeding before setup_, so feeding reads the diner
// and the mouth before the move empties the parameter. Declaring setup_ first would hand it a
// moved-from string.
PanelLevel::PanelLevel(GameScene& scene, Setup setup)
    : Level(scene), bar(scene), feeding(scene, setup.diner, setup.mouth), setup_(std::move(setup)) {
}

void PanelLevel::begin(void (GameScene::*onNext)()) {
    beginLevel(onNext);
    feeding.prepare();
    point(nothing);
    showHint(Hint::none);
    game.playEffect(setup_.call);
}

void PanelLevel::endLevel() {
    game.objDropSound();
    celebrate();
    // The member is swapped for an empty list before the removers run, so a second call would find
    // nothing left to remove.
    for (const auto& remove : std::exchange(handlerRemovers_, {}))
        remove();
}

void PanelLevel::offer(std::string_view iconName, Frame arrowFrame, Hover hover) {
    point(arrowFrame);
    setIcon(iconName, Icon::offered);
    arm(panel().clip(iconName), hover);
}

// The target is a clip inside the arrow, so point() comes first: it brings up the frame in which
// the name is looked up.
void PanelLevel::armTarget(std::string_view name, Frame arrowFrame) {
    point(arrowFrame);
    arm(arrow().clip(name));
}

void PanelLevel::arm(Clip& target, Hover hover) {
    target.setButtonMode(true);
    // Otherwise a press could land on a part inside the clip, and pressed(), which compares the
    // name of the event's target, would not recognise it.
    target.setPointerChildren(false);
    if (hover == Hover::grow)
        listen(target, Event::ROLL_OVER, &PanelLevel::itemOverFun);
}

void PanelLevel::point(Frame arrowFrame) {
    arrow().gotoAndStop(arrowFrame);
    // The hints go to the marker's own origin. On a frame without a `hand` they stay where they
    // were.
    if (const Node* place = arrow().find("hand"))
        moveHintsTo(game.fromStage(place->toStage({})));
}

void PanelLevel::showHint(Hint hint) {
    clip("clickopt1").setVisible(hint == Hint::tap);
    clip("clickopt2").setVisible(hint == Hint::rub);
}

void PanelLevel::moveHintsTo(QPointF position) {
    clip("clickopt1").setPosition(position);
    clip("clickopt2").setPosition(position);
}

void PanelLevel::moveHintsBeside(const Node& spot) {
    moveHintsTo(game.fromStage(spot.stageBounds().center()) + besideSpot);
}

// A press counts only while the clip has button mode, and clearing it here makes a second press on
// it fail. The stage's POINTER_OUT listener is left alone, so an icon that grew under the pointer
// still shrinks when the pointer leaves.
bool PanelLevel::pressed(const Event& event, std::string_view name) {
    Clip& target = *event.target;
    if (target.name() != name || !target.buttonMode())
        return false;
    target.setButtonMode(false);
    unlisten(target, Event::ROLL_OVER, &PanelLevel::itemOverFun);
    return true;
}

bool PanelLevel::touches(const Node& target) const {
    const Node* tip = hand().find("hit");
    return tip && tip->overlaps(target);
}

bool PanelLevel::onTarget() const {
    const Node* target = arrow().find("hit");
    return target && touches(*target);
}

// A tip that lies across two dirty spots moves the bar on twice in one call. With a cleanFrame of
// 30, a spot on frame 28 goes to 29 and is still dirty; the next stroke takes it to 30, hides its
// marker, and sends the hints to the first spot in list order that is still dirty.
bool PanelLevel::rub(const Clip& owner, Paths spots, Frame cleanFrame) {
    const auto dirty = [&](std::string_view path) {
        return owner.clip(path).currentFrame() < cleanFrame.number;
    };
    bool stroked = false;
    int number = 0;
    for (const std::string_view path : spots) {
        // Counted before any spot is skipped, so that the second path belongs to rr2 even when the
        // first is already clean.
        ++number;
        Clip& spot = owner.clip(path);
        if (!dirty(path) || !touches(spot))
            continue;
        stroked = true;
        bar.advance();
        spot.nextFrame();
        if (dirty(path))
            continue;
        if (Node* marker = arrow().find(numbered("rr", number)))
            marker->hide();
        if (const auto* next = std::ranges::find_if(spots, dirty); next != spots.end())
            moveHintsBeside(owner.clip(*next));
    }
    return stroked;
}

void PanelLevel::take(Frame tool) {
    hand().gotoAndStop(tool);
    start01();
}

void PanelLevel::takeFrom(std::string_view iconName, Frame tool, Frame arrowFrame, Hint hint) {
    setIcon(iconName, Icon::taken);
    take(tool);
    point(arrowFrame);
    showHint(hint);
}

void PanelLevel::putDown() {
    hand().gotoAndStop(nothing);
    start02();
}

void PanelLevel::clearTask() {
    putDown();
    point(nothing);
    showHint(Hint::none);
}

void PanelLevel::start01() {
    // A finger can put the last tool down while it is still hidden by a round button.
    hand().show();
    hand().startDrag();
    stage().pointer().hideCursor();
}

void PanelLevel::start02() {
    hand().stopDrag();
    hand().setX(parkedX);
    stage().pointer().showCursor();
}

void PanelLevel::slide(Node& node, Property property, double to, Milliseconds duration) {
    tween(node, property, to, duration, Ease::out);
}

void PanelLevel::slideWithSound(Node& node, Property property, double to, Milliseconds duration) {
    game.panelSound();
    slide(node, property, to, duration);
}

void PanelLevel::showPage(Frame page) {
    panel().gotoAndStop(page);
    bringPanelIn();
}

void PanelLevel::dropCard(Frame card) {
    clip("tee01").gotoAndStop(card);
    slideWithSound(clip("tee01"), Property::y, cardIn);
}

void PanelLevel::liftCard() { slideWithSound(clip("tee01"), Property::y, cardAway); }

void PanelLevel::cue(std::string_view className, std::initializer_list<int> frames,
                     SoundEffect effect) {
    for (const int frame : frames)
        onFrame(className, frame, [this, effect] { game.playEffect(effect); });
}

void PanelLevel::mmove_Fun1() {
    if (holds(nothing))
        return;
    const auto covered = [this](std::string_view button) { return touches(clip(button)); };
    // The tool's tip is tested, not the pointer, and on each move, so the tool shows again once it
    // is clear of all three.
    hand().setVisible(!covered("mute_btn") && !covered("snd_btn") && !covered("moregames1"));
    stage().pointer().showCursor();
}

void PanelLevel::itemOverFun(Event& event) {
    overMc = event.currentTarget;
    // The old scale is kept so that outFun() can restore it exactly. Growth is a fixed amount, not
    // a share: 0.5 becomes 0.55, and 1 becomes 1.05.
    overMcScale_ = {overMc->scaleX(), overMc->scaleY()};
    overMc->setScaleX(overMcScale_.x() + hoverGrowth);
    overMc->setScaleY(overMcScale_.y() + hoverGrowth);
    listen(stage(), Event::POINTER_OUT, &PanelLevel::outFun);
}

void PanelLevel::outFun() {
    if (overMc) {
        overMc->setScaleX(overMcScale_.x());
        overMc->setScaleY(overMcScale_.y());
    }
    overMc = nullptr;
    unlisten(stage(), Event::POINTER_OUT, &PanelLevel::outFun);
}

} // namespace zoo
