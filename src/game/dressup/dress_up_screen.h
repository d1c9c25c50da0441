// Dressing either doctor. A choice dragged from the wardrobe onto the figure's slot of its own
// category is worn; the choice itself always goes back. Done ends the dressing with stars and
// brings Next into view.
#pragma once

#include "game/dressup/lock_badges.h"
#include "game/screen.h"

namespace zoo {

class DressUpScreen : public Screen {
public:
    DressUpScreen(GameScene& scene, Doctor doctor) : Screen(scene), doctor_(doctor) {}

    void enter() override;

private:
    struct Choice {
        outfit::Category category;
        int number;
    };
    struct Held {
        Clip* dragaMc;
        QPointF home;
        QPointF grip; // from the pointer to its pivot
    };

    void handDownHandler(Event& press);
    void carry(Event& move);
    void handUpHandler(Event& release);
    void wear(Choice choice, Clip& slot);
    void finishLevel();
    void leave() { game.gotoLevelPage(); }

    Doctor doctor_;
    std::optional<LockBadges> locks_;
    std::map<Clip*, Choice> choices_;
    std::optional<Held> held_;
    bool hasWorn_ = false; // until then a hand shows how to drag
};

} // namespace zoo
