// The lion has toothache. First his mouth is scrubbed, cleared, brushed and filled; then three bad
// teeth make way for new ones, and two injections see off his spots.
#pragma once

#include "game/levels_step/dentist_level.h"

namespace zoo {

class LionLevel : public DentistLevel {
public:
    explicit LionLevel(GameScene& scene);

    void enter() override;

private:
    void arm(int step) override;
    void prepareFor(int step) override;

    void openMouth();
    void showTroubles();
    void brushOff(std::string_view kind, int patch, int moves, Action eachMove);
    void scrubDirt(int patch);
    void brushStain(int stain);
    void takeOutObjects();
    void pullTeeth();
    void inject();
    void recover();

    FeedingGame feeding_{game, FeedingGame::Diner::lion, "char_mc.arrHit"};
};

} // namespace zoo
