/*
 * Turns a frame number of the main scene into the object that gives that frame its behaviour. Each
 * screen receives the game scene and nothing of the screen before it, so whatever must pass from
 * one to the next has to live outside the screens. The numbers have to agree with the scene's own
 * frames.
 */
#include "game/screens.h"

#include "game/box_screen.h"
#include "game/congratulations_screen.h"
#include "game/doctor_choice_screen.h"
#include "game/dressup/dress_up_screen.h"
#include "game/instructions_screen.h"
#include "game/levels_panel/gorilla_level.h"
#include "game/levels_panel/hippo_level.h"
#include "game/levels_panel/monkey_level.h"
#include "game/levels_panel/tiger_level.h"
#include "game/levels_panel/zebra_level.h"
#include "game/levels_step/bear_level.h"
#include "game/levels_step/crocodile_level.h"
#include "game/levels_step/elephant_level.h"
#include "game/levels_step/giraffe_level.h"
#include "game/levels_step/lion_level.h"
#include "game/map_screen.h"
#include "game/preloader_screen.h"
#include "game/title_screen.h"

namespace zoo {

// Every call makes a new screen, even for the same frame. The caller has to allow for null before
// it calls enter().
std::shared_ptr<Screen> makeScreen(GameScene& game, int frame) {
    switch (frame) {
    case 1: return std::make_shared<PreloaderScreen>(game);
    case 2: return std::make_shared<TitleScreen>(game);
    case 3: return std::make_shared<InstructionsScreen>(game);
    case 4: return std::make_shared<BoxScreen>(game);
    // Frames 6 and 19 share one class and differ only in the doctor passed to it.
    case 6: return std::make_shared<DressUpScreen>(game, Doctor::girl);
    case 7: return std::make_shared<LionLevel>(game);
    case 8: return std::make_shared<BearLevel>(game);
    case 9: return std::make_shared<ElephantLevel>(game);
    case 10: return std::make_shared<GiraffeLevel>(game);
    case 11: return std::make_shared<CrocodileLevel>(game);
    case 12: return std::make_shared<ZebraLevel>(game);
    case 13: return std::make_shared<HippoLevel>(game);
    case 14: return std::make_shared<TigerLevel>(game);
    case 15: return std::make_shared<MonkeyLevel>(game);
    case 16: return std::make_shared<CongratulationsScreen>(game);
    case 17: return std::make_shared<MapScreen>(game);
    case 18: return std::make_shared<GorillaLevel>(game);
    case 19: return std::make_shared<DressUpScreen>(game, Doctor::boy);
    case 20: return std::make_shared<DoctorChoiceScreen>(game);
    // Frame 5 ends here, as does any number below 1 or above 20.
    default: return nullptr;
    }
}

} // namespace zoo
