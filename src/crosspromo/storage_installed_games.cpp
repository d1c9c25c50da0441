#include "crosspromo/storage_installed_games.h"

#include "crosspromo/utils/cache_folder.h"
#include "platform/application_extension.h"
#include "platform/cached_text.h"

#include <QFileInfo>

#include <algorithm>

namespace zoo {
namespace {

constexpr const char* appGroupKey = "installedGames";
constexpr const char* storeKey = "list";
constexpr int shortestKey = 3;

// Also the name of the store.
QString folder() { return PromoHub::STORAGE_DIRECTORY + QString("/installedList"); }

// The identifiers come from a service, and must not lead out of the common folder.
bool isPackageId(const QString& id) {
    return !id.isEmpty() && id != "." && !id.contains('/') && !id.contains('\\') &&
           !id.contains("..") && !id.contains(QChar::Null);
}

} // namespace

StorageInstalledGames::StorageInstalledGames(PromoHub& hub, AppGroup& appGroup, const QString& key)
    : hub_(hub), appGroup_(appGroup) {
    loadStorageRights();
    externalWrite_ = enabledWrite_ && !hub.platform.device.facts().isApple() &&
                     supportExternalWrite(hub.platform.files, folder());
    load();
    add(key);
}

void StorageInstalledGames::loadStorageRights() {
    appGroupInUse_ = appGroupInUse_ || appGroup_.isEnabled();
    enabledWrite_ = hub_.consent.createPersonalisedAdsSupported();
    enabledRead_ = hub_.consent.selectPersonalisedAdsSupported();
}

QStringList StorageInstalledGames::files() const {
    const Files& places = hub_.platform.files;
    QStringList paths{places.applicationStorage};
    if (externalWrite_)
        paths << places.documents << places.user;
    for (QString& path : paths)
        path += '/' + folder() + "/installedGames.str";
    return paths;
}

void StorageInstalledGames::load() {
    if (!enabledRead_)
        return;
    if (appGroupInUse_) {
        parse(appGroup_.getKeyValue(appGroupKey).value_or(QString()));
        return;
    }
    for (const QString& path : files())
        parse(readCachedText(path));
    parse(hub_.platform.stores.open(folder()).get(storeKey).toString());
}

void StorageInstalledGames::parse(const QString& text) {
    QStringList pieces = text.split(',');
    std::ranges::reverse(pieces);
    for (const QString& piece : pieces)
        if (piece.size() >= shortestKey)
            keys_ << piece;
    keys_.removeDuplicates();
}

void StorageInstalledGames::add(const QString& key) {
    if (!enabledWrite_ || keys_.contains(key))
        return;
    keys_ << key;
    save();
}

void StorageInstalledGames::save() {
    const QString text = istalledGames();
    if (appGroupInUse_) {
        const bool saved = appGroup_.setKeyValue(appGroupKey, text);
        hub_.log(saved ? "saved the register in the app group"
                       : "the app group refused the register");
        return;
    }
    for (const QString& path : files())
        if (!writeCachedText(path, text))
            hub_.log("could not write " + path);
    Store& store = hub_.platform.stores.open(folder());
    store.set(storeKey, text);
    store.flush();
}

void StorageInstalledGames::retrieveInstalledGamesFromExternalFilesDir(const QString& currentKey,
                                                                       const QString& appIds,
                                                                       const QString& appKeys) {
    if (!enabledWrite_ || !enabledRead_ || !hub_.platform.application)
        return;
    const QStringList ids = appIds.split(',');
    const QStringList keys = appKeys.split(',');
    std::map<QString, QString> idOfKey;
    for (qsizetype i = 0; i < ids.size(); ++i)
        if (isPackageId(ids[i]) && !keys.value(i).isEmpty())
            idOfKey[keys[i]] = ids[i];
    if (!idOfKey.contains(currentKey))
        return;

    const QString ownFolder = hub_.platform.application->externalFilesFolder();
    const qsizetype ownId = ownFolder.indexOf(idOfKey[currentKey]);
    if (ownId < 0)
        return;
    for (const auto& [key, id] : idOfKey)
        if (QFileInfo::exists(ownFolder.left(ownId) + id))
            add(key);
}

} // namespace zoo
