#pragma once

#include <QStringList>

namespace zoo {

// The network's identifiers of the places where ads appear. An empty one means no such ad.
struct AdUnits {
    QString banner{};
    QString interstitial{};
    QString rewarded{};
};

struct AdSettings {
    AdUnits android{};
    AdUnits ios{};
    // Test mode takes these instead.
    bool testEnabled = false;
    AdUnits androidTest{};
    AdUnits iosTest{};
    QStringList testDevices{}; // get test ads in either mode
    bool preloadInterstital = true;
    QString storeId{}; // for the rating prompt, off Android
};

} // namespace zoo
