/*
 * Fills in the facts a simulated device starts with, according to its kind; they can be changed
 * afterwards.
 */
#include "simulated/simulated_device.h"

#include "app/build_settings.h"

namespace zoo {
namespace {

std::pair<QString, QString> manufacturerAndVersion(DeviceKind kind) {
    switch (kind) {
    case DeviceKind::android: return {"Android", "AND 13"};
    case DeviceKind::ios: return {"iOS", "IOS 16"};
    case DeviceKind::mac: return {"Macintosh", "MAC 13"};
    case DeviceKind::linux: break;
    }
    // Reached for Linux, which leaves the switch by its break. Having no default case lets a
    // compiler warn when a new kind is not handled.
    return {"Linux", "LNX 6"};
}

} // namespace

SimulatedDevice::SimulatedDevice(DeviceKind kind) {
    const auto [manufacturer, version] = manufacturerAndVersion(kind);
    deviceFacts = {.manufacturer = manufacturer,
                   .systemVersion = version,
                   .language = "en",
                   .appId = buildSettings().appId,
                   .appVersion = buildSettings().version,
                   .screenPixels = {1280, 768},
                   .screenInches = 10};
    // The facts are asked about themselves here, so they must be filled in first. Linux keeps the
    // default installerStore.
    if (kind != DeviceKind::linux)
        deviceFacts.installerStore =
            deviceFacts.isApple() ? InstallerStore::appStore : InstallerStore::googlePlay;
    deviceFacts.hasInAppReview = deviceFacts.isAndroid() || deviceFacts.isIos();
}

} // namespace zoo
