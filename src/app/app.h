// One run of the game on a platform: the stage, the scene root and, through it, every service. All
// of it ends with the App, so a test can quit and start again in one process.
#pragma once

#include "app/build_settings.h"
#include "boot/boot_up.h"
#include "crosspromo/tally_vine.h"
#include "engine/stage.h"
#include "game/game_scene.h"
#include "samples/sample_extensions.h"

namespace zoo {

class App : public Owner {
public:
    App(const Library& library, Platform& platform, const BuildSettings& settings);
    ~App() override;

    Stage& stage() { return stage_; }
    GameScene& game() { return *game_; }

private:
    void deliverAnswers() { platform_.completions.deliver(); }

    Platform& platform_;
    BuildSettings settings_;
    Stage stage_;
    std::optional<SampleExtensions> sampleExtensions_;
    BootUp bootUp_{stage_, platform_, settings_.consentUrl};
    TallyVine tallyVine_{stage_, platform_, bootUp_, bootUp_.advertConsent(),
                         settings_.promotionUrl};
    GameScene* game_ = nullptr;
};

} // namespace zoo
