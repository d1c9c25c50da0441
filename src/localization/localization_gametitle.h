// The game's own strings, from strings/game.
#pragma once

#include "localization/game_keys.h"
#include "localization/localization.h"

namespace zoo {

class LocalizationGAMETITLE : public Localization, public GameKeys {
public:
    LocalizationGAMETITLE(Stage& stage, Platform& platform);
    ~LocalizationGAMETITLE() override;

    // A second table, for the dialogs. It is made at its first use, keeps the language stored at
    // that moment and ends with the game's table. Throws while there is none.
    static LocalizationGAMETITLE& instance();

private:
    Stage& stage_;
    Platform& platform_;
    std::unique_ptr<LocalizationGAMETITLE> forDialogs_;
};

} // namespace zoo
