// The interstitial on the stage. The game is swapped for a still of itself, which dims; then the
// layer slides in from below. It leaves upward, and the game, which has run on, shows again.
#pragma once

#include "crosspromo/interstitial/frame_template.h"
#include "crosspromo/interstitial/pic_loader.h"

namespace zoo {

class InterstitialView : public Actor {
public:
    struct Callbacks {
        std::function<void()> clicked; // the creative was pressed
        std::function<void()> closed;
    };

    InterstitialView(PromoHub& hub, PicLoader& pictures, Callbacks callbacks);

    void applyTemplate(const FrameTemplate& layout, const QString& creative);
    // False, and no change, if it is up or about to be.
    bool show(Milliseconds delay);

private:
    enum class State { idle, scheduled, opening, closing };

    void placeCloseButton(const FrameTemplate& layout);
    void centreCloseButton(const FrameTemplate& layout);
    void open();
    void step();
    void fromBottom();
    void toBottom();
    void dimTo(double alpha);
    void onCreative();
    void onClose() { state_ = State::closing; }
    void close();

    PromoHub& hub_;
    PicLoader& pictures_;
    Callbacks callbacks_;
    std::shared_ptr<Clip> layer_;
    PromoPicture& creative_;
    PromoPicture& frame_;
    PromoPicture& closePicture_;
    QString creativeAddress_;
    std::shared_ptr<Shape> dimming_;
    std::shared_ptr<Bitmap> still_;
    std::vector<Ref<Node>> covered_; // the stage's children that it has hidden
    State state_ = State::idle;
    double closeScale_ = 1;
    double bgAlpha_ = 0;
    double bgAlphaNeed_ = 1;
};

} // namespace zoo
