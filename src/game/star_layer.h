// The stars of a celebration: a layer above the scene whose stars jump to new places at an
// interval.
#pragma once

#include "engine/clip.h"
#include "platform/random.h"

namespace zoo {

class StarLayer : public Actor {
public:
    static constexpr Milliseconds usualPeriod = 2000ms;

    StarLayer(Clip& root, Random& random) : Actor(root.stage()), root_(root), random_(random) {}

    // Puts a new, empty layer on top of the scene in place of the old one.
    void renew();
    void add(int count);
    void show() { cont_->show(); }
    void hide() { cont_->hide(); }
    // Until it is renewed, celebrations have no stars.
    void takeOffScene() { cont_->removeFromParent(); }

    // Starting replaces an interval that is running.
    void startScattering(Milliseconds period = usualPeriod);
    void stopScattering() { cancel(tid_); }

private:
    void starHandler();
    void scatter(Node& star);

    Clip& root_;
    Random& random_;
    std::shared_ptr<Clip> cont_ = std::make_shared<Clip>(stage());
    TimerId tid_ = 0;
};

} // namespace zoo
