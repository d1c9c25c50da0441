// The steps that the lion's and the crocodile's mouths have in common: toothpaste, fillings and
// new teeth. Both patients are `char_mc`, with the same names for their cavities and teeth.
#pragma once

#include "game/levels_step/step_level.h"

namespace zoo {

class DentistLevel : public StepLevel {
protected:
    // What the two scenes call the same things.
    struct Surgery {
        std::string_view trayArrow;
        std::string_view dishArrow;
        std::string_view chooserArrow;
        std::string_view tapHint;
        std::string_view rubHint;
        std::string_view meter;
    };

    struct Filling {
        int cavity; // 1 or 2
        int moves;
        int meterPerMove;
        int squeezeFrame; // where the filler's animation starts
    };

    struct NewTeeth {
        int count;
        int designs;
        std::string_view dish;
        Action pulled = {};
        Action laid;
    };

    static constexpr std::string_view mouthArrow = "char_mc.a1";

    DentistLevel(GameScene& scene, const Surgery& surgery) : StepLevel(scene), names(surgery) {}

    // Sends the clips numbered 1 to `count` to a frame.
    void setAll(std::string_view stem, int count, Frame frame) const;

    // Each of these is a whole step.
    void squeezePaste(std::string_view tube, std::string_view brush, int nextStep);
    void openCavity(int cavity, std::string_view arrow, int nextStep);
    void fillCavity(const Tool& filler, const Filling& filling, Action done);
    void replaceTeeth(const Tool& pliers, NewTeeth teeth, int nextStep);

    // Ends a step of rubbing or carrying: the hints go, the tool is put back, the patient beams.
    void tidyUp();
    void cheer() const;

    const Surgery names;

private:
    void selectTeeth(int designs, int nextStep);
};

} // namespace zoo
