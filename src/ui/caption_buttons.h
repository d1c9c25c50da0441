// Gives the buttons of scenes/ui.xml their captions, and the language holder its picker, on
// whatever screen they are placed. Their clicks are left to that screen.
#pragma once

#include "localization/localization_gametitle.h"

namespace zoo {

class CaptionButtons : public Actor {
public:
    // The more-games button alone does the same on every screen.
    CaptionButtons(Stage& stage, Localization& strings, std::function<void(Event&)> onMoreGames);

private:
    void moreGamesClicked(Event& event) { onMoreGames_(event); }

    std::function<void(Event&)> onMoreGames_;
};

} // namespace zoo
