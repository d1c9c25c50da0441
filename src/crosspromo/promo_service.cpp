/*
 * Builds the requests to the promotion service and keeps each one's handle until it is answered.
 * The public functions gather their fields, passing identifiers and installed games through the
 * consent checks at that moment. Most go through get(), which puts the fields in the address, and
 * all end in send(). The key, age and master_id are read as they stand at the call, so they must
 * be set before a request that needs them. A failure is logged and does not reach the caller.
 */
#include "crosspromo/promo_service.h"

#include "crosspromo/utils/data.h"
#include "crosspromo/utils/json_values.h"

namespace zoo {
namespace {

constexpr const char* withheld = "null";
constexpr const char* storedId = "UDID";

// Gives "12_345,12_346" for two games, and an empty text for none.
QString keysOf(const QList<Promoted>& games) {
    QStringList keys;
    for (const Promoted& game : games)
        keys << game.key();
    return keys.join(',');
}

} // namespace

// Withheld when there is no register of games as well as when permission is lacking.
QString PromoService::installedGames() const {
    return installed_ && hub_.consent.selectPersonalisedAdsSupported() ? installed_->istalledGames()
                                                                       : withheld;
}

// A permitted but absent tracking identifier is sent the same way as a refused one.
QString PromoService::deviceId() const {
    return hub_.consent.measureAdPerformanceSupported()
               ? hub_.consent.getTrackingId().value_or(withheld)
               : withheld;
}

// True the first time in the life of the store.
bool PromoService::registerDevice() {
    // Without this permission the store is neither read nor written, and no install is reported.
    if (!hub_.consent.storageSupported())
        return false;
    Data data(hub_.platform.stores);
    const std::optional<QString>& trackingId = hub_.consent.getTrackingId();
    // A missing identifier is stored as JSON null, which differs from the undefined of a store
    // that has no record. A device without one is thus registered once, and not again at the next
    // call.
    const QJsonValue current = trackingId ? QJsonValue(*trackingId) : QJsonValue();
    const QJsonValue stored = data.load(storedId);
    // A changed identifier replaces the stored one but is no new install: the result rests on the
    // value loaded before the save.
    if (stored != current)
        data.save(storedId, current);
    if (stored.isUndefined())
        hub_.log("Registered Device");
    return stored.isUndefined();
}

void PromoService::getAuth(OnAnswer onAnswer) {
    // Registering changes the store, so a later authentication sends "false" here.
    const bool install = registerDevice();
    get("getAuth/index",
        {{"key", key},
         {"install", install ? "true" : "false"},
         {"udid", deviceId()},
         {"instantiate", "true"},
         {"installed_games", installedGames()},
         {"age", age}},
        std::move(onAnswer));
}

void PromoService::getList(const QString& route, OnAnswer onAnswer) {
    get(route, {{"key", key}, {"installed_games", installedGames()}, {"age", age}},
        std::move(onAnswer));
}

void PromoService::moreappsClick(Promoted game) {
    get("sendData/moreappsClick", {{"id_campaign", QString::number(game.campaign)},
                                   {"game_id", QString::number(game.game)},
                                   {"master_id", QString::number(master_id)},
                                   {"device_id", deviceId()}});
}

void PromoService::moreappsImpression(const QList<Promoted>& games) {
    get("sendData/moreappsImpression", {{"id_campaigns", keysOf(games)},
                                        {"master_id", QString::number(master_id)},
                                        {"device_id", deviceId()}});
}

// A field that cannot be read from the entry is sent as "null", so the set of parameters stays the
// same whatever the entry holds.
FormFields PromoService::interstitialFields(const QJsonObject& game) const {
    return {{"id_campaign", json::text(game["campaign_id"], withheld)},
            {"master_id", QString::number(master_id)},
            {"interstitial_creative_id", json::text(game["interstitial_creative_id"], withheld)},
            {"game_id", json::text(game["game_id"], withheld)},
            {"key", key},
            {"device_id", deviceId()}};
}

void PromoService::interstitialClick(const QJsonObject& game) {
    get("sendData/interstitialClick", interstitialFields(game));
}

void PromoService::interstitialImpression(const QJsonObject& game, OnAnswer onAnswer) {
    get("sendData/interstitialImpression",
        interstitialFields(game) + FormFields{{"age", age}, {"installed_games", installedGames()}},
        std::move(onAnswer));
}

// Shares its route with the carousel, but names its games in one "id_campaigns" list where the
// carousel sends a single "id_campaign" and "game_id".
void PromoService::rowImpression(const QList<Promoted>& games) {
    get("sendData/impression",
        {{"id_campaigns", keysOf(games)},
         {"master_id", QString::number(master_id)},
         {"device_id", deviceId()}},
        [this](const QByteArray& answer) { hub_.log(QString::fromUtf8(answer)); });
}

void PromoService::carouselImpression(Promoted game) {
    get("sendData/impression", {{"id_campaign", QString::number(game.campaign)},
                                {"master_id", QString::number(master_id)},
                                {"device_id", deviceId()},
                                {"game_id", QString::number(game.game)}});
}

// Unlike the other reports, this one hands its fields to the request as a form, apart from the
// address, and takes the master id from the caller and not from the member.
void PromoService::bannerClick(const QString& gameId, int campaignId, int masterId) {
    const FormFields form{{"id_game", gameId},
                          {"device_id", deviceId()},
                          {"creative_id", QString::number(campaignId)},
                          {"master_id", QString::number(masterId)}};
    send({hub_.path.url() + "sendData/click", form}, {});
}

void PromoService::get(const QString& route, const FormFields& parameters, OnAnswer onAnswer) {
    // For game 12_345 a click's address ends in
    // "sendData/moreappsClick&id_campaign=12&game_id=345", followed by the remaining fields.
    send({hub_.path.url() + route + '&' + encodeForm(parameters)}, std::move(onAnswer));
}

void PromoService::send(const HttpRequest& request, OnAnswer onAnswer) {
    // The place is made before sending because the callback needs it to find its own handle. A
    // list keeps the iterator good while other requests come and go. The answer must not arrive
    // before send() has returned, as the handle is put in place only then.
    const auto slot = requests_.emplace(requests_.end());
    *slot = hub_.platform.http.send(
        request, [this, slot, onAnswer = std::move(onAnswer)](const HttpResponse& response) {
            // Moved out so that the handle outlives its place in the list and lasts until the
            // callback ends. The place is freed first, so onAnswer may start further requests.
            const Handle finished = std::move(*slot);
            requests_.erase(slot);
            if (!response.ok())
                hub_.log(response.error);
            else if (onAnswer)
                onAnswer(response.body);
        });
}

} // namespace zoo
