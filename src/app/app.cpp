#include "app/app.h"

namespace zoo {

App::App(const Library& library, Platform& platform, const BuildSettings& settings)
    : platform_(platform), settings_(settings), stage_(library) {
    stage_.setScreenSize(platform.device.facts().screenPixels);
    listen(stage_, Event::ENTER_FRAME, &App::deliverAnswers);
    game_ = &stage_.addChild(std::make_shared<GameScene>(stage_, platform));
}

App::~App() {
    stage_.dispatchEvent(Event::EXITING);
    stage_.clear();
}

} // namespace zoo
