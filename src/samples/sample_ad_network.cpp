/*
 * Plays out the life of a sample ad. Loading starts a timer that marks the ad as loaded; showing
 * uses that mark up, opens the view that the subclass supplies and posts the ad's events through
 * the platform's completions. The interstitial adds nothing but its view, while the video also
 * counts frames towards a reward. The banner has no such cycle: it just joins and leaves the
 * stage.
 */
#include "samples/sample_ad_network.h"

#include "samples/sample_view.h"

namespace zoo {
namespace {

constexpr Milliseconds timeToLoad = 600ms;

enum ShowError { notLoaded = 1, notInForeground };

class SampleAd : public FullScreenAd, public Actor {
public:
    SampleAd(Stage& stage, Platform& platform, QString unit, Events events)
        : Actor(stage), events_(std::move(events)), platform_(platform), unit_(std::move(unit)) {}

    bool isLoaded() const override { return loaded_; }

    void load(const AdRequest&) override {
        // Loading again restarts the wait, so two timers do not run side by side.
        cancel(loading_);
        loading_ = after(timeToLoad, [this] {
            // The connection is looked at when the wait is over, not when it begins. Without one,
            // or without a unit, loaded_ stays as it was and no event goes out.
            if (unit_.isEmpty() || !platform_.network.isReachable())
                return;
            loaded_ = true;
            events_.loaded();
        });
    }

    // The view is up before this returns, so that a second press cannot slip in ahead of it.
    void show() override {
        // From here on the list holds the handles of this showing's reports, not those of an
        // earlier one.
        reports_.clear();
        if (!loaded_ || !stage().active())
            return report(
                std::bind_front(events_.failedToShow, loaded_ ? notInForeground : notLoaded));
        // This comes after both checks, so a refused attempt does not use the ad up.
        loaded_ = false;
        SampleView& view = present();
        view.onButton("close", dismissal());
        view.onBack(dismissal());
        report(events_.shown);
    }

protected:
    // Opens the subclass's view. show() calls this once for each showing and then attaches the
    // close button and the back key itself, so an override adds just what is special to its view.
    virtual SampleView& present() = 0;

    void report(std::function<void()> event) {
        reports_.push_back(platform_.completions.post(std::move(event)));
    }
    // Makes the one handler that the ways out of a view share: close, back and, in the video,
    // collect.
    std::function<void()> dismissal() {
        return [this] { report(events_.dismissed); };
    }

    const Events events_;

private:
    Platform& platform_;
    QString unit_;
    std::vector<Handle> reports_;
    TimerId loading_{};
    bool loaded_ = false;
};

class SampleInterstitial : public SampleAd {
public:
    using SampleAd::SampleAd;

private:
    SampleView& present() override {
        return SampleView::open(stage(), "sampleInterstitial", SampleView::Kind::fullScreen);
    }
};

// Only frames that are watched count: the film waits while the window is out of focus.
class SampleVideo : public SampleAd {
public:
    using SampleAd::SampleAd;

private:
    SampleView& present() override {
        view_ = &SampleView::open(stage(), "sampleVideo", SampleView::Kind::fullScreen);
        view_->onButton("collect", dismissal());
        listen(stage(), Event::ENTER_FRAME, &SampleVideo::playFrame);
        return *view_;
    }

    void playFrame() {
        // Stopping at the last frame also keeps the reward to one for each showing. In a film of
        // 100 frames, the step from 99 to 100 reports it, and later calls return here.
        if (!view_ || !stage().focused() || view_->isOn(view_->totalFrames()))
            return;
        view_->nextFrame();
        if (view_->isOn(view_->totalFrames()))
            report(std::bind_front(events_.rewardEarned, 1, QString("outfit")));
    }

    Ref<SampleView> view_;
};

class SampleBanner : public BannerView {
public:
    // The clip is made at once but stays off the stage until setVisible(true).
    explicit SampleBanner(Stage& stage) : view_(stage.make("sampleBanner")) {
        view_->setName("sampleBanner");
    }
    // A banner that is destroyed while visible takes its clip off the stage with it.
    ~SampleBanner() override { view_->removeFromParent(); }

    void setVisible(bool visible) override {
        if (visible)
            view_->stage().addChild(view_);
        else
            view_->removeFromParent();
    }

private:
    std::shared_ptr<Clip> view_;
};

} // namespace

Handle SampleAdNetwork::initialise(std::function<void()> done) {
    // There is nothing to set up, so the callback is simply posted.
    return platform_.completions.post(std::move(done));
}

std::unique_ptr<FullScreenAd> SampleAdNetwork::makeInterstitial(const QString& unit,
                                                                FullScreenAd::Events events) {
    return std::make_unique<SampleInterstitial>(stage_, platform_, unit, std::move(events));
}

std::unique_ptr<FullScreenAd> SampleAdNetwork::makeRewarded(const QString& unit,
                                                            FullScreenAd::Events events) {
    return std::make_unique<SampleVideo>(stage_, platform_, unit, std::move(events));
}

// The unit is ignored here, unlike in the full-screen ads, where an empty one keeps the ad from
// loading.
std::unique_ptr<BannerView> SampleAdNetwork::makeBanner(const QString&) {
    return std::make_unique<SampleBanner>(stage_);
}

} // namespace zoo
