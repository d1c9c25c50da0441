/*
 * Wires one run together, sample services before the game scene that follows them, and delivers
 * the platform's completions once a frame.
 */
#include "app/app.h"

#include "samples/sample_consent_service.h"
#include "samples/sample_promotion_service.h"

namespace zoo {

App::App(const Library& library, Platform& platform, const BuildSettings& settings)
    : platform_(platform), settings_(settings), stage_(library) {
    stage_.setScreenSize(platform.device.facts().screenPixels);
    listen(stage_, Event::ENTER_FRAME, &App::deliverAnswers);
    if (settings.services == Services::samples) {
        serveSampleConsent(platform, settings.consentUrl);
        serveSamplePromotion(stage_, platform, settings.promotionUrl);
        sampleExtensions_.emplace(stage_, platform);
    }
    tallyVine_.init(settings.gameKey);
    game_ = &stage_.addChild(
        std::make_shared<GameScene>(stage_, platform, bootUp_, tallyVine_, settings_.ads));
}

// EXITING goes out while the scene still stands, so its listeners can act before clear empties the
// stage.
App::~App() {
    stage_.dispatchEvent(Event::EXITING);
    stage_.clear();
}

} // namespace zoo
