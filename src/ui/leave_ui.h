// The layer above the whole scene, with its two panels. The resume panel goes up when the app goes
// into the background and waits for a tap; the leave panel answers the BACK and MENU keys and asks
// whether to go. Neither pauses the game beneath.
#pragma once

#include "engine/clip.h"

namespace zoo {

class LeaveUi : public Clip {
public:
    static constexpr std::string_view EVENT_RESUME_OPEN = "LEAVEUI_RESUME_OPEN";
    static constexpr std::string_view EVENT_LEAVE_OPEN = "LEAVEUI_LEAVE_OPEN";
    static constexpr std::string_view EVENT_RESUME_CLOSE = "LEAVEUI_RESUME_CLOSE";

    // What it needs of the game.
    struct Host {
        const bool& preloaderActive;
        bool& tallyvineInterstitial;
        std::function<void(bool on)> activateSound;
        std::function<void(bool visible)> setAdvertBannerVisible;
        std::function<void()> exit;
    };

    // The room for a horizontal promotion banner.
    struct BannerPlace {
        QRectF box;   // in the layer
        QRectF inner; // in the box
        double thumbnailSize;
    };

    LeaveUi(Stage& stage, Host host);

    // Asked each time that the layer comes onto the stage.
    std::function<void(Clip& container, const BannerPlace& place)> showPromotion;

    bool resumeOn = false;
    bool backgroundMode = false;

private:
    void addStage();
    void removeStage();
    void onDeactivate();
    void onActivate() { backgroundMode = false; }
    void onExiting() { host_.activateSound(false); }
    void checkKeypress(Event& event);

    void displayResumeUi();
    void displayLeaveUi();
    void display(Clip& panel, std::string_view announcement);
    void resumeCallBack();
    void leave() { host_.exit(); }
    void closewin();

    Host host_;
    Clip& resumePanel_;
    Clip& leavePanel_;
};

} // namespace zoo
