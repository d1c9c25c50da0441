// The hippo, fourth patient of the story (scenes/hippo.xml).
//
// First aid comes first: drops for both eyes and a trim for the ear, each in a close-up, then a
// graze and two stings, each dressed and wiped. The bath follows: mud, pondweed, ice for two bumps,
// and teeth. Free play gives one of the two, or a meal.
#pragma once

#include "game/levels_panel/panel_level.h"

namespace zoo {

class HippoLevel : public PanelLevel {
public:
    explicit HippoLevel(GameScene& scene);
    void enter() override;

private:
    // First aid.
    void startFunn1();
    void startFunn2();
    void startFunn3();
    void startFunn03();
    void startFunn003();
    void startFunn4();
    void startFunn5();
    void startFunn6();
    void startFunn07();
    void startFunn7();
    void startFunn8();
    void startFunn9();
    void startFunn10();
    void startFunn11();
    void startFunn12();
    void startFunn13();
    void startFunn14();

    // The bath, and the end.
    void startFunn15();
    void startFunn16();
    void startFunn17();
    void startFunn18();
    void startFunn19();
    void startFunn20();
    void startFunn020();
    void startFunn0020();
    void startFunn21();
    void startFunn22();
    void startFunn23();

    // Press and move.
    void downfunn1(Event& event);
    void moveFunn1();

    bool pressIcon(const Event& event);
    void pressCloseUp(const Event& event);
    void awaitDrop(Clip& eye);
    void dropInto(Clip& eye);
    void snip();
    void dressSpot();
    void handOverCotton(std::string_view spot, Frame arrowFrame);
    void wipe();
    void brushTeeth();
    void afterStroke(std::string_view iconName, void (HippoLevel::*next)());
    void playUseSounds();

    Clip& patient() const { return clip("bgMcc.modelMc01"); }
    Clip& patient(std::string_view part) const { return patient().clip(part); }
};

} // namespace zoo
