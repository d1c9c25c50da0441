// The bear has sore eyes and a paw full of splinters. His eyes get drops and a wipe; the paw is
// numbed, opened, cleared and stitched, and for being brave he has his claws painted.
#pragma once

#include "game/levels_step/step_level.h"

namespace zoo {

class BearLevel : public StepLevel {
public:
    explicit BearLevel(GameScene& scene);

    void enter() override;

private:
    void arm(int step) override;
    void prepareFor(int step) override;
    void react(Frame mood);

    void lookAtEyes();
    void dripLeftEye();
    void dripRightEye();
    void letDropsFall(Frame eye, int step);
    void eyeSoothed();
    void wipeEye(std::string eye, int meterStart, Action done);
    void finishEyes();

    void showPaw();
    void useOnPaw(std::string_view tool, std::string_view arrow, SoundEffect sound,
                  const Action& used);
    void takeOutSplinters();
    void offerNeedle();
    void stitchShut();
    void stitchAcross();
    void paintClaws(std::string_view claws, std::string_view arrow, int nextStep);

    FeedingGame feeding_{game, FeedingGame::Diner::bear};
};

} // namespace zoo
