/*
 * Picks the assets folder afresh at each call; the source-tree fallback is returned unchecked.
 */
#include "app/build_settings.h"

#include <QCoreApplication>
#include <QDir>

namespace zoo {

QString BuildSettings::assetsFolder() const {
    const QDir installed(QCoreApplication::applicationDirPath() + '/' + installedAssets);
    return installed.exists() ? installed.canonicalPath() : sourceAssets;
}

} // namespace zoo
