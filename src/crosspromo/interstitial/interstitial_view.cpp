/*
 * Runs the interstitial as a small state machine driven by the stage's frame event.
 * applyTemplate() fills the layer ahead of time and show() schedules open(). From then on step()
 * moves it a little each frame: it dims and then slides in or, once the close button is pressed,
 * slides out and then clears the dimming. A press on the creative skips the way out. Both ways end
 * in close(), which undoes what open() did and calls the closed callback.
 */
#include "crosspromo/interstitial/interstitial_view.h"

#include "crosspromo/interstitial/extra_elements.h"
#include "engine/picture_cache.h"
#include "engine/stage.h"

#include <cmath>

namespace zoo {
namespace {

constexpr double frameOverlap = 2;
constexpr QSizeF ownSize(PromoPicture::keepScale, PromoPicture::keepScale);
constexpr QRectF design(0, 0, DEFAULT_MC_WIDTH, DEFAULT_MC_HEIGHT);

// A close button outside these sizes could not be found, or would be all there is.
constexpr double smallestClose = 24;
constexpr double largestClose = 480;

constexpr double belowTheStage = 5000;
constexpr double aboveTheStage = -800;
constexpr double leastFade = 0.02; // a frame

PromoPicture& pictureIn(Clip& holder) {
    return holder.addChild(std::make_shared<PromoPicture>(holder.stage()));
}

} // namespace

InterstitialView::InterstitialView(PromoHub& hub, PicLoader& pictures, Callbacks callbacks)
    : Actor(hub.stage()), hub_(hub), pictures_(pictures), callbacks_(std::move(callbacks)),
      layer_(stage().make("interstitialLayer")), creative_(pictureIn(layer_->clip("creative"))),
      frame_(pictureIn(layer_->clip("frame"))), closePicture_(pictureIn(layer_->clip("btnClose"))),
      dimming_(std::make_shared<Shape>(stage(), ShapeLook())) {
    layer_->setName("interstitial");
    layer_->setScaleX(Stage::stageWidth / design.width());
    layer_->setScaleY(Stage::stageHeight / design.height());
    layer_->setNeedsCursor(true);
    layer_->clip("creative").setButtonMode(true);
    layer_->clip("btnClose").setButtonMode(true);
    listen(layer_->clip("creative"), Event::POINTER_DOWN, &InterstitialView::onCreative);
    listen(layer_->clip("btnClose"), Event::POINTER_DOWN, &InterstitialView::onClose);
    listen(stage(), Event::ENTER_FRAME, &InterstitialView::step);
}

void InterstitialView::applyTemplate(const FrameTemplate& layout, const QString& creative) {
    dimming_->setLook({QSizeF(Stage::stageWidth, Stage::stageHeight), layout.dimming});
    bgAlphaNeed_ = layout.dimmingAlpha;

    // One game's picture must not lead to another's store page while the new one is on its way.
    if (std::exchange(creativeAddress_, creative) != creative)
        creative_.clear();
    const QRectF inside =
        layout.frame.adjusted(frameOverlap, frameOverlap, -frameOverlap, -frameOverlap);
    creative_.setPosition(inside.topLeft());
    pictures_.replaceBmd(creative_, inside.size(), creative);
    frame_.setPosition(layout.frame.topLeft());
    pictures_.replaceBmd(frame_, layout.frame.size(), layout.framePicture);
    placeCloseButton(layout);

    Clip& extras = layer_->clip("extras");
    extras.removeChildren();
    addExtraElements(extras, layout, pictures_);
}

// The built-in picture stands in until the template's own arrives, which may be never.
void InterstitialView::placeCloseButton(const FrameTemplate& layout) {
    // Zero keeps the scale of the template before, or 1 at the start.
    if (layout.closeScale != 0)
        closeScale_ = layout.closeScale;
    closePicture_.setScale(closeScale_);
    // Takes the layout by value, since a download may call it long after the caller's own has
    // gone.
    const auto centre = [this, layout] { centreCloseButton(layout); };
    // The built-in picture is in memory and served at once, so the second ask does not cancel it.
    // In the other order it would drop or cover the template's own.
    pictures_.replaceBmd(closePicture_, ownSize, layout.builtInClosePicture, centre);
    pictures_.replaceBmd(closePicture_, ownSize, layout.closePicture, centre);
}

void InterstitialView::centreCloseButton(const FrameTemplate& layout) {
    // Set again, because an earlier fallback may have left it at 1.
    closePicture_.setScale(closeScale_);
    const auto [shorter, longer] = std::minmax({closePicture_.width(), closePicture_.height()});
    // A button of 20 × 60 fails by its shorter side, one of 100 × 500 by its longer.
    if (shorter < smallestClose || longer > largestClose) {
        closePicture_.setScale(1);
        closePicture_.setPicture(pictures_.builtIn(layout.builtInClosePicture), ownSize);
    }
    const QPointF half(closePicture_.width() / 2, closePicture_.height() / 2);
    closePicture_.setPosition(-half);

    QPointF centre = layout.closeCentre;
    // Only a centre off the design is moved, and then far enough to show the whole button: for one
    // of 100 × 100, (1300, -5) becomes (1230, 50), while (1270, 10) stays.
    if (!design.contains(centre))
        centre = {std::clamp(centre.x(), half.x(), design.width() - half.x()),
                  std::clamp(centre.y(), half.y(), design.height() - half.y())};
    layer_->clip("btnClose").setPosition(centre);
}

bool InterstitialView::show(Milliseconds delay) {
    if (state_ != State::idle)
        return false;
    state_ = State::scheduled;
    after(delay, &InterstitialView::open);
    return true;
}

void InterstitialView::open() {
    state_ = State::opening;
    stage().pictures().dropUnused();
    // Taken before the children are hidden, or it would show none of them. Those hidden already
    // are not noted in covered_, so close() does not bring them back.
    still_ = std::make_shared<Bitmap>(stage(), stage().snapshot());
    for (const auto& child : stage().children()) {
        if (child->visible())
            covered_.emplace_back(child.get());
        child->hide();
    }
    after(100ms, [this] { stage().pictures().dropUnused(); }); // those of what is now hidden
    dimTo(0);
    layer_->setY(belowTheStage);
    // Added after the loop, which would hide them too, and from back to front.
    stage().addChild(still_);
    stage().addChild(dimming_);
    stage().addChild(layer_);
    hub_.strings().loadCookiesOrUseOSlangOrSetDefault();
}

void InterstitialView::step() {
    if (state_ == State::opening)
        fromBottom();
    else if (state_ == State::closing)
        toBottom();
}

// Each movement covers a share of what is left, so it slows as it arrives.
void InterstitialView::fromBottom() {
    // With 0.7 needed, the dimming goes to 0.09, 0.171 and so on until at most 0.1 is left. Then
    // the layer comes from 5000 to 1667, 556 and so on, and rests less than 3 from its place after
    // seven frames.
    if (const double left = bgAlphaNeed_ - bgAlpha_; left > 0.1)
        dimTo(bgAlpha_ + leastFade + left / 10);
    else if (std::abs(layer_->y()) >= 3)
        layer_->setY(layer_->y() / 3);
}

void InterstitialView::toBottom() {
    if (const double left = aboveTheStage - layer_->y(); std::abs(left) > 30)
        layer_->setY(layer_->y() + left / 4);
    else if (bgAlpha_ > 0)
        dimTo(bgAlpha_ - leastFade - bgAlpha_ / 10);
    else
        close();
}

void InterstitialView::dimTo(double alpha) {
    bgAlpha_ = alpha;
    dimming_->setAlpha(std::max(alpha, 0.0));
}

void InterstitialView::onCreative() {
    // Comes before close(), whose callback may lay out another game and so change which one the
    // click is for.
    callbacks_.clicked();
    close();
}

void InterstitialView::close() {
    // May run only after open(), which makes still_. The state is idle before the event goes out,
    // so show() accepts a call from a listener.
    state_ = State::idle;
    hub_.DISPACHER.dispatchEvent(PromoHub::INTERSTITIAL_DISMISSED);
    for (const Ref<Node>& child : std::exchange(covered_, {}))
        if (child)
            child->show();
    std::exchange(still_, nullptr)->removeFromParent();
    dimming_->removeFromParent();
    layer_->removeFromParent();
    // Last, so that a new layout is applied once the layer is off the stage.
    callbacks_.closed();
}

} // namespace zoo
