/*
 * Remembers whether the network is reachable and reports it through the completions.
 */
#include "platform/network.h"

namespace zoo {

Handle Network::subscribe(std::function<void(bool)> onChange) {
    Handle firstReport = completions_.post(std::bind_front(onChange, reachable_));
    // One handle owns both the first report and the subscription, so dropping it ends both.
    return Handle(std::make_shared<std::pair<Handle, Handle>>(
        std::move(firstReport), subscribers_.add(std::move(onChange))));
}

void Network::setReachable(bool reachable) {
    // A new announcement cancels an undelivered one, and the state is read at delivery.
    if (std::exchange(reachable_, reachable) != reachable)
        announcement_ = completions_.post([this] { subscribers_.notify(reachable_); });
}

} // namespace zoo
