// The ad wrapper. A caller listens for the two events that can end its request before it asks.
#pragma once

#include "engine/actor.h"

namespace zoo {

class AdMobAsV3 : public Actor, public EventDispatcher {
public:
    static constexpr std::string_view SCREEN_DISMISSED = "SCREEN_DISMISSED";
    static constexpr std::string_view FAILED_LOAD = "FAILED_LOAD";
    static constexpr std::string_view REWARDED_CLOSED = "REWARDED_CLOSED";

    using Actor::Actor;

    virtual bool isSupported() const { return false; }
    void showInterstitialAd(bool /*displayLoadMc*/) { dispatchEvent(FAILED_LOAD); }
    virtual void showRewardAd() { dispatchEvent(FAILED_LOAD); }
    virtual bool didReceiveReward() const { return false; }
    void setVisibility(bool /*visibility*/) {}
};

} // namespace zoo
