/*
 * Converts list entries to and from JSON, with one reader for both answers and cached records, and
 * ranks icon dates.
 */
#include "crosspromo/more_games/game_info.h"

#include "crosspromo/utils/json_values.h"

namespace zoo {
namespace {

// A position past the end, or a character that is no digit, counts as 0.
int digitAt(const QString& date, qsizetype position) {
    const char16_t character = position < date.size() ? date[position].unicode() : u'0';
    return character >= u'0' && character <= u'9' ? character - u'0' : 0;
}

} // namespace

QJsonObject GameInfo::toJson() const {
    return {{"icon_bmp", QJsonValue::Null},
            {"icon_loaded", icon_loaded},
            {"icon_load_try", icon_load_try},
            {"icon_load_timer", icon_load_timer},
            {"campaign_id", campaign_id},
            {"id_game", id_game},
            {"title", title},
            {"icon_url", icon_url},
            {"icon_last_update", icon_last_update},
            {"market_url", market_url},
            {"featured", featured},
            {"priority", priority}};
}

// The picture and the retry counters are not read back, so a cached entry starts its tries from
// zero.
GameInfo obj2GameInfo(const QJsonObject& object) {
    return {.campaign_id = json::integer(object["campaign_id"]),
            .id_game = json::integer(object["id_game"]),
            .title = json::text(object["title"]),
            .icon_url = json::text(object["icon_url"]),
            .icon_last_update = json::text(object["icon_last_update"]),
            .market_url = json::text(object["market_url"]),
            .featured = json::integer(object["featured"]),
            .priority = json::integer(object["priority"]),
            .icon_loaded = object["icon_loaded"].toBool()};
}

// The first differing digit decides: "1203" is newer than "1199", because 2 beats 1 at the second
// place. An empty new date is never newer, and "12" is not newer than "129", since the third digit
// is not reached.
bool isNewVersion(const QString& newDate, const QString& storedDate) {
    for (qsizetype i = 0; i < newDate.size(); ++i)
        if (const int difference = digitAt(newDate, i) - digitAt(storedDate, i))
            return difference > 0;
    return false;
}

} // namespace zoo
