// The client of the maker's promotion service, as the game sees it. It offers three things: the
// more-games screen, the house interstitial and the campaign banner.
//
// It starts once consent is settled, and one authentication answer then fills all three. Until that
// arrives, or if it never does, the first two work from their caches. No failure reaches the
// player: what is not there is not shown.
#pragma once

#include "crosspromo/construct/campaign_banner.h"
#include "crosspromo/extension/tallyvine.h"
#include "crosspromo/interstitial/interstitial_ads.h"
#include "crosspromo/more_games/more_games_app.h"

namespace zoo {

class TallyVine : public PromoHub {
public:
    TallyVine(Stage& stage, Platform& platform, const ConsentFacts& facts,
              const AdvertConsent& consent, QString tallyvineURL);

    // Only keeps these for the start.
    void init(QString key, int bannerVersionA = 2, int bannerAlignA = 0);
    // Starts the client with them, unless it has started.
    void initByEvent();
    void initWithData(const QString& key, int bannerVersionA = 2, int bannerAlignA = 0);
    bool inited() const { return moreGames_.has_value(); }

    // The network has changed: authenticates again.
    void hndNewWork();
    void scanInstalledGames(const QString& appIds, const QString& appKeys);
    // The permissions have changed.
    void loadStorageRights();

    void showMoreGamesApp();
    void showInterstitialAds(Milliseconds delay = 100ms);
    // Puts a banner into the host, in place of any other.
    void show(Clip& host, const BannerRequest& request);
    // Closes the more-games screen and removes the banner.
    void hide();
    void getMoreApps();

    AppGroup appGroup{platform};
    std::optional<StorageInstalledGames> storageInstalledGames;
    // There is a list to show.
    bool moreGamesEnable = false;

private:
    // A gate lets one request through and opens again when its timer runs out.
    enum class Gate { open, waiting, answered };

    StorageInstalledGames& installedGames();
    void authenticate();
    void logIdentifiers();
    void startListTimer();
    void onKeyDown(Event& event);

    void onAuthAnswer(const QByteArray& text);
    void onListAnswer(const QByteArray& text);
    void onImpressionAnswer(const QByteArray& text);
    void getCampaign();
    void refuse(const QString& reason);
    void moreAppSendClick(const GameInfo& game);
    void interstitialClick(const QJsonObject& game);

    const ConsentFacts& facts_;
    QString startKey_;
    BannerStyle startStyle_;
    PromoService service_{*this, storageInstalledGames};
    extension::Tallyvine plugin_{platform.plugins};
    CampaignBanner banner_{*this, service_};
    std::optional<InterstitialAds> interstitial_;
    std::optional<MoreGamesApp> moreGames_;
    QList<Promoted> listed_; // the last list that came from the service
    Gate authGate_ = Gate::open;
    Gate listGate_ = Gate::waiting;
    Handle networkChanges_;
};

} // namespace zoo
