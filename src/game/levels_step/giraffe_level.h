// The giraffe, eighth patient of the story, who is expecting a calf (scenes/giraffe*.xml).
//
// She has a meal of four foods, offered in a shuffled order. Then comes the treatment: a tablet, a
// scan, an injection, oxygen and a heart check, after which the calf arrives and is dried and fed.
// Free play gives the meal or the treatment.
#pragma once

#include "game/levels_step/step_level.h"

namespace zoo {

class GiraffeLevel : public StepLevel {
public:
    explicit GiraffeLevel(GameScene& scene);
    void enter() override;

private:
    void arm(int step) override;
    void prepareFor(int step) override;

    // The meal.
    void generateRandom();
    void startLevelsEat();
    void startEating();
    void dragFoodItems(int food);

    // The treatment.
    void startLevels4();
    void giveTablet();
    void turnScanner();
    void inject();
    void giveOxygen();
    void checkHeart();
    void dryCalf();
    void giveMilk();

    void bringIn(std::string_view path) const;
    void armNextAfter(Milliseconds delay);
    void applyOnce(std::string target, std::string_view arrow, Action applied);
    void setMood(std::string_view label) const { clip("char_mc.neck.face").gotoAndStop(label); }
    void bendNeck(bool down);
    bool hasMeal() const { return inStory() || game.randNum1 % 2 == 1; }
    bool hasTreatment() const { return inStory() || !hasMeal(); }

    std::array<int, 4> random_arry{1, 2, 3, 4}; // the foods' numbers, in the order of their offer
    bool neckDown_ = false;
};

} // namespace zoo
