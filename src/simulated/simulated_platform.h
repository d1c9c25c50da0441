// A device for tests and stagehand. Stores and files are real, in a folder of its own; sounds,
// opened addresses and the exit are only recorded; and no request leaves the process unless
// useRealHttp() is called.
#pragma once

#include "platform/platform.h"
#include "simulated/simulated_audio.h"
#include "simulated/simulated_device.h"
#include "simulated/simulated_media.h"
#include "simulated/simulated_phone.h"
#include "simulated/simulated_sharing.h"

#include <QTemporaryDir>

namespace zoo {

struct SimulatedOptions {
    QString dataFolder; // when empty, a fresh one that goes with the platform
    DeviceKind device = DeviceKind::linux;
    quint32 seed = 1;
};

class SimulatedPlatform {
public:
    explicit SimulatedPlatform(const SimulatedOptions& options = {});

    Platform& platform() { return platform_; }
    SimulatedAudio& audio() { return audio_; }
    SimulatedMedia& media() { return media_; }
    SimulatedDevice& device() { return device_; }
    // The platform offers this only on Android and iOS.
    SimulatedAdvertisingId& advertisingId() { return advertisingId_; }
    SimulatedPlugins& plugins() { return plugins_; }
    const QString& dataFolder() const { return dataFolder_; }

    // While offline every request fails, those to in-process services too.
    void setOnline(bool online) { network_.setReachable(online); }
    void useRealHttp();

    // Every request made so far, answered or not.
    std::vector<HttpRequest>& requests() { return http_.requests; }

private:
    struct WatchedHttp : RoutedHttp {
        WatchedHttp(Completions& completions, const Network& network);
        Handle send(const HttpRequest& request, Callback done) override;

        const Network& network;
        UnreachableHttp offline;
        std::vector<HttpRequest> requests;
    };

    std::optional<QTemporaryDir> freshFolder_;
    QString dataFolder_;
    Completions completions_;
    Stores stores_;
    Files files_;
    Network network_{completions_};
    WatchedHttp http_{completions_, network_};
    SimulatedAudio audio_;
    SimulatedMedia media_{completions_, audio_};
    SimulatedDevice device_;
    Random random_;
    SimulatedApplication application_{stores_, dataFolder_, device_.facts()};
    SimulatedAdvertisingId advertisingId_{completions_, device_.facts()};
    SimulatedAppGroup appGroup_{stores_};
    SimulatedPlugins plugins_;
    Platform platform_{completions_, stores_, files_, http_, network_, audio_, device_, random_};
};

} // namespace zoo
