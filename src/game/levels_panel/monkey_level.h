// The monkey, who has tumbled through the branches (scenes/monkey.xml).
//
// First aid: leaves go into the bin and sticks onto the tray, and the three wounds are swabbed and
// given ointment. Then the arm: a reflex hammer finds where it hurts, an X-ray shows the crack, and
// a bandage and an injection mend it. Free play gives one of the two, or a meal.
//
// monkey_level.cpp holds the chain of steps, monkey_input.cpp what the player's hand does to it.
#pragma once

#include "game/levels_panel/panel_level.h"

namespace zoo {

class MonkeyLevel : public PanelLevel {
public:
    explicit MonkeyLevel(GameScene& scene);
    void enter() override;

private:
    // Frames of the clips in the scene. Where there are three of a kind, see nth().
    enum class Tool {
        leaf = 2,
        tweezers = 5,
        tweezersWithStick,
        swab,
        ointment,
        hammer,
        scanner,
        bandage,
        syringe,
    };
    enum class Arrow {
        atLeaf = 2,
        atBin = 5,
        atTweezers,
        atFirstStick,
        atTray,
        atSecondStick,
        atThirdStick,
        atSwab,
        atWounds,
        atOintment,
        atBites,
        atHammer,
        atKnock,
        atCrack = 19,
        atBandageIcon,
        atMedicine,
        atBottle,
        atSyringe,
        atGoodArm,
        atPlunger,
        atBandage,
        atScanner,
    };
    enum class Page { cleaning = 1, soothing, examining, medicine };
    enum class Tray { empty = 1, withSwab = 5 };
    enum class Scanner { onStand = 1, taken };
    enum class Dish { filling = 2, filled = 10, emptied };
    enum class Bar { swabbing = 3, healing = 7 };
    static constexpr Frame nth(Frame first, int number) { return first.number + number - 1; }

    static constexpr double trayIn = 1035;
    static constexpr double trayAway = 1600;

    // First aid.
    void startFuncx1();
    void startFuncx2() { offerLeaf(1); }
    void startFuncx3() { offerLeaf(2); }
    void startFuncx4() { offerLeaf(3); }
    void startFuncx5();
    void startFuncx6();
    void startFuncx7();
    void startFuncx8();
    void startFuncx9();
    void startFuncx10();
    void startFuncx11();
    void startFuncx12();
    void startFuncx13();
    void offerLeaf(int number);
    void healWounds();

    // The arm, and the end.
    void startFuncx14();
    void startFuncx15();
    void startFuncx16() { handHammerBack(2); }
    void startFuncx17() { handHammerBack(3); }
    void startFuncx18();
    void startFuncx19();
    void startFuncx20();
    void startFuncx21();
    void startFuncx22();
    void startFunc15z();
    void startFunc16z();
    void startFunc17z();
    void startFunc18z();
    void startFunc19z();
    void startFunc20z();
    void startFunc21z();
    void startFunc22z();
    void handHammerBack(int knock);

    // Press, release and move.
    void downfunB1(Event& event);
    void upfunB1();
    void moveFunB1();

    bool pickUp(const Event& event);
    void pullStick();
    void layStick();
    void laySwab();
    void dabOintment();
    void knock();
    void scan();
    void windBandage();
    void giveMedicine(const Event& event);

    Clip& patient() const { return clip("bgMcc1"); }
    Clip& patient(std::string_view part) const { return patient().clip(part); }
    Clip& tray() const { return clip("trayMc"); }

    bool crackFound_ = false;
};

} // namespace zoo
