// The house interstitial: the maker's own full-screen promotion of one game. This keeps the
// service's data and its copy on the disk, and has it laid out at once, so that the pictures are
// fetched long before they are shown.
#pragma once

#include "crosspromo/interstitial/interstitial_view.h"

namespace zoo {

class InterstitialAds {
public:
    using OnClick = std::function<void(const QJsonObject& game)>;

    InterstitialAds(PromoHub& hub, OnClick sendClickFun);

    // Without `redrawV` the layout stays as it is until the interstitial next closes.
    void newGamesListFromServer(const QJsonValue& listObj, bool redrawV = true);
    // False if there is no creative to show, or it is up already.
    bool show(Milliseconds delay);
    // Of the data taken last, which the layout may not show yet.
    QJsonObject firstGame() const { return DATA["games"][0].toObject(); }

private:
    void redraw();

    CacheFolder cache_;
    PicLoader PIC;
    int screenRatio;
    QJsonObject DATA;
    QJsonObject shownGame_;
    bool redrawed_ = false; // the layout matches DATA
    InterstitialView view_;
};

} // namespace zoo
