// What was chosen when the game was built (cmake/Settings.cmake). The game has no other
// configuration. The values live in one generated source, so changing one rebuilds next to nothing.
#pragma once

#include "ads/ad_settings.h"

#include <QString>

namespace zoo {

enum class Services {
    samples, // stand-ins that answer in-process
    live,    // the configured addresses, over HTTPS
    none,    // everything optional is unsupported or unreachable
};

struct BuildSettings {
    Services services = Services::none;
    QString consentUrl; // both addresses end in "/"
    QString promotionUrl;
    QString gameKey;
    AdSettings ads;
    QString appId;
    QString version;
    QString sourceAssets;
    QString installedAssets; // relative to the program's folder

    // The assets installed with the running program, or else those of the source tree.
    QString assetsFolder() const;
};

const BuildSettings& buildSettings();

} // namespace zoo
