// The client's side of the wire: one function for each route of the promotion service.
//
// Permissions are read as each request is built. What may not be sent goes as "null", and every
// value is percent-encoded, so that a field of one answer cannot add parameters to a later request.
#pragma once

#include "crosspromo/storage_installed_games.h"

#include <QJsonObject>

namespace zoo {

// A game as one campaign promotes it.
struct Promoted {
    bool operator==(const Promoted&) const = default;
    // "12_345"
    QString key() const { return QString::number(campaign) + '_' + QString::number(game); }

    int campaign = 0;
    int game = 0;
};

class PromoService {
public:
    // Runs for an answer that arrived, whatever it holds.
    using OnAnswer = std::function<void(const QByteArray&)>;

    PromoService(PromoHub& hub, const std::optional<StorageInstalledGames>& installed)
        : hub_(hub), installed_(installed) {}

    void getAuth(OnAnswer onAnswer);
    void getMoreApps(OnAnswer onAnswer) { getList("campaign/viewMoreapps", std::move(onAnswer)); }
    void getCampaign(OnAnswer onAnswer) { getList("campaign/view", std::move(onAnswer)); }

    void moreappsClick(Promoted game);
    void moreappsImpression(const QList<Promoted>& games);
    // Both take the entry as it came.
    void interstitialClick(const QJsonObject& game);
    void interstitialImpression(const QJsonObject& game, OnAnswer onAnswer);
    // A row of tiles reports all its games at once, the carousel each as it comes round.
    void rowImpression(const QList<Promoted>& games);
    void carouselImpression(Promoted game);
    void bannerClick(const QString& gameId, int campaignId, int masterId);

    QString key;
    QString age = "-1"; // the content rating
    int master_id = 0;  // from the last authentication, and echoed in every report

private:
    bool registerDevice();
    void getList(const QString& route, OnAnswer onAnswer);
    void get(const QString& route, const FormFields& parameters, OnAnswer onAnswer = {});
    void send(const HttpRequest& request, OnAnswer onAnswer);
    FormFields interstitialFields(const QJsonObject& game) const;
    QString installedGames() const;
    QString deviceId() const;

    PromoHub& hub_;
    const std::optional<StorageInstalledGames>& installed_;
    std::list<Handle> requests_;
};

} // namespace zoo
