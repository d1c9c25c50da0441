/*
 * Lets the player pick a portrait, as often as they like, and picks the next scene when Next is
 * clicked. Next stays hidden until choose has run, so game.charNum1 is set by the time nextmc1Fun
 * reads it.
 */
#include "game/doctor_choice_screen.h"

namespace zoo {
namespace {

// Frames of mod1 and mod2 in scenes/doctor_choice.xml.
enum class Portrait { plain = 1, chosen };

} // namespace

void DoctorChoiceScreen::enter() {
    clip("nextmc1").hide();
    for (const char* portrait : {"mod1", "mod2"}) {
        clip(portrait).setButtonMode(true);
        clip(portrait).setPointerChildren(false);
    }
    listen(clip("mod1"), Event::CLICK, &DoctorChoiceScreen::mod1Fun);
    listen(clip("mod2"), Event::CLICK, &DoctorChoiceScreen::mod2Fun);
    listen(clip("nextmc1"), Event::CLICK, &DoctorChoiceScreen::nextmc1Fun);
}

void DoctorChoiceScreen::choose(Doctor doctor) {
    game.objDragSound();
    // Both portraits are set at each choice, so a change of mind also clears the earlier mark.
    clip("mod1").gotoAndStop(doctor == Doctor::girl ? Portrait::chosen : Portrait::plain);
    clip("mod2").gotoAndStop(doctor == Doctor::boy ? Portrait::chosen : Portrait::plain);
    clip("choiceArrows").hide();
    clip("nextmc1").show();
    game.charNum1 = doctor;
}

void DoctorChoiceScreen::nextmc1Fun() {
    game.objDragSound();
    if (game.progress.inStory()) {
        // A zero here leads to s1 and leaves tentSelect as it is.
        if (game.progress.get(Progress::Key::selectChar) == 0) {
            game.gotoAndStop("s1");
            return;
        }
        // The last run's finished level has had its turn at opening a stop.
        game.progress.set(Progress::Key::tentSelect, 0);
    }
    game.gotoAndStop(game.charNum1 == Doctor::girl ? "lev1" : "lev_01");
}

} // namespace zoo
