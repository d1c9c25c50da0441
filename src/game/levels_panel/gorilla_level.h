// The gorilla, last patient of the story (scenes/gorilla.xml). Its end opens free play for good.
//
// There is no panel: seven tools lie on a plate in three groups and are offered in turn. Tweezers
// and balm deal with caterpillars and their bites; a scrubber, shampoo and a sponge give it a bath;
// a net catches the flies, and an injection follows. Free play gives one group, or a meal.
//
// A spot is a clip on the patient that a tool works on. Taking the tool makes its spots ready, in
// any order; `spotArrow` and the hints suggest the first that is left.
//
// gorilla_level.cpp holds the chain of steps, gorilla_input.cpp what the player's hand does to it.
#pragma once

#include "game/levels_panel/panel_level.h"

namespace zoo {

class GorillaLevel : public PanelLevel {
public:
    explicit GorillaLevel(GameScene& scene);
    void enter() override;

private:
    // Tool n lies on the plate as "too" n. The hand holds it, and the arrow points at it, on frame
    // n + 1.
    enum Tool { tweezers = 1, balm, scrubber, shampoo, sponge, net, syringe };
    static constexpr Frame frameOf(int tool) { return tool + 1; }

    // Other frames of the clips in the scene.
    static constexpr Frame caterpillarInHand = 10;
    enum class Arrow { atBranch = 11, atItch };
    enum class Spot { idle = 1, ready, working, clean = 51 };
    enum class Bar { scrubbing = 3, sponging, waiting = 7 };

    static constexpr int spotsOfAKind = 4;
    static constexpr int flyCount = 6;
    static constexpr double branchIn = 124;
    static constexpr double branchAway = -300;

    void startFunB1();
    void startFunB2();
    void startFunB3();
    void startFunB4();
    void startFunB6();
    void startFunB7();
    void startFunB8();
    void startFunB9();
    void startFunB10();
    void startFunB20();
    void startFunB21() { bringTools(scrubber, sponge); }
    void startFunB22() { bringTools(net, syringe); }
    void layOut(Tool first, Tool last);
    void putBack(int tool);
    void bringTools(Tool first, Tool last);
    void bringFlies();
    void slideBranch(double x);

    // Press, release and move.
    void downfunA11(Event& event);
    void upfunA11();
    void moveFunA11();

    void takeOfferedTool();
    void treatSpot();
    void catchFlies();
    void finishRub();

    // The clips that the current tool works on, and whether one of them still needs it.
    std::vector<Clip*> spots() const;
    bool needsTool(const Clip& spot) const;
    void suggestSpot();

    Clip& patient() const { return clip("gorillaMc"); }
    Clip& patient(std::string_view part) const { return patient().clip(part); }
    Clip& onPlate(int tool) const { return clip("too", tool); }

    int countNum1 = 0; // the last tool offered
    int countNum2 = 0; // how much of that tool's work is done
};

} // namespace zoo
