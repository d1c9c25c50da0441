// The extensions that a simulated Android or iOS device has and a desktop lacks.
#pragma once

#include "platform/advertising_id.h"
#include "platform/application_extension.h"
#include "platform/completions.h"
#include "platform/device.h"
#include "platform/stores.h"

namespace zoo {

class SimulatedApplication : public ApplicationExtension {
public:
    SimulatedApplication(Stores& stores, const QString& dataFolder, const DeviceFacts& facts);

    QString deviceUniqueId() const override { return "simulated-device-id"; }
    QString externalFilesFolder() const override { return externalFiles_; }
    QString preference(const QString& key) const override;
    void setPreference(const QString& key, const QString& value) override;

private:
    Store& preferences_;
    QString externalFiles_;
};

// Android needs no authorisation. On iOS the user has not been asked yet, and would agree.
class SimulatedAdvertisingId : public AdvertisingId {
public:
    SimulatedAdvertisingId(Completions& completions, const DeviceFacts& facts);

    TrackingStatus status() const override { return current; }
    Handle requestAuthorisation(std::function<void(TrackingStatus)> done) override;
    Handle requestId(std::function<void(const QString&, bool)> done) override;

    TrackingStatus current;
    TrackingStatus usersAnswer = TrackingStatus::authorised;
    QString id = "simulated-advertising-id";
    bool limitAdTracking = false;
    bool answersIdRequests = true;
    int prompts = 0;

private:
    Completions& completions_;
};

} // namespace zoo
