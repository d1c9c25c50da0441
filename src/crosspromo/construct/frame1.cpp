/*
 * Reads a campaign entry into a BannerGame and shows its icon as a button. The icon starts loading
 * in the constructor, before the tile has a place, and releasing the pointer on the tile reports
 * the click and opens the store.
 */
#include "crosspromo/construct/frame1.h"

#include "crosspromo/utils/json_values.h"

namespace zoo {
namespace {

constexpr int longestName = 60;

} // namespace

BannerGame::BannerGame(const QJsonObject& entry)
    : promoted{json::integer(entry["campaign_id"]), json::integer(entry["game_id"])},
      game_id(json::text(entry["game_id"], "null")),
      campaign_id(json::text(entry["campaign_id"], "null")), icon(json::text(entry["icon"])),
      market_url(json::text(entry["market_url"])),
      name(json::text(entry["name"]).left(longestName).simplified()) {}

Frame1::Frame1(PromoHub& hub, PromoService& service, BannerGame game, int turn,
               std::function<void()> arrived)
    : Clip(hub.stage()), hub_(hub), service_(service), game_(std::move(game)),
      masterId_(service.master_id),
      picture_(addChild(std::make_shared<LoadThumb>(hub, QSizeF(carouselEdge, carouselEdge)))) {
    setName("tile" + game_.promoted.key().toStdString());
    setButtonMode(true);
    picture_.load(game_.icon, turn, std::move(arrived));
    listen(*this, Event::POINTER_UP, &Frame1::onRelease);
}

void Frame1::place(QPointF corner, double edge) {
    setPosition(corner);
    picture_.resize({edge, edge});
}

void Frame1::onRelease() {
    // The game and the service are told first, since opening the store may take the player out of
    // the game.
    hub_.DISPACHER.dispatchEvent(PromoHub::BANNER_CLICKED);
    service_.bannerClick(game_.game_id, game_.promoted.campaign, masterId_);
    hub_.platform.device.openAddress(game_.market_url);
}

} // namespace zoo
