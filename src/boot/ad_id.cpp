#include "boot/ad_id.h"

#include "platform/log.h"

namespace zoo {
namespace {

// Start-up waits for the identifier. The user's answer to the prompt has no such limit.
constexpr Milliseconds patience = 10s;

} // namespace

void AdId::loadIDFA() {
    // The chain can come here twice in a row, and one answer serves both.
    if (std::exchange(waiting_, true))
        return;
    if (!isSupported()) {
        receiveNothing();
        return;
    }
    const TrackingStatus status = platform_.advertisingId->status();
    if (status == TrackingStatus::notDetermined && mayAsk())
        request_ =
            platform_.advertisingId->requestAuthorisation(std::bind_front(&AdId::actOn, this));
    else
        actOn(status);
}

bool AdId::mayAsk() const {
    return facts_.os() == "IOS" &&
           (facts_.isSkipFundingChoice() || facts_.isSet("int_skip_fundingchoice_idfa_form")) &&
           (!facts_.isChild() || facts_.isSet("int_ask_idfa"));
}

void AdId::actOn(TrackingStatus status) {
    if (status != TrackingStatus::authorised && status != TrackingStatus::restricted) {
        receiveNothing();
        return;
    }
    request_ = platform_.advertisingId->requestId(std::bind_front(&AdId::receive, this));
    timeout_ = after(patience, &AdId::receiveNothing);
}

void AdId::receive(std::optional<QString> id, bool trackingLimited) {
    cancel(timeout_);
    request_.cancel();
    waiting_ = false;
    id_ = std::move(id);
    trackingLimited_ = trackingLimited;
    trace("[AdId] " + id_.value_or("no identifier") + (trackingLimited ? ", limited" : ""));
    dispatchEvent(IDFA_RECEIVED);
}

} // namespace zoo
