#include "game/screens.h"

#include "game/levels_panel/hippo_level.h"
#include "game/levels_panel/tiger_level.h"

namespace zoo {

std::shared_ptr<Screen> makeScreen([[maybe_unused]] GameScene& game, int frame) {
    switch (frame) {
        // case 1: return std::make_shared<PreloaderScreen>(game);

        // case 2: title

        // case 3: instructions

        // case 4: medical box

        // case 6: girl

        // case 7: lion

        // case 8: bear

        // case 9: elephant

        // case 10: giraffe

        // case 11: crocodile

        // case 12: zebra

    case 13: return std::make_shared<HippoLevel>(game);

    case 14: return std::make_shared<TigerLevel>(game);

        // case 15: monkey

        // case 16: congratulations

        // case 17: map

        // case 18: gorilla

        // case 19: boy

        // case 20: doctor choice

    default: return nullptr;
    }
}

} // namespace zoo
