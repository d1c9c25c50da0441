// A banner's tile: one game's icon, which leads to its store page.
#pragma once

#include "crosspromo/construct/load_thumb.h"
#include "crosspromo/promo_service.h"

namespace zoo {

// An entry of a banner campaign.
struct BannerGame {
    explicit BannerGame(const QJsonObject& entry);

    Promoted promoted;
    QString game_id; // both as the service wrote them
    QString campaign_id;
    QString icon;
    QString market_url;
    QString name;
};

class Frame1 : public Clip {
public:
    static constexpr double carouselEdge = 140;

    // `turn` and `arrived` are for its picture, as LoadThumb takes them.
    Frame1(PromoHub& hub, PromoService& service, BannerGame game, int turn,
           std::function<void()> arrived);

    bool shows(const BannerGame& game) const {
        return game.campaign_id == game_.campaign_id && game.game_id == game_.game_id;
    }
    // Its top left corner and its size in its parent.
    void place(QPointF corner, double edge);

private:
    void onRelease();

    PromoHub& hub_;
    PromoService& service_;
    BannerGame game_;
    int masterId_;
    LoadThumb& picture_;
};

using Tiles = std::vector<std::shared_ptr<Frame1>>;

} // namespace zoo
