/*
 * Wires Next to the scene, whose methods it calls, while the button is hidden, so that finishing a
 * level need only show it.
 */
#include "game/level.h"

namespace zoo {

void Level::beginLevel(void (GameScene::*onNext)()) {
    game.bg2soundChannel();
    Clip& next = clip("nextmc");
    next.hide();
    next.setButtonMode(true);
    game.listen(next, Event::CLICK, onNext);
}

void Level::celebrate(Milliseconds starPeriod) {
    game.expectScreen("map");
    game.stars.show();
    game.stars.startScattering(starPeriod);
    clip("nextmc").show();
    game.progress.set(Progress::Key::tentSelect, 1);
}

} // namespace zoo
