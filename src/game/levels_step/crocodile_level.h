// The crocodile never brushes his teeth. First his mouth is cleared, brushed, rinsed and filled;
// then four bad teeth make way for new ones, and ointment soothes his tongue.
#pragma once

#include "game/levels_step/dentist_level.h"

namespace zoo {

class CrocodileLevel : public DentistLevel {
public:
    explicit CrocodileLevel(GameScene& scene);

    void enter() override;

private:
    void arm(int step) override;
    void prepareFor(int step) override;

    void layOutSecondTray();
    void clearTray();
    void openMouth();
    void showTroubles();
    void takeOutObjects();
    void brushTeeth();
    void rinse();
    void pullTeeth();
    void dabTongue();
    void rubTongue();

    FeedingGame feeding_{game, FeedingGame::Diner::crocodile, "char_mc.arrHit"};
};

} // namespace zoo
