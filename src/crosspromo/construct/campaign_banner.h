// The campaign banner, inside a clip of the game's. Version 1 is three tiles on a background;
// version 2 is the carousel.
//
// A campaign is *prepared* when it arrives, so that its pictures are there by the time a banner is
// asked for. Building a banner uses it up.
#pragma once

#include "crosspromo/construct/mc_tallyvine_banner.h"

namespace zoo {

enum class BannerType { horizontal, vertical };

struct BannerRequest {
    BannerType type = BannerType::horizontal;
    QRectF area;          // in the host
    QRectF container;     // the room for tiles, in the area
    double thumbSize = 0; // a version-1 tile's edge; 0 for as large as fits
};

struct BannerStyle {
    int version = 2;
    // The carousel's place: -1 at the start of the area, 0 in the middle, 1 at the end.
    int align = 0;
};

// The size for which a banner of that type is drawn.
constexpr QSizeF referenceSizeOf(BannerType type) {
    return type == BannerType::horizontal ? QSizeF(780, 300) : QSizeF(300, 780);
}

class CampaignBanner {
public:
    CampaignBanner(PromoHub& hub, PromoService& service) : hub_(hub), service_(service) {}

    void makeBackgrounds(const QJsonObject& authentication);
    void prepare(const QJsonObject& campaign);

    void aimAt(Clip& host, const BannerRequest& request);
    // Does nothing unless a campaign with games is prepared.
    void buildPrepared();
    bool built() const { return area_ != nullptr; }
    void remove();

    BannerStyle style;

private:
    void iconLoadedUpdBanner();
    void buildRow(const QList<BannerGame>& games, const Tiles& tiles);
    void buildCarousel(QList<BannerGame> games, Tiles tiles);

    PromoHub& hub_;
    PromoService& service_;
    Ref<Clip> host_;
    BannerRequest request_;
    QList<BannerGame> preparedGames_;
    Tiles preparedTiles_;
    std::map<BannerType, std::shared_ptr<LoadThumb>> backgrounds_;
    std::shared_ptr<Clip> area_;
    std::shared_ptr<McTallyvineBanner> carousel_;
};

} // namespace zoo
