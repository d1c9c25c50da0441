// The elephant has a sore ear and a dirty trunk. The ear is rid of lice, mud, a graze and germs;
// the trunk of a fish, ants, dust, hair and spots, and then it is washed.
#pragma once

#include "game/levels_step/step_level.h"

namespace zoo {

class ElephantLevel : public StepLevel {
public:
    explicit ElephantLevel(GameScene& scene);

    void enter() override;

private:
    enum Step {
        greeting,
        closerLook,
        lice,
        mud,
        ointment,
        rubbingIn,
        germs,
        secondGreeting,
        fish,
        ants,
        dust,
        hair,
        spots,
        washing,
        end,
    };

    // Frames in scenes/elephant_level.xml. The trunk's close-up goes on a frame at each
    // improvement.
    enum class Health { poorly = 1, well, joyful }; // of the patient's ear, and of her trunk
    enum class Trouble { untreated = 1, treated };  // of a louse or a spot
    enum class Use { idle = 1, busy }; // of a tool: busy is working, or holding something
    enum class Vessel { arriving = 1, inUse, gone }; // of the bowl and the jar
    static constexpr int beaming = 2;
    static constexpr int noLice = 1;
    static constexpr int ointmentSqueezing = 2;
    static constexpr int ointmentReady = 2;

    static constexpr int troubleCount = 5;
    static constexpr int antCount = 3;

    static constexpr std::string_view earTrayArrow = "plate1.a1";
    static constexpr std::string_view trunkTrayArrow = "plate2.a1";
    static constexpr std::string_view earArrow = "ear.a1";
    static constexpr std::string_view trunkArrow = "trunk.a1";
    static constexpr std::string_view vesselArrow = "a4";
    static constexpr std::string_view tapHint = "clickfunds3";
    static constexpr std::string_view rubHint = "animats3";

    // A numbered row of patches, rubbed away one after the other with the same tool.
    struct Patches {
        std::string_view stem; // their path without the number
        int count;
        std::string_view arrow;
        double gap = 10; // between the arrow and a patch
        int moves;       // for each
        int framesPerMove = 1;
        SoundEffect sound = nullptr;
        Action eachMove = {};
    };

    void arm(int step) override;
    void prepareFor(int step) override;

    void armEar(int step);
    void sprayLice();
    void squeezeOintment();
    void offerHand();
    void rubOintmentIn();
    void finishEar();

    void armTrunk(int step);
    void catchFish();
    void pickAnts();
    void takeFromTrunk(std::string_view vessel);
    void treatSpots();
    void wash();

    void rubPatches(const Patches& patches, Action done, int first = 1);
    // The first of a numbered row of five that is untreated, and under the tool if need be.
    std::optional<std::string> untreated(std::string_view stem, bool underTool) const;
    // Ends a step: hints and the close-ups' arrows go, the tool is put back, and she beams.
    void tidyUp();
    void showWhole(Health trunk);

    FeedingGame feeding_{game, FeedingGame::Diner::elephant};
};

} // namespace zoo
