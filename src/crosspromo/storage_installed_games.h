// The register: the game keys of the maker's games that are known to be on the device, so that the
// service need not promote them. All of those games share it, in three files and a store or, on Mac
// and iOS, in the app group. It is read once. Reading and writing each need their own permission.
#pragma once

#include "crosspromo/app_group.h"
#include "crosspromo/promo_hub.h"

namespace zoo {

class StorageInstalledGames {
public:
    // Reads the register and adds the game's own key.
    StorageInstalledGames(PromoHub& hub, AppGroup& appGroup, const QString& key);

    // Takes up changed permissions, and neither reads nor saves.
    void loadStorageRights();
    // Adds the games whose folders lie beside this one's. The two lists are comma-separated package
    // identifiers and keys, paired by position.
    void retrieveInstalledGamesFromExternalFilesDir(const QString& currentKey,
                                                    const QString& appIds, const QString& appKeys);

    // The keys, joined by commas.
    QString istalledGames() const { return keys_.join(','); }
    bool enabledWrite() const { return enabledWrite_; }
    bool enabledRead() const { return enabledRead_; }

private:
    void load();
    void parse(const QString& text);
    void add(const QString& key);
    void save();
    QStringList files() const;

    PromoHub& hub_;
    AppGroup& appGroup_;
    QStringList keys_;
    bool enabledWrite_ = false;
    bool enabledRead_ = false;
    bool appGroupInUse_ = false;
    bool externalWrite_ = false;
};

} // namespace zoo
