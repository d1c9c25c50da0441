// What hides the game during one request for an interstitial: a loading screen whose bar fills for
// three seconds' worth of frames and, once the ad is up, a black cover over that. Both take every
// press. They and their timers end with this object, so a late fade cannot touch the next request.
#pragma once

#include "engine/clip.h"

namespace zoo {

class LoadingOverlay : public Actor {
public:
    // The bar stands still while `paused` is true.
    LoadingOverlay(Stage& stage, const bool& paused, std::function<void()> onFilled);
    ~LoadingOverlay() override;

    // No ad follows: the loading screen goes after a moment.
    void fadeAway();
    // The ad is up.
    void blackOut();
    // The ad is closed: the loading screen goes, and then the cover.
    void uncover();

private:
    Clip& cover(std::string_view symbol, std::string name);
    void countFrame();
    void closeMcLoading();
    void fadeLater(const Ref<Clip>& clip, const std::function<void()>& then);

    const bool& paused_;
    std::function<void()> onFilled_;
    Ref<Clip> loadingMc_;
    Ref<Clip> transitionRec_; // the black cover
    int frameLoaded_ = 0;
};

} // namespace zoo
