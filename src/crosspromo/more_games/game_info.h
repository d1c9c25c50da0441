// An entry of the more-games list, with its fields named as the service and the cache name them.
#pragma once

#include "crosspromo/promo_service.h"
#include "crosspromo/utils/packed_picture.h"

namespace zoo {

struct GameInfo {
    Promoted promoted() const { return {campaign_id, id_game}; }
    // As the cache keeps it.
    QJsonObject toJson() const;

    int campaign_id = 0;
    int id_game = 0;
    QString title;
    QString icon_url;
    QString icon_last_update; // digits
    QString market_url;
    int featured = 0; // not 0: it wears the "new" badge
    int priority = 0;

    std::optional<PackedPicture> icon_bmp;
    bool icon_loaded = false; // it is there, or is being read from the cache
    int icon_load_try = 0;
    int icon_load_timer = 0; // frames until the next try
};

// From an entry of an answer, or from a cached record.
GameInfo obj2GameInfo(const QJsonObject& object);

// Compares two icon dates digit by digit, as far as the new one goes.
bool isNewVersion(const QString& newDate, const QString& storedDate);

} // namespace zoo
