// The settings button: a gear that opens a menu with the privacy and consent buttons.
//
// A screen offers it by placing the holder symbol privacyTxtMc_22. The gear moves to the corner of
// the holder's quadrant, rises above the rest of the screen, and goes when the screen does.
#pragma once

#include "privacy/privacy_policy.h"

namespace zoo {

class BtnConfig : public Clip {
public:
    BtnConfig(Stage& stage, const PrivacyPolicy& policy);

private:
    // In the order of the menu's layouts.
    enum class Corner { topLeft, topRight, bottomRight, bottomLeft };

    void setUp();
    Corner quadrant() const;
    void placeGear(Corner corner);
    void fillMenu(Corner corner);
    void toggleMenu();
    void watchScreen();

    const PrivacyPolicy& policy_;
    Clip& menu_;
    Clip& gear_;
    Ref<Clip> screen_;
    int screenFrame_ = 1;
};

} // namespace zoo
