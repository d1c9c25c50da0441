#include "crosspromo/tally_vine.h"

#include "crosspromo/construct/banner_slot.h"
#include "crosspromo/utils/data.h"
#include "crosspromo/utils/json_values.h"
#include "engine/stage.h"
#include "platform/log.h"

namespace zoo {
namespace {

constexpr Milliseconds authInterval = 6000ms;
constexpr Milliseconds listInterval = 1500ms;
constexpr Milliseconds bannerDelay = 100ms;
constexpr int aheadOfTheDialogs = 100;
constexpr int longestComplaint = 500;

} // namespace

TallyVine::TallyVine(Stage& stage, Platform& platform, const ConsentFacts& facts,
                     const AdvertConsent& consent, QString tallyvineURL)
    : PromoHub(stage, platform, consent, std::move(tallyvineURL)), facts_(facts) {
    stage.registerClass("Tallyvine", [this](const Symbol& symbol) {
        return std::make_shared<Tallyvine>(*this, symbol);
    });
}

void TallyVine::init(QString key, int bannerVersionA, int bannerAlignA) {
    startKey_ = std::move(key);
    startStyle_ = {bannerVersionA, bannerAlignA};
}

void TallyVine::initByEvent() {
    if (!inited())
        initWithData(startKey_, startStyle_.version, startStyle_.align);
}

void TallyVine::initWithData(const QString& key, int bannerVersionA, int bannerAlignA) {
    service_.age = facts_.getContentRating();
    service_.key = key;
    banner_.style = {bannerVersionA, bannerAlignA};
    if (inited()) {
        log("already initiated");
        return;
    }
    log("\t\t+++INIT [v3.7]");
    interstitial_.emplace(*this, std::bind_front(&TallyVine::interstitialClick, this));
    moreGames_.emplace(*this, key, std::bind_front(&TallyVine::moreAppSendClick, this));
    moreGamesEnable = moreGames_->getGameInfo(0) != nullptr;
    authenticate();

    if (platform.network.isSupported())
        networkChanges_ = platform.network.subscribe([this](bool) { hndNewWork(); });
    else
        log("ERROR:: could not instantiate hndNewWork");
    try {
        plugin_.init();
    } catch (const std::exception& error) {
        log(QString("ERROR::") + error.what());
    }
    startListTimer();
    listen(stage(), Event::KEY_DOWN, &TallyVine::onKeyDown, aheadOfTheDialogs);
}

void TallyVine::hndNewWork() {
    if (inited())
        authenticate();
}

void TallyVine::authenticate() {
    if (authGate_ != Gate::open)
        return;
    installedGames();
    authGate_ = Gate::waiting;
    after(authInterval, [this] { authGate_ = Gate::open; });
    logIdentifiers();
    service_.getAuth(std::bind_front(&TallyVine::onAuthAnswer, this));
}

void TallyVine::logIdentifiers() {
    QString line = "advertiser " + facts_.advertiserId().value_or("null");
    try {
        line += ", device " + plugin_.uniqueId();
    } catch (const std::exception&) {
        line += ", no plugin";
    }
    if (consent.storageSupported())
        line += ", stored " + Data(platform.stores).load("UDID").toString("null");
    log(line + (facts_.isIBA() ? ", IBA" : ", no IBA"));
}

void TallyVine::startListTimer() {
    listGate_ = Gate::waiting;
    after(listInterval, [this] {
        if (listGate_ != Gate::answered)
            listGate_ = Gate::open;
    });
}

StorageInstalledGames& TallyVine::installedGames() {
    if (!storageInstalledGames)
        storageInstalledGames.emplace(*this, appGroup, startKey_);
    return *storageInstalledGames;
}

void TallyVine::scanInstalledGames(const QString& appIds, const QString& appKeys) {
    if (!appIds.isEmpty() && !appKeys.isEmpty())
        installedGames().retrieveInstalledGamesFromExternalFilesDir(startKey_, appIds, appKeys);
}

void TallyVine::loadStorageRights() {
    if (storageInstalledGames)
        storageInstalledGames->loadStorageRights();
}

void TallyVine::onKeyDown(Event& event) {
    if (event.key == Key::back)
        event.preventDefault();
    if ((event.key == Key::back || event.key == Key::menu) && moreGames_->hide())
        event.stopImmediatePropagation();
}

void TallyVine::showMoreGamesApp() {
    if (listGate_ == Gate::open) {
        startListTimer();
        getMoreApps();
    }
    if (!moreGamesEnable)
        return;
    moreGames_->show();
    service_.moreappsImpression(listed_);
}

void TallyVine::showInterstitialAds(Milliseconds delay) {
    if (!interstitial_ || !interstitial_->show(delay))
        return;
    DISPACHER.dispatchEvent(INTERSTITIAL_DISPLAYED);
    service_.interstitialImpression(interstitial_->firstGame(),
                                    std::bind_front(&TallyVine::onImpressionAnswer, this));
}

// Each request shows the campaign that was fetched before it, and fetches the next.
void TallyVine::show(Clip& host, const BannerRequest& request) {
    if (banner_.built())
        hide();
    banner_.aimAt(host, request);
    after(bannerDelay, [this] {
        banner_.buildPrepared();
        getCampaign();
    });
}

void TallyVine::hide() {
    if (moreGames_)
        moreGames_->hide();
    banner_.remove();
}

void TallyVine::getMoreApps() {
    if (inited())
        service_.getMoreApps(std::bind_front(&TallyVine::onListAnswer, this));
}

void TallyVine::getCampaign() {
    if (!inited())
        return;
    service_.getCampaign([this](const QByteArray& text) {
        if (const auto answer = json::parse(text); answer && answer->value("games").isArray())
            banner_.prepare(*answer);
        else
            refuse("TallyVine.getCampaign: " + QString::fromUtf8(text));
    });
}

// An answer that lacks something is taken as far as it goes.
void TallyVine::onAuthAnswer(const QByteArray& text) {
    if (std::exchange(authGate_, Gate::answered) == Gate::answered)
        return;
    const std::optional<QJsonObject> parsed = json::parse(text);
    if (!parsed)
        return;
    const QJsonObject& answer = *parsed;
    service_.master_id = json::integer(answer["master_id"]);
    if (!json::flag(answer["success"])) {
        refuse("Cant't load the TallyVine API. Put a correct game key.");
        return;
    }

    banner_.makeBackgrounds(answer);
    if (!answer["banners"].isObject())
        return;
    banner_.prepare(answer["banners"].toObject());
    listGate_ = Gate::answered;
    if (!answer["moreapps"].isObject())
        return;
    const QList<Promoted> listed =
        moreGames_->newGamesListFromServer(answer["moreapps"].toObject());
    interstitial_->newGamesListFromServer(answer["interstitials"]);
    moreGamesEnable = !listed.isEmpty();
    if (moreGamesEnable)
        listed_ = listed;
    else
        moreGames_->hide();
    if (const int version = json::integer(answer["banner_version"]))
        banner_.style.version = version;
    if (const int align = json::integer(answer["banner_align"]))
        banner_.style.align = align;
}

void TallyVine::onListAnswer(const QByteArray& text) {
    listGate_ = Gate::answered;
    if (const auto answer = json::parse(text); answer && answer->value("games").isArray())
        listed_ = moreGames_->newGamesListFromServer(*answer);
    else
        refuse("TallyVine.getMoreApps: " + QString::fromUtf8(text));
}

void TallyVine::onImpressionAnswer(const QByteArray& text) {
    if (const auto answer = json::parse(text); answer && answer->value("result") == "ok")
        interstitial_->newGamesListFromServer(answer->value("interstitials"), false);
}

// A bad answer is the service's fault and not the game's, so it is traced and is no error.
void TallyVine::refuse(const QString& reason) {
    log(reason.left(longestComplaint));
    trace(testEventText);
}

void TallyVine::moreAppSendClick(const GameInfo& game) {
    DISPACHER.dispatchEvent(MOREAPPS_CLICKED);
    platform.device.openAddress(game.market_url);
    service_.moreappsClick(game.promoted());
}

void TallyVine::interstitialClick(const QJsonObject& game) {
    DISPACHER.dispatchEvent(INTERSTITIAL_CLICKED);
    platform.device.openAddress(json::text(game["market_url"]));
    service_.interstitialClick(game);
}

} // namespace zoo
