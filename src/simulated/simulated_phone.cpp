/*
 * Keeps a phone's preferences in a store, and answers authorisation and advertising id requests
 * from fields that can be changed.
 */
#include "simulated/simulated_phone.h"

namespace zoo {

// The folder is put together once, so a later change of facts.appId does not move it.
SimulatedApplication::SimulatedApplication(Stores& stores, const QString& dataFolder,
                                           const DeviceFacts& facts)
    : preferences_(stores.open("defaultPreferences")),
      externalFiles_(dataFolder + "/external/Android/data/" + facts.appId + "/files") {}

QString SimulatedApplication::preference(const QString& key) const {
    return preferences_.get(key).toString();
}

void SimulatedApplication::setPreference(const QString& key, const QString& value) {
    preferences_.set(key, value);
    preferences_.flush();
}

SimulatedAdvertisingId::SimulatedAdvertisingId(Completions& completions, const DeviceFacts& facts)
    : current(facts.isIos() ? TrackingStatus::notDetermined : TrackingStatus::authorised),
      completions_(completions) {}

// The user's answer is read on delivery, not now, so usersAnswer can still be changed in between.
// The status changes at that same moment, just before `done` gets it.
Handle SimulatedAdvertisingId::requestAuthorisation(std::function<void(TrackingStatus)> done) {
    ++prompts;
    return completions_.post([this, done = std::move(done)] { done(current = usersAnswer); });
}

// With answersIdRequests off, `done` is never called. Otherwise id and limitAdTracking are copied
// at the request, and later changes do not affect this answer.
Handle SimulatedAdvertisingId::requestId(std::function<void(const QString&, bool)> done) {
    if (!answersIdRequests)
        return {};
    return completions_.post(std::bind_front(std::move(done), id, limitAdTracking));
}

} // namespace zoo
