/*
 * Keeps a campaign's games and tiles ready, and turns them into a banner when buildPrepared() is
 * called with a host set by aimAt(). The banner lives in a clip of its own, area_, which holds
 * either a row of tiles or the carousel. Backgrounds and carousel are kept from one banner to the
 * next, while games and tiles are handed over and used up. Icons start loading in prepare(),
 * before there is any banner to show them.
 */
#include "crosspromo/construct/campaign_banner.h"

#include "crosspromo/utils/json_values.h"

namespace zoo {
namespace {

constexpr int mostGames = 24;
// Room for two full campaigns, 48 tiles.
constexpr std::size_t mostTiles = std::size_t{2} * mostGames;
constexpr int placesInRow = 3;
// Shared by all the gaps of a row: with four gaps, each gets 1.25.
constexpr double leastGaps = 5;
constexpr double carouselOverhang = 1.15;
// In the order of fetching, the two backgrounds come after the first few icons.
constexpr int firstBackgroundTurn = 6;

// Where the middle of something `extent` long goes in a `room`; nothing for an unknown alignment.
std::optional<double> middleFor(int align, double extent, double room) {
    if (align < -1 || align > 1)
        return std::nullopt;
    // With 300 in a room of 780, the middle is at 150 for -1, at 390 for 0 and at 630 for 1.
    return (room + align * (room - extent)) / 2;
}

} // namespace

void CampaignBanner::makeBackgrounds(const QJsonObject& authentication) {
    int turn = firstBackgroundTurn;
    for (const auto& [type, field] :
         {std::pair{BannerType::horizontal, "image_h"}, {BannerType::vertical, "image_v"}}) {
        backgrounds_[type] = std::make_shared<LoadThumb>(hub_, referenceSizeOf(type));
        backgrounds_[type]->load(json::text(authentication[field]), turn++);
    }
}

// Tiles of a campaign that was never shown stay, in front of the new ones.
void CampaignBanner::prepare(const QJsonObject& campaign) {
    // Only the newest campaign's games are built, although older tiles may remain.
    preparedGames_.clear();
    int turn = 0;
    for (const QJsonObject& entry : json::gamesOf(campaign, mostGames))
        preparedTiles_.push_back(
            std::make_shared<Frame1>(hub_, service_, preparedGames_.emplace_back(entry), turn++,
                                     [this] { iconLoadedUpdBanner(); }));
    if (preparedTiles_.size() > mostTiles)
        preparedTiles_.erase(preparedTiles_.begin(), preparedTiles_.end() - mostTiles);
}

void CampaignBanner::iconLoadedUpdBanner() {
    // The carousel is first made by buildCarousel(). Until then, an icon's arrival needs no
    // refresh.
    if (carousel_)
        carousel_->refresh();
}

void CampaignBanner::aimAt(Clip& host, const BannerRequest& request) {
    host_ = &host;
    request_ = request;
}

void CampaignBanner::buildPrepared() {
    // Comes before remove(), so a banner that is up stays when there is nothing new to replace it.
    if (preparedGames_.isEmpty() || !host_)
        return;
    remove();
    area_ = std::make_shared<Clip>(hub_.stage());
    area_->setName("banner");
    area_->setPosition(request_.area.topLeft());
    // Emptying the prepared lists is what makes a second call do nothing until the next prepare().
    QList<BannerGame> games = std::exchange(preparedGames_, {});
    Tiles tiles = std::exchange(preparedTiles_, {});
    if (style.version == 1)
        buildRow(games, tiles);
    else
        buildCarousel(std::move(games), std::move(tiles));
    host_->addChild(area_);
}

void CampaignBanner::remove() {
    if (carousel_)
        carousel_->end();
    // area_ is emptied before the clip leaves its parent, so built() is already false during the
    // removal. Taking the children out frees the background and the carousel for the next banner.
    if (const auto area = std::exchange(area_, nullptr)) {
        area->removeFromParent();
        area->removeChildren();
    }
}

// The tiles stand one gap apart and one gap from the container's ends.
void CampaignBanner::buildRow(const QList<BannerGame>& games, const Tiles& tiles) {
    QList<Promoted> shown;
    for (const BannerGame& game : games)
        shown << game.promoted;
    service_.rowImpression(shown);

    // If makeBackgrounds() has not run, the lookup adds an empty pointer and the row is built
    // without a background.
    if (const auto& background = backgrounds_[request_.type]) {
        background->resize(request_.area.size());
        background->setPointable(false);
        area_->addChild(background);
    }

    // A column is laid out as a row with its sides swapped, and each corner is swapped back when
    // the tile is placed.
    const bool horizontal = request_.type == BannerType::horizontal;
    const QSizeF room =
        horizontal ? request_.container.size() : request_.container.size().transposed();
    double thumb = request_.thumbSize;
    if (thumb == 0 || placesInRow * thumb > room.width())
        thumb = (room.width() - leastGaps) / placesInRow;
    thumb = std::min(thumb, room.height());
    // In a room of 742 by 264, tiles of 242 leave gaps of 4, so the corners are at 4, 250 and 496,
    // each 11 down. Fewer than three tiles keep these places and leave the last ones empty.
    const double gap = (room.width() - placesInRow * thumb) / (placesInRow + 1);
    // Goes backwards, so that the first tile is added last and lies on top.
    for (int i = std::min(placesInRow, static_cast<int>(tiles.size())) - 1; i >= 0; --i) {
        const QPointF corner(gap + i * (thumb + gap), (room.height() - thumb) / 2);
        area_->addChild(tiles[i]).place(
            request_.container.topLeft() + (horizontal ? corner : corner.transposed()), thumb);
    }
}

void CampaignBanner::buildCarousel(QList<BannerGame> games, Tiles tiles) {
    if (!carousel_)
        carousel_ = std::make_shared<McTallyvineBanner>(hub_, service_);
    constexpr QSizeF reference = McTallyvineBanner::referenceSize;
    const QSizeF room = request_.area.size();
    if (request_.type == BannerType::vertical) {
        carousel_->setScale(request_.container.width() / reference.width());
        // The carousel's origin is at the middle of its top edge, so x takes a middle, while y
        // needs half the height taken off. An unknown alignment leaves the coordinate as it was.
        carousel_->setX(room.width() / 2);
        const double height = reference.height() * carousel_->scaleY();
        if (const auto middle = middleFor(style.align, height, room.height()))
            carousel_->setY(*middle - height / 2);
    } else {
        // Measured by height, and 15 percent larger than the container: one 264 high gives a
        // carousel of 303.6.
        carousel_->setScale(carouselOverhang * request_.container.height() / reference.height());
        carousel_->setY(0);
        const double width = reference.width() * carousel_->scaleX();
        if (const auto middle = middleFor(style.align, width, room.width()))
            carousel_->setX(*middle);
    }
    area_->addChild(carousel_).start(std::move(games), std::move(tiles));
}

} // namespace zoo
