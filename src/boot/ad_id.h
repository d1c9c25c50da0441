// Gets the device's advertising identifier, asking the user first on iOS where the consent
// variables allow it. However that goes, it ends with IDFA_RECEIVED.
#pragma once

#include "engine/actor.h"
#include "platform/advertising_id.h"
#include "platform/platform.h"
#include "privacy/consent_facts.h"

namespace zoo {

class AdId : public Actor, public EventDispatcher {
public:
    static constexpr std::string_view IDFA_RECEIVED = "IDFA_RECEIVED";

    AdId(Stage& stage, Platform& platform, const ConsentFacts& facts)
        : Actor(stage), platform_(platform), facts_(facts) {}

    bool isSupported() const { return platform_.advertisingId != nullptr; }
    void loadIDFA();

    const std::optional<QString>& id() const { return id_; }
    // Despite its name, true when tracking is limited or there is no identifier.
    bool trackingEnabled() const { return trackingLimited_; }

private:
    bool mayAsk() const;
    void actOn(TrackingStatus status);
    void receive(std::optional<QString> id, bool trackingLimited);
    void receiveNothing() { receive(std::nullopt, true); }

    Platform& platform_;
    const ConsentFacts& facts_;
    Handle request_;
    TimerId timeout_ = 0;
    bool waiting_ = false;
    std::optional<QString> id_;
    bool trackingLimited_ = false;
};

} // namespace zoo
