/*
 * Keeps the stars in one clip under the scene root: renew() swaps in an empty clip, add() fills
 * it, and a repeating timer scatters whatever it holds at that moment.
 */
#include "game/star_layer.h"

#include "engine/stage.h"

namespace zoo {

void StarLayer::renew() {
    takeOffScene();
    cont_ = std::make_shared<Clip>(stage());
    cont_->setName("cont");
    cont_->setPointable(false);
    root_.addChild(cont_);
}

void StarLayer::add(int count) {
    for (int i = 0; i < count; ++i) {
        Clip& star = cont_->addChild(stage().make("starClass"));
        star.gotoAndPlay(random_.between(1, star.totalFrames())); // each twinkles in its own time
        scatter(star);
    }
}

void StarLayer::startScattering(Milliseconds period) {
    stopScattering();
    tid_ = every(period, &StarLayer::starHandler);
}

void StarLayer::starHandler() {
    for (const auto& star : cont_->children())
        scatter(*star);
}

void StarLayer::scatter(Node& star) {
    // A draw of 0 gives -60, so a star may begin beyond the left or top edge.
    constexpr double overhang = 60;
    star.setX(random_.uniform() * Stage::stageWidth - overhang);
    star.setY(random_.uniform() * Stage::stageHeight - overhang);
}

} // namespace zoo
