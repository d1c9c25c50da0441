// The map of the zoo, between any two levels. A stop is an animal's home, numbered 1 to 10. A stop
// or the doctor button is open while its button mode is on.
//
// On the very first visit only the doctor button opens, and the van drives in at the gate. In the
// story one stop is open, in free play two. A click drives the van there and the level begins.
#pragma once

#include "game/screen.h"

namespace zoo {

class MapScreen : public Screen {
public:
    explicit MapScreen(GameScene& scene);

    void enter() override;

private:
    void dressDriver(Clip& driver);
    void resumeStory();
    void resumeFreePlay();

    void mapFun3();
    void mapFun2();
    void mapFun1();
    void offer(int stop, std::string_view arrow);
    void showReached(int lastStop);

    void mapClickFun(Event& event);
    void driveInAtGate();
    void changeDoctor();
    void driveTo(int stop);
    void closeAll();
    void mapFun4();

    bool firstVisit() const;

    int countNum3_ = 0; // the stop driven to
};

} // namespace zoo
