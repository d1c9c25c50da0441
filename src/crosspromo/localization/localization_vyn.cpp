/*
 * Turns clips into hover buttons, where roll-over and roll-out share one handler that picks frame
 * 2 or 1, and passes a language change on to changeLangEvent if one is set.
 */
#include "crosspromo/localization/localization_vyn.h"

namespace zoo {

void LocalizationVyn::mcToBtn(Clip& mc) {
    mc.setButtonMode(true);
    mc.setPointerChildren(false);
    listen(mc, Event::ROLL_OVER, &LocalizationVyn::showHover);
    listen(mc, Event::ROLL_OUT, &LocalizationVyn::showHover);
}

void LocalizationVyn::showHover(Event& event) {
    event.currentTarget->gotoAndStop(event.type == Event::ROLL_OVER ? 2 : 1);
}

void LocalizationVyn::languageChanged() {
    if (changeLangEvent)
        changeLangEvent();
}

} // namespace zoo
