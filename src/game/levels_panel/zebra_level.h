// The zebra, third patient of the story (scenes/zebra*.xml).
//
// The treatment has three sections. The leg, in close-up: three thorns are pulled, and the wounds
// washed, creamed and plastered. The check-up: heartbeat, temperature and the germs under a glass.
// The fracture: a knee tap, an X-ray, a cast, and a soothing pad that lets the cast come off. Free
// play gives one of the three, or a meal.
#pragma once

#include "game/levels_panel/panel_level.h"

namespace zoo {

class ZebraLevel : public PanelLevel {
public:
    explicit ZebraLevel(GameScene& scene);
    void enter() override;

private:
    // Frames of the clips that all sections use.
    enum class Tool {
        tweezers = 2,
        withThorn,
        withBurr,
        sponge,
        ointment,
        plaster = 8,
        stethoscope,
        magnifier,
        thermometer,
        viewer = 13,
        hammer,
        cast,
        pad,
        withSplinter = 18,
    };
    enum class Arrow {
        atLeg = 2,
        atLeftOfTwo,
        atTray,
        atThorn,
        atBurr,
        atSplinter,
        atRightOfTwo,
        atDirt,
        atLeftmostIcon,
        atPlaster,
        atChest,
        atMouth,
        atTummy,
        atGerms,
        atMachine = 17,
        atKnee,
        atFracture,
        atDishIcon,
        atBalm,
        atPad,
        atFinishedCast,
        atPadOnCast,
        atPlaceForPad,
        atMagnifier = 27,
        atThermometer,
    };
    enum class Page { cleaning = 1, dressing, checkUp, fracture, dish };
    enum class Bar { washing = 3, healing = 7, listening = 9 };
    enum class Foreleg { wounded = 1, sound, broken };
    enum class Magnified { none = 1, leg, tummy };
    enum class Stance { standing = 1, prancing };

    // zebra_level.cpp: what the sections share, and the end.
    void startFun47();
    void downfun1(Event& event);
    void moveFun1();
    void makeRoomForLens(Magnified part);
    void playWithDrop(SoundEffect effect);
    void react(std::string_view reaction);

    // zebra_leg.cpp
    struct Wound;
    static const std::array<Wound, 3> wounds;
    void prepareLeg();
    void startFun1();
    void startFun2();
    void startFun3();
    void startFun5();
    void startFun6();
    void startFun07();
    void startFun007();
    void newFun1();
    void newFun2();
    void startFun7();
    void startFun8();
    void startFun12();
    void startFun17();
    void startFun18();
    void startFun19();
    void newFun4();
    bool takeLegTool(const Event& event);
    void pressLeg(const Event& event);
    void pullOrDrop(const Wound& wound);
    void bringTray();
    void wash();
    Clip* waitingUnderTool(std::string_view layer) const;
    void hintAtWaiting(std::string_view layer);
    Clip& layerOf(const Wound& wound, std::string_view layer) const;

    // zebra_check_up.cpp
    void prepareCheckUp();
    void newFun3();
    void startFun20();
    void startFun21();
    void startFun22();
    void startFun27();
    void startFun027();
    void startFun0027();
    void startFun024();
    void startFun25();
    void startFun26();
    void startFun28();
    bool takeCheckUpTool(const Event& event);
    void pressCheckUp(const Event& event);
    void listenToHeart();

    // zebra_fracture.cpp
    void prepareFracture();
    void startFun029();
    void startFun0029();
    void startFun30();
    void startFun35();
    void startFun36();
    void startFun37();
    void startFun38();
    void startFun038();
    void startFun0038();
    void startFun39();
    void startFun40();
    void startFun41();
    void startFun42();
    void startFun43();
    void startFun44();
    void startFun45();
    void startFun46();
    bool takeFractureTool(const Event& event);
    void pressFracture(const Event& event);
    void pressDishOrCast(const Event& event);
    void searchForFracture();

    Clip& foreleg() const { return clip("bgMc.modelMc01"); }

    bool fractureFound_ = false;
};

} // namespace zoo
