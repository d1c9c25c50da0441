/*
 * Holds the last usable list of games and keeps the view laid out for its first game. New data is
 * stored, written to the disk and, if allowed, passed to the view at once; otherwise the view's
 * closed callback does that later. A refused list leaves everything as it was.
 */
#include "crosspromo/interstitial/interstitial_ads.h"

#include "crosspromo/utils/json_values.h"
#include "platform/log.h"

namespace zoo {
namespace {

constexpr const char* dataFile = "data.jst";

void complain(const QString& about) {
    trace("\t!!!ERRROR!!!\t[InterstitialAds]::newGamesListFromServer(): " + about);
}

} // namespace

InterstitialAds::InterstitialAds(PromoHub& hub, OnClick sendClickFun)
    : cache_(hub, "interstitialAds"), PIC(hub, cache_.beside("tallyvine/interstitialAds/images")),
      screenRatio(screenRatioOf(hub.platform.device.facts().screenPixels)),
      DATA(json::parse(cache_.readText(dataFile).toUtf8()).value_or(QJsonObject())),
      view_(
          hub, PIC,
          {.clicked = [this, sendClickFun = std::move(sendClickFun)] { sendClickFun(shownGame_); },
           .closed = [this] { redraw(); }}) {
    redraw();
}

void InterstitialAds::newGamesListFromServer(const QJsonValue& listObj, bool redrawV) {
    if (listObj.isNull() || listObj.isUndefined()) {
        complain("got NULL data!");
        return;
    }
    if (listObj["games"].toArray().isEmpty()) {
        complain("got corrupted data (!games or games total=0)!");
        return;
    }
    redrawed_ = false;
    DATA = listObj.toObject();
    cache_.writeText(dataFile, json::write(DATA));
    if (redrawV)
        redraw();
}

void InterstitialAds::redraw() {
    const QString creative = creativeOf(firstGame(), screenRatio);
    // Without a creative the flag stays false, so the next redraw tries again.
    if (redrawed_ || creative.isEmpty())
        return;
    redrawed_ = true;
    // Kept apart from DATA, so that a click counts for the game on view even when a newer list has
    // come.
    shownGame_ = firstGame();
    view_.applyTemplate({DATA.value("frame_template"), screenRatio}, creative);
}

bool InterstitialAds::show(Milliseconds delay) {
    return !creativeOf(firstGame(), screenRatio).isEmpty() && view_.show(delay);
}

} // namespace zoo
