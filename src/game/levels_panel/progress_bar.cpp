/*
 * Drives the one bar that rubbing and waiting share, by hooking frames of its fill clips. The
 * constructor ties sounds to certain frames and an ending to each fill's last one; startRub() and
 * startWait() then only choose the bar's frame and fly it in. Strokes, or a timed fill's own
 * playing, reach the last frame, and the hook there sends the bar out, so no caller has to.
 */
#include "game/levels_panel/progress_bar.h"

#include "engine/stage.h"

namespace zoo {
namespace {

// full() tests for this frame, and so stays true after a rub until the next start moves the bar to
// another one.
constexpr Frame fullFrame = 2;
constexpr Milliseconds flight = 1000ms;

constexpr std::string_view timedFill = "Symbol7copy22_889";
constexpr std::string_view heartbeatFill = "Mossbay_370copy3_892";

struct RubFill {
    std::string_view className;
    std::vector<int> towelFrames;
};

const std::vector<RubFill>& rubFills() {
    static const std::vector<RubFill> fills{
        {heartbeatFill, {2, 10, 20, 32, 42}},                               // 50 frames
        {"Mossbay_370copy4_947", {2, 10, 20, 32, 42}},                      // 50
        {"Mossbay_370copy5_948", {2, 10, 20, 32, 42, 50, 60, 72, 82}},      // 88
        {"Mossbay_370copy6_990", {2, 10, 20, 32, 42, 50}},                  // 59
        {"Mossbay_370copy7_991", {2, 10, 17, 23}},                          // 30
        {"Mossbay_370copy8_1039", {2, 10, 20, 32, 42, 50, 60, 68, 75, 83}}, // 88
        {"Mossbay_370copy10_1198",                                          // 197
         {2,   10,  19,  27,  36,  44,  53,  61,  70,  78,  87, 95,
          105, 113, 122, 130, 140, 148, 157, 165, 175, 183, 192}},
    };
    return fills;
}

} // namespace

ProgressBar::ProgressBar(GameScene& game) : Actor(game.stage()), game_(game) {
    for (const RubFill& fill : rubFills()) {
        for (const int frame : fill.towelFrames)
            onFrame(fill.className, frame, [this] { game_.towelSound(); });
        onFrame(fill.className, lastFrame, [this] { leaveOn(fullFrame); });
    }
    // The table lists frame 2 of this fill as well, so its first stroke sounds both the towel and
    // the heart.
    onFrame(heartbeatFill, 2, [this] { game_.beatSound(); });
    onFrame(timedFill, 10, [this] { game_.timerSound(); });
    onFrame(timedFill, lastFrame, &ProgressBar::completeWait);
}

void ProgressBar::startRub(Frame frame) { flyInOn(frame); }

// A fill of 50 frames that stands on frame 1 needs 49 strokes. findClip() allows for a bar whose
// present frame has no fill, as when strokes go on after the last.
void ProgressBar::advance() {
    if (Clip* fill = bar().findClip("loadClip"))
        fill->nextFrame();
}

bool ProgressBar::full() const { return bar().isOn(fullFrame); }

void ProgressBar::startWait(Frame frame, std::function<void()> onCompletion) {
    onCompletion_ = std::move(onCompletion);
    flyInOn(frame);
}

void ProgressBar::flyInOn(Frame frame) {
    bar().gotoAndStop(frame);
    flyIn(bar(), Side::top, flight);
}

void ProgressBar::leaveOn(Frame frame) {
    bar().gotoAndStop(frame);
    flyOut(bar(), Side::top, flight);
    game_.objDropSound();
}

// The bar still stands on the wait's own frame here: a wait on frame 5 leaves on 6. The callback
// is taken out of its slot before it runs, so it may start another wait without losing the new
// callback. It must not be empty, since calling an empty std::function throws.
void ProgressBar::completeWait() {
    leaveOn(bar().currentFrame() + 1);
    fadeOut(bar(), flight);
    std::exchange(onCompletion_, {})();
}

} // namespace zoo
