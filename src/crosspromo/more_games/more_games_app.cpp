/*
 * Merges the cached list with the service's answers and finds an icon for each entry. dicList_
 * holds the entries by key, and viewList_ gives their order on the screen. An icon is first sought
 * on disk through iconsOnDisk_; if that fails, the key moves to iconsNeeded_, where step() counts
 * down to a download. A picture that arrives is written to the cache with its record, and the view
 * is redrawn.
 */
#include "crosspromo/more_games/more_games_app.h"

#include "crosspromo/utils/json_values.h"
#include "engine/stage.h"

#include <QRegularExpression>

#include <algorithm>

namespace zoo {
namespace {

constexpr int mostGames = 200;
constexpr int largestIcon = 256;

// Keys name folders, so one from a file must be nothing but two integers.
bool isKey(const QString& key) {
    static const QRegularExpression form(R"(\A-?\d{1,10}_-?\d{1,10}\z)");
    return form.match(key).hasMatch();
}

// The key "12_345" gives "12/345/info.jsn".
QString recordFile(QString key) { return key.replace('_', '/') + "/info.jsn"; }
QString iconFile(QString key) { return key.replace('_', '/') + "/ico.ibm"; }

} // namespace

MoreGamesApp::MoreGamesApp(PromoHub& hub, const QString& tallyvineID,
                           MoreGamesView::OnClick sendClickFun)
    : Actor(hub.stage()), http_(hub.platform.http), cache_(hub, "moreApps"),
      listFile_("list_" + tallyvineID + ".jsn"),
      view_(hub, std::bind_front(&MoreGamesApp::getGameInfo, this), std::move(sendClickFun)) {
    loadListFromDisk();
    listen(stage(), Event::ENTER_FRAME, &MoreGamesApp::step);
}

const GameInfo* MoreGamesApp::getGameInfo(int inx) const {
    // An index outside the list yields a default string, under which no entry is filed, so the
    // result is null. Entries are never erased and a map does not move them, so the pointer stays
    // good.
    const auto found = dicList_.find(viewList_.value(inx));
    return found == dicList_.end() ? nullptr : &found->second;
}

void MoreGamesApp::loadListFromDisk() {
    for (const QString& key : cache_.readText(listFile_).split(',').mid(0, mostGames)) {
        if (!isKey(key) || dicList_.contains(key))
            continue;
        // A record is written together with its icon, so a game whose icon never came is skipped
        // here and has to be learnt again from an answer.
        const auto record = json::parse(cache_.readText(recordFile(key)).toUtf8());
        if (!record)
            continue;
        const GameInfo& game = dicList_[key] = obj2GameInfo(*record);
        viewList_ << key;
        if (game.icon_loaded)
            iconsOnDisk_ << key;
        else
            toIconLoaderNeedArr(key);
    }
}

QList<Promoted> MoreGamesApp::newGamesListFromServer(const QJsonObject& listObj) {
    QList<Promoted> named;
    QStringList keys;
    bool changed = false;
    for (const QJsonObject& entry : json::gamesOf(listObj, mostGames)) {
        const GameInfo game = obj2GameInfo(entry);
        named << game.promoted();
        keys << game.promoted().key();
        changed |= merge(game);
    }
    // A game that the answer leaves out is dropped from the list file, and so from the next start,
    // but stays in memory and on the screen for now. A change of order alone does not rewrite the
    // file.
    const auto dropped = [&](const auto& known) { return !keys.contains(known.first); };
    if (changed || std::ranges::any_of(dicList_, dropped))
        cache_.writeText(listFile_, keys.join(','));

    // The first occurrence survives, so known games keep their places: A, B with an answer of C, A
    // becomes A, B, C.
    viewList_ << keys;
    viewList_.removeDuplicates();
    redraw();
    return named;
}

// Whether the list has changed. A known entry gives way only to a newer icon or another badge.
bool MoreGamesApp::merge(const GameInfo& game) {
    const QString key = game.promoted().key();
    const auto [place, isNew] = dicList_.try_emplace(key, game);
    GameInfo& stored = place->second;
    if (isNew) {
        // Set ahead of the reading, because an icon file may be left from an earlier run.
        // loadIconFromDisk corrects it if there is none.
        stored.icon_loaded = true;
        iconsOnDisk_ << key;
        return true;
    }
    if (!isNewVersion(game.icon_last_update, stored.icon_last_update) &&
        game.featured == stored.featured)
        return false;
    // This also clears the picture and the retry counters. The key must leave the old queues
    // before it is queued again: in iconsOnDisk_ it would bring back the outdated picture, and in
    // iconsNeeded_ it would stand twice.
    stored = game;
    stored.icon_loaded = false;
    iconsOnDisk_.removeAll(key);
    iconsNeeded_.removeAll(key);
    downloads_.erase(key);
    toIconLoaderNeedArr(key);
    return true;
}

void MoreGamesApp::step() {
    for (qsizetype i = iconsNeeded_.size() - 1; i >= 0; --i) {
        const QString& key = iconsNeeded_.at(i);
        GameInfo& game = dicList_.at(key);
        if (--game.icon_load_timer > 0)
            continue;
        // The wait grows by 30 frames with each try: 30, 60, 90. The key stays queued until a
        // picture arrives.
        game.icon_load_timer = ++game.icon_load_try * ICON_LOADER_DELAY;
        downloads_[key] = http_.get(
            game.icon_url, std::bind_front(&MoreGamesApp::iconLoadedFromServer, this, key));
    }
    // Finding that there is no file costs nothing; only a picture ends the frame's share.
    while (!iconsOnDisk_.isEmpty()) {
        const QString key = iconsOnDisk_.takeFirst();
        loadIconFromDisk(key);
        if (dicList_.at(key).icon_loaded)
            break;
    }
}

void MoreGamesApp::loadIconFromDisk(const QString& key) {
    GameInfo& game = dicList_.at(key);
    game.icon_bmp = PackedPicture::from(cache_.readBytes(iconFile(key)), largestIcon);
    game.icon_loaded = game.icon_bmp.has_value();
    if (game.icon_loaded)
        redraw();
    else
        toIconLoaderNeedArr(key);
}

// The entry must already be in dicList_. The first key in the queue waits 2 * 30 / 2 = 30 frames,
// the second 45 and the third 60.
void MoreGamesApp::toIconLoaderNeedArr(const QString& key) {
    iconsNeeded_ << key;
    dicList_.at(key).icon_load_timer =
        (1 + static_cast<int>(iconsNeeded_.size())) * ICON_LOADER_DELAY / 2;
}

void MoreGamesApp::iconLoadedFromServer(const QString& key, const HttpResponse& response) {
    GameInfo& game = dicList_.at(key);
    game.icon_bmp = PackedPicture::from(response.body, largestIcon);
    // The key is still in iconsNeeded_, so step() tries again when the timer runs out.
    if (!game.icon_bmp)
        return;
    // Must come before the record is written, since the next start looks at this flag to decide
    // between disk and download.
    game.icon_loaded = true;
    iconsNeeded_.removeAll(key);
    cache_.writeText(recordFile(key), json::write(game.toJson()));
    cache_.writeBytes(iconFile(key), game.icon_bmp->asPng());
    redraw();
}

} // namespace zoo
