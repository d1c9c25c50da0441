/*
 * Plays a promotion server from one JSON catalogue. The constructor loads the catalogue and fills
 * in the service's own address; a request then goes, by its file name, either to a route that
 * builds JSON or to a picture drawn from a stage symbol. Two things carry over between requests:
 * whose turn it is in the banner, and the pictures drawn so far.
 */
#include "samples/sample_promotion_service.h"

#include "engine/painter.h"
#include "platform/picture_codec.h"

#include <QJsonDocument>
#include <QUrl>
#include <QUrlQuery>

namespace zoo {
namespace {

constexpr int gamesInBanner = 4;
constexpr int listCampaign = 1;
constexpr int bannerCampaign = 2;
constexpr double jpegQuality = 0.9;

QString iconOf(const QJsonValue& game) { return game["icon"].toString(); }

QString storePageOf(const QJsonValue& game) {
    // An id that is missing or not a whole number becomes 0.
    return QString("https://example.org/sample-games/%1").arg(game["id"].toInt());
}

} // namespace

SamplePromotionService::SamplePromotionService(Stage& stage, const Files& files,
                                               QString baseAddress)
    : stage_(stage), baseAddress_(std::move(baseAddress)) {
    // A file that is missing or does not parse leaves the catalogue empty, and the game lists then
    // have a total of 0.
    QByteArray text = readFile(files.assets + "/samples/promotion.json").value_or(QByteArray());
    // The address goes in before parsing, so "{base}" works in whatever text of the catalogue it
    // stands. It is read from the member because the parameter has been moved from.
    catalogue_ = QJsonDocument::fromJson(text.replace("{base}", baseAddress_.toUtf8())).object();
    games_ = catalogue_.value("games").toArray();
}

HttpResponse SamplePromotionService::answer(const QString& address) {
    const QUrl url(address);
    // Whatever is not index.php is taken for a picture.
    if (url.fileName() != "index.php")
        return picture(url.fileName());
    if (const auto object = answerRoute(QUrlQuery(url).queryItemValue("r")))
        return {.body = QJsonDocument(*object).toJson(QJsonDocument::Compact)};
    return HttpResponse::failure("The sample promotion service has no such route");
}

std::optional<QJsonObject> SamplePromotionService::answerRoute(const QString& route) {
    const QJsonValue interstitials = catalogue_.value("interstitials");
    // This answer contains a campaign, so asking for it moves the banner's turn on, just as
    // "campaign/view" does.
    if (route == "getAuth/index")
        return QJsonObject{{"success", true},
                           {"master_id", 1},
                           {"banners", nextCampaign()},
                           {"moreapps", moreApps()},
                           {"interstitials", interstitials},
                           {"banner_version", catalogue_.value("banner_version")},
                           {"image_h", "sampleBannerWide.png"},
                           {"image_v", "sampleBannerTall.png"}};
    if (route == "campaign/viewMoreapps")
        return moreApps();
    if (route == "campaign/view")
        return nextCampaign();
    // This must come before the test for the "sendData/" prefix, which would match it too and
    // leave out the interstitials.
    if (route == "sendData/interstitialImpression")
        return QJsonObject{{"result", "ok"}, {"interstitials", interstitials}};
    if (route.startsWith("sendData/"))
        return QJsonObject{{"result", "ok"}};
    return std::nullopt;
}

// Lists the whole catalogue in its own order and leaves the banner's turn alone. Icons are full
// addresses here, while a campaign gives the bare file name.
QJsonObject SamplePromotionService::moreApps() const {
    QJsonArray entries;
    for (const QJsonValue game : games_)
        entries << QJsonObject{{"campaign_id", listCampaign},
                               {"id_game", game["id"]},
                               {"title", game["title"]},
                               {"icon_url", baseAddress_ + "images/uploads/" + iconOf(game)},
                               {"icon_last_update", "1"},
                               {"market_url", storePageOf(game)},
                               {"priority", 0},
                               {"featured", game["featured"].toInt()}};
    return {{"total", entries.size()}, {"games", entries}};
}

// The games take turns.
QJsonObject SamplePromotionService::nextCampaign() {
    QJsonArray entries;
    // The smaller number keeps a short catalogue from repeating a game within one banner. With no
    // games the loop does not start, so the remainder below is not taken by zero.
    while (entries.size() < std::min<qsizetype>(gamesInBanner, games_.size())) {
        // The counter runs on across requests and wraps by the remainder. If it stands at 4 and
        // there are six games, the banner gets games 4, 5, 0 and 1, and the counter ends at 8.
        const QJsonValue game = games_.at(nextInBanner_++ % games_.size());
        entries << QJsonObject{{"campaign_id", bannerCampaign},
                               {"game_id", game["id"]},
                               {"name", game["title"]},
                               {"icon", iconOf(game)},
                               {"market_url", storePageOf(game)}};
    }
    return {{"total", entries.size()}, {"games", entries}};
}

// The name is a symbol's, and then ".png" or ".jpg". A unit of its bounds is a pixel.
HttpResponse SamplePromotionService::picture(const QString& name) {
    // Pictures are kept under the full name, so the ".png" and ".jpg" of one symbol are drawn and
    // stored separately.
    if (const auto drawn = drawn_.find(name); drawn != drawn_.end())
        return {.body = drawn->second};
    std::shared_ptr<Clip> drawing;
    try {
        // The symbol is the part before the first dot: "sampleBannerWide.png" asks for
        // "sampleBannerWide".
        drawing = stage_.make(name.section('.', 0, 0).toStdString());
    } catch (const SceneError&) {
        return HttpResponse::failure("The sample promotion service has no such picture");
    }
    const QRectF box = drawing->bounds({});
    const QImage image = renderNode(*drawing, box, box.size().toSize());
    // The assignment stores the encoded picture and hands it to the response in one step. A name
    // that does not end in ".jpg" gets a PNG.
    return {.body = drawn_[name] =
                name.endsWith(".jpg") ? encodeJpeg(image, jpegQuality) : encodePng(image)};
}

void serveSamplePromotion(Stage& stage, Platform& platform, const QString& baseAddress) {
    // The handler shares ownership of the service, which keeps the turn and the stored pictures
    // alive after this function returns.
    const auto service =
        std::make_shared<SamplePromotionService>(stage, platform.files, baseAddress);
    platform.http.route(baseAddress, [service](const HttpRequest& request) {
        return service->answer(request.address);
    });
}

} // namespace zoo
