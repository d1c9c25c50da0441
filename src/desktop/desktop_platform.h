// The platform of a Linux desktop. All that the game writes goes under one folder of the XDG data
// directory, "zoo-rounds". Needs a QGuiApplication.
#pragma once

#include "desktop/desktop_audio.h"
#include "platform/platform.h"

#include <QObject>

namespace zoo {

struct DesktopOptions {
    QString assetsFolder;
    QString appId;
    QString appVersion;
    bool useNetwork = false; // without it, no request leaves the process
};

class DesktopPlatform {
public:
    explicit DesktopPlatform(const DesktopOptions& options);

    Platform& platform() { return platform_; }

private:
    void watchNetwork();

    Completions completions_;
    Stores stores_;
    Files files_;
    RoutedHttp http_{completions_};
    Network network_{completions_};
    DesktopAudio audio_;
    std::unique_ptr<Device> device_;
    Random random_{QRandomGenerator::system()->generate()};
    Platform platform_{completions_, stores_, files_, http_, network_, audio_, *device_, random_};
    QObject connections_;
};

} // namespace zoo
