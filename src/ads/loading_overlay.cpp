/*
 * Counts frames behind a loading screen, hands the decision back through a callback, then clears
 * the screen in timed steps. The owner calls fadeAway if no ad comes, or blackOut and later
 * uncover around one. Both ways out run through fadeLater into closeMcLoading, which takes off the
 * loading screen and then fades the cover, if there is one.
 */
#include "ads/loading_overlay.h"

#include "engine/stage.h"
#include "engine/text_field.h"
#include "platform/log.h"

namespace zoo {
namespace {

constexpr int framesToFill = Stage::frameRate * 3;
constexpr Milliseconds transitionStartDelay = 900ms;
constexpr Milliseconds transitionDelay = 100ms; // the length of a fade
constexpr Milliseconds timerBlackScreen = 2000ms;

void takeOff(const Ref<Clip>& clip) {
    if (clip)
        clip->removeFromParent();
}

} // namespace

LoadingOverlay::LoadingOverlay(Stage& stage, const bool& paused, std::function<void()> onFilled)
    : Actor(stage), paused_(paused), onFilled_(std::move(onFilled)),
      loadingMc_(&cover("Loading", "loadingMessageAd")) {
    loadingMc_->clip("progress_bar.bar").setScaleX(0);
    listen(stage, Event::ENTER_FRAME, &LoadingOverlay::countFrame);
}

LoadingOverlay::~LoadingOverlay() {
    takeOff(loadingMc_);
    takeOff(transitionRec_);
}

Clip& LoadingOverlay::cover(std::string_view symbol, std::string name) {
    Clip& clip = stage().addChild(stage().make(symbol));
    clip.setName(std::move(name));
    clip.setNeedsCursor(true);
    return clip;
}

void LoadingOverlay::countFrame() {
    if (!paused_)
        ++frameLoaded_;
    loadingMc_->clip("progress_bar.bar").setScaleX(frameLoaded_ / double{framesToFill});
    if (frameLoaded_ < framesToFill)
        return;
    unlisten(stage(), Event::ENTER_FRAME, &LoadingOverlay::countFrame);
    // The callback is moved out first because it may end this object, as a failed show does by
    // resetting overlay_. Nothing may touch a member after this line.
    std::exchange(onFilled_, {})();
}

void LoadingOverlay::fadeAway() {
    fadeLater(loadingMc_, [this] { closeMcLoading(); });
}

void LoadingOverlay::blackOut() {
    takeOff(transitionRec_);
    transitionRec_ = &cover("blackCover", "transitionRec");
    if (!loadingMc_)
        return;
    for (const auto& child : loadingMc_->children())
        if (child->asClip() || dynamic_cast<TextField*>(child.get()))
            child->hide();
}

void LoadingOverlay::uncover() {
    fadeAway();
    // Counted from the call, the loading screen goes at about 1000 ms and the cover at 2000 ms.
    // This second pass comes at 2900 ms, so closeMcLoading must bear being run twice.
    after(transitionStartDelay + timerBlackScreen, [this] {
        trace("[AdMob] forcing close");
        closeMcLoading();
    });
}

void LoadingOverlay::closeMcLoading() {
    takeOff(loadingMc_);
    if (transitionRec_)
        fadeLater(transitionRec_, [this] { takeOff(transitionRec_); });
    else
        trace("[AdMob] transitionRec doesnt exist");
}

// Both arguments are captured by copy, since the caller's temporary callback is gone when the
// timers fire.
void LoadingOverlay::fadeLater(const Ref<Clip>& clip, const std::function<void()>& then) {
    after(transitionStartDelay, [this, clip, then] {
        if (clip)
            tween(*clip, Property::alpha, 0, transitionDelay, Ease::linear);
        after(transitionDelay, then);
    });
}

} // namespace zoo
