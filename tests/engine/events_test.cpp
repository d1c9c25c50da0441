/*
 * Checks events, timers, the pointer and tweens on a small stage built from a few lines of scene
 * text. Listener is an actor whose handlers write into its log, so the entries show which handlers
 * ran and in what order. Time passes where a test calls advance, and pointer tests press and
 * release at stage coordinates. The red picture covers 100 by 100 from its origin; the disc is as
 * large but centred on it.
 */
#include "support/small_stage.h"

namespace zoo {
namespace {

using testing::ElementsAre;

struct Listener : Actor {
    using Actor::Actor;
    void note(Event& event) { log.push_back(std::string(event.type) + ' ' + event.target->name()); }
    void first() { log.emplace_back("first"); }
    void second() { log.emplace_back("second"); }
    void fail() { throw std::runtime_error("handler failed"); }
    void dropSecond() { unlisten(stage(), "ping", &Listener::second); }
    void block(Event& event) { event.stopPropagation(); }
    void vanish(Event& event) { event.target->removeFromParent(); }

    std::vector<std::string> log;
};

constexpr auto emptyRoot = R"(<symbol name="root"/>)";

TEST(Events, ListenersRunOnceEachByPriorityAndSurviveAThrow) {
    SmallStage s(emptyRoot);
    Listener l(s.stage);
    l.listen(s.stage, "ping", &Listener::second);
    l.listen(s.stage, "ping", &Listener::second);
    // Higher priorities run first: 10, then 5, then second at the default. The throw in between is
    // reported as an error and does not keep second from running, and listening twice with the
    // same handler still gives one run.
    l.listen(s.stage, "ping", &Listener::fail, 5);
    l.listen(s.stage, "ping", &Listener::first, 10);
    s.stage.dispatchEvent("ping");
    EXPECT_THAT(l.log, ElementsAre("first", "second"));
    EXPECT_EQ(s.errors.lines, QStringList{"handler failed"});

    // At priority 1 this runs before second and takes it off during the dispatch, so the log gains
    // first alone.
    l.listen(s.stage, "ping", &Listener::dropSecond, 1);
    s.stage.dispatchEvent("ping");
    EXPECT_THAT(l.log, ElementsAre("first", "second", "first"));
}

TEST(Events, TimersShareIdentifiersAndEndWithTheirOwner) {
    SmallStage s(emptyRoot);
    std::vector<std::int64_t> times;
    const auto note = [&] { times.push_back(s.stage.now().count()); };
    auto owner = std::make_unique<Listener>(s.stage);
    const TimerId interval = owner->every(40ms, note);
    owner->cancel(owner->after(10ms, note));
    owner->after(1ms, note);
    // The interval fires at 40 and 80 and is cancelled at 90, before it reaches 120. The timer for
    // 500 is still waiting when its owner goes at 400, so it does not fire.
    owner->after(90ms, [&] { owner->cancel(interval); });
    owner->after(500ms, note);
    owner->listen(s.stage, "ping", &Listener::first);
    s.stage.advance(400ms);
    owner.reset();
    s.stage.advance(400ms);
    EXPECT_THAT(times, ElementsAre(1, 40, 80));
    EXPECT_FALSE(s.stage.hasEventListener("ping"));
}

// The clips hidden, later and hint lie over the button's face at the origin, and none of them may
// catch a press. The tool waits at 1700, off the 1280-wide stage.
constexpr auto buttons = R"(<symbol name="root" frames="2">
    <group name="button"><group><place picture="red" name="face"/></group></group>
    <place picture="red" name="ghost" x="200" alpha="0"/>
    <place picture="red" name="hidden" visible="false"/>
    <place picture="red" name="later" shown="2"/>
    <group name="hint" pointable="false"><place picture="red" name="hand"/></group>
    <place picture="red" name="masked" x="400" mask="window"/>
    <area name="window" x="400" width="50" height="100"/>
    <place picture="disc" name="tool" x="1700"/>
</symbol>)";

TEST(Pointer, FindsTheTopmostVisiblePointableBox) {
    SmallStage s(buttons);
    const Pointer& pointer = s.stage.pointer();
    EXPECT_EQ(pointer.targetAt({50, 50}).name(), "face");
    EXPECT_EQ(pointer.targetAt({250, 50}).name(), "ghost");
    EXPECT_EQ(pointer.targetAt({420, 50}).name(), "masked");
    // 480 is inside the masked picture, which spans 400 to 500, but past its mask, which ends at
    // 450, so the stage itself is hit.
    EXPECT_EQ(&pointer.targetAt({480, 50}), &s.stage);
    s["button"].setPointerChildren(false);
    EXPECT_EQ(pointer.targetAt({50, 50}).name(), "button");
}

// A dialog whose button is covered but for a strip at its top, with a notice above the dialog.
constexpr auto dialog = R"(<symbol name="root">
    <group name="dialog">
        <group name="button" x="100" y="100"><place picture="red" name="face"/></group>
        <place picture="red" name="board" x="100" y="110"/>
    </group>
    <place picture="red" name="notice" x="100" y="100"/>
</symbol>)";

TEST(Pointer, FindsWhereAPressWouldReachAClip) {
    SmallStage s(dialog);
    const Pointer& pointer = s.stage.pointer();
    Clip& button = s["dialog.button"];
    // The second argument bounds what can be in the way: within the dialog the notice does not
    // count, from the root it does.
    const auto spot = [&] { return pointer.spotReaching(button, s["dialog"]); };

    ASSERT_TRUE(spot());
    // The face spans y 100 to 200 and the board starts at 110, which leaves a strip 10 high.
    EXPECT_TRUE(QRectF(100, 100, 100, 10).contains(*spot()));
    s["notice"].hide();
    EXPECT_TRUE(button.contains(pointer.targetAt(*spot())));
    s["notice"].show();
    EXPECT_FALSE(pointer.spotReaching(button, s.root)) << "the notice is in the way";

    s["dialog.board"].setY(100);
    EXPECT_FALSE(spot()) << "covered";
    s["dialog.board"].setPointable(false);
    EXPECT_TRUE(spot()) << "presses go through";
    button.setX(1250);
    EXPECT_TRUE(QRectF(1250, 100, 30, 100).contains(*spot())) << "partly off the stage";
    button.setX(1300);
    EXPECT_FALSE(spot()) << "off the stage";
    button.setX(100);
    s["dialog"].hide();
    EXPECT_FALSE(spot()) << "hidden";
}

TEST(Pointer, AClickIsAPressAndAReleaseOnTheSameClipAndBubbles) {
    SmallStage s(buttons);
    Listener l(s.stage);
    l.listen(s.stage, Event::CLICK, &Listener::note);
    Pointer& pointer = s.stage.pointer();
    const auto stroke = [&](QPointF from, QPointF to) {
        pointer.press(from);
        pointer.release(to);
    };
    stroke({10, 10}, {90, 90});
    stroke({10, 10}, {250, 50});
    l.listen(s["button"], Event::CLICK, &Listener::block);
    stroke({10, 10}, {10, 10});
    l.listen(s["ghost"], Event::CLICK, &Listener::vanish);
    // The ghost is removed on the click's way up, yet the stage's listener still runs and can read
    // its name.
    stroke({250, 50}, {250, 50});
    EXPECT_THAT(l.log, ElementsAre("click face", "click ghost"));
}

TEST(Pointer, AFingerPutDownElsewhereLandsOnTheToolInHandWithoutRubbing) {
    SmallStage s(buttons);
    Listener l(s.stage);
    for (const auto type : {Event::POINTER_DOWN, Event::POINTER_MOVE, Event::POINTER_OUT})
        l.listen(s.stage, type, &Listener::note);
    s["tool"].startDrag();
    s.stage.pointer().press({250, 50});
    // The tool in hand takes the press in place of the ghost at that point, with no pointerMove
    // for the jump. Lifting the finger sends pointerOut but does not end the drag, as the next
    // move shows.
    s.stage.pointer().release({250, 50}, Pointer::Kind::finger);
    EXPECT_THAT(l.log, ElementsAre("pointerDown tool", "pointerOut tool"));

    s.stage.pointer().move({600, 300});
    EXPECT_EQ(s["tool"].position(), QPointF(600, 300));
}

TEST(Tweens, ALaterOneReplacesAnEarlierAndTransitionsLeaveThePoseAlone) {
    SmallStage s(buttons);
    Clip& clip = s["ghost"];
    int ended = 0;
    tween(clip, Property::y, 999, 1s, Ease::linear, [&] { ended += 10; });
    tween(clip, Property::y, 100, 1s, Ease::strongOut, [&] { ++ended; });
    s.stage.advance(500ms);
    // Half-way through, strongOut has covered 1 - 0.5^5 = 0.96875 of the path from 0 to 100.
    EXPECT_NEAR(clip.y(), 100 * (1 - std::pow(0.5, 5)), 0.01);
    s.stage.advance(1s);
    EXPECT_EQ(ended, 1);

    const QRectF home = clip.stageBounds();
    flyOut(clip, Side::left, 1s);
    fadeOut(clip, 1s);
    s.stage.advance(500ms);
    // Flying in takes over from both running exits: it starts just past the stage's right edge,
    // and the fade is back at 1 when it is over.
    flyIn(clip, Side::right, 1s);
    EXPECT_EQ(clip.stageBounds().left(), Stage::stageWidth);
    s.stage.advance(2s);
    EXPECT_TRUE(clip.visible());
    EXPECT_EQ(clip.effect.fade, 1);
    zoomOut(clip, 500ms);
    s.stage.advance(1s);
    EXPECT_FALSE(clip.visible());
    EXPECT_EQ(clip.stageBounds(), home);
}

} // namespace
} // namespace zoo
