// The list behind the more-games screen. It begins as the cache has it, and each answer is merged
// in. Entries are known by their key, "12_345", and stay until the game ends.
//
// The cache holds the keys in one file, and a record and an icon in a folder for each. A record is
// written when its icon arrives. Icons are fetched half a second apart, and tried again at growing
// intervals for as long as the game runs.
#pragma once

#include "crosspromo/more_games/more_games_view.h"
#include "crosspromo/utils/cache_folder.h"

namespace zoo {

class MoreGamesApp : public Actor {
public:
    static constexpr int ICON_LOADER_DELAY = 30; // frames

    MoreGamesApp(PromoHub& hub, const QString& tallyvineID, MoreGamesView::OnClick sendClickFun);

    // Merges an answer, and returns the games that it names.
    QList<Promoted> newGamesListFromServer(const QJsonObject& listObj);
    // The entry at that place on the screen, if there is one.
    const GameInfo* getGameInfo(int inx) const;

    void show() { view_.show(); }
    // Whether it was showing.
    bool hide() { return view_.hide(); }

private:
    void loadListFromDisk();
    bool merge(const GameInfo& game);
    void redraw() { view_.redraw(static_cast<int>(viewList_.size())); }

    void step();
    void loadIconFromDisk(const QString& key);
    void toIconLoaderNeedArr(const QString& key);
    void iconLoadedFromServer(const QString& key, const HttpResponse& response);

    Http& http_;
    CacheFolder cache_;
    QString listFile_;
    std::map<QString, GameInfo> dicList_;
    QStringList viewList_;
    QStringList iconsOnDisk_; // waiting to be read, one a frame
    QStringList iconsNeeded_; // waiting to be downloaded
    std::map<QString, Handle> downloads_;
    MoreGamesView view_;
};

} // namespace zoo
