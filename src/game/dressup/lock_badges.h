// The locks of a dress-up. A badge covers its choice and takes the press, which asks for a rewarded
// video. Watched to its reward, that unlocks the whole category for this doctor. The outcome of
// each request is written into txtMessage.
#pragma once

#include "game/game_scene.h"

namespace zoo {

class LockBadges : public Actor {
public:
    LockBadges(GameScene& game, Doctor doctor);

private:
    void request(Event& press);
    void rewardCallBack();
    void hideBadges(outfit::Category category);
    Clip& badge(outfit::Category category, int choice) const;
    void say(const QString& message, QRgb color);

    GameScene& game_;
    Doctor doctor_;
    std::map<const Clip*, outfit::Category> categoryOf_;
    outfit::Category requested_ = outfit::dress;
};

} // namespace zoo
