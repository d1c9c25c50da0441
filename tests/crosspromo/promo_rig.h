// The promotion client alone on a stage, with a service whose answers the test writes.
#pragma once

#include "crosspromo/tally_vine.h"
#include "platform/picture_codec.h"
#include "stagehand/headless_game.h"
#include "support/logged.h"
#include "support/printers.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gmock/gmock.h>

namespace zoo {

inline const QString promoBase = "https://promo.test/";

inline QByteArray plainPng(const QColor& color) {
    QImage image(100, 100, QImage::Format_ARGB32);
    image.fill(color);
    return encodePng(image);
}

// The object comes by value, so the caller's own stays as it was. Keys in the changes replace
// those of the same name or are added; a nested object is replaced whole, not merged.
inline QJsonObject with(QJsonObject object, const QJsonObject& changes) {
    for (auto change = changes.begin(); change != changes.end(); ++change)
        object[change.key()] = change.value();
    return object;
}

// Game n of campaign 7, as the list and the banner have it.
inline QJsonObject promoGame(int n) {
    const QString number = QString::number(n);
    return {{"campaign_id", "7"},
            {"id_game", n},
            {"game_id", n},
            {"title", "Game " + number},
            {"name", "Game " + number},
            {"icon", "green.png"},
            {"icon_url", promoBase + "green.png"},
            {"icon_last_update", "119"},
            {"market_url", "https://store.test/" + number}};
}

inline QJsonObject listOf(const QJsonArray& games) {
    return {{"total", games.size()}, {"games", games}};
}

inline QJsonObject promoGames(int count) {
    QJsonArray games;
    for (int n = 1; n <= count; ++n)
        games << promoGame(n);
    return listOf(games);
}

// The frame is the middle of the stage, 640 × 384, with the close button on its top right corner.
inline QJsonObject interstitialOf(const QJsonObject& templateChanges = {}, int game = 1,
                                  const QString& creative = "red.png") {
    // Half of the 1280 by 768 stage in each direction makes the frame.
    const QJsonObject layout{{"fill_width", 50},    {"fill_height", 50}, {"x_align", "center"},
                             {"y_align", "center"}, {"bg_alpha", 100},   {"btn_close_x", 100}};
    const QJsonArray creatives{QJsonObject{{"ratio", 125}, {"creative_url", promoBase + creative}}};
    return {{"games", QJsonArray{with(promoGame(game), {{"interstitial_creative_id", 9},
                                                        {"creative_set", creatives}})}},
            {"frame_template", with(layout, templateChanges)}};
}

inline QJsonObject authentication(const QJsonObject& changes = {}) {
    return with({{"success", true},
                 {"master_id", 42},
                 {"banners", promoGames(3)},
                 {"moreapps", promoGames(3)},
                 {"interstitials", interstitialOf()}},
                changes);
}

// Stands up the client with its platform, consent and stage, and records what it does.
// Construction ends with the client initialised but not started, so a test still has to call start
// or initByEvent. Members are built in the order declared: one that is handed to another must
// stand above it, and errors comes first so that it is there while the others are built.
class PromoRig : public Owner {
public:
    // An adult in the EU who has allowed these purposes.
    explicit PromoRig(const SimulatedOptions& options = {}, const QString& purposes = "1111111111")
        : device(options) {
        facts.variables().setVal("str_country", QString("EU"));
        facts.variables().setVal("str_content_rating", QString("PG"));
        consent.init();
        consent.setPublisherLegitimateInterest(purposes);
        consent.setTrackingId("tracked");

        platform.http.route(promoBase, [this](const HttpRequest& request) {
            // The key is what follows the last '=' before the first '&', less the base. An address
            // ending in =getAuth/index&key=ownkey gives getAuth/index; one without '=' is taken
            // whole, so promoBase + "red.png" gives red.png. The lookup is made per request, so a
            // test can change an answer between two of them.
            const auto found =
                answers.find(request.address.section('&', 0, 0).section('=', -1).remove(promoBase));
            return found == answers.end() ? HttpResponse::failure("404")
                                          : HttpResponse{found->second};
        });
        listen(stage, Event::ENTER_FRAME, &PromoRig::deliver);
        for (const auto type :
             {TallyVine::MOREAPPS_CLICKED, TallyVine::MOREAPPS_DISMISSED, TallyVine::BANNER_CLICKED,
              TallyVine::INTERSTITIAL_CLICKED, TallyVine::INTERSTITIAL_DISPLAYED,
              TallyVine::INTERSTITIAL_DISMISSED})
            listen(client.DISPACHER, type, &PromoRig::note);
        client.init("ownkey");
        client.appGroup.init();
    }
    ~PromoRig() override {
        // Clearing the stage first lets errors logged while the clips go away count too. A test
        // that uses the rig therefore also fails on a logged error.
        stage.clear();
        EXPECT_THAT(errors.lines, testing::IsEmpty());
    }

    void answer(const QString& route, const QJsonObject& object) {
        answers[route] = QJsonDocument(object).toJson();
    }
    // Starts the client, and lets the answer and the pictures arrive.
    void start(const QJsonObject& auth = authentication()) {
        answer("getAuth/index", auth);
        client.initByEvent();
        // Seven seconds outlast the six that must pass between two authentications, so a
        // reauthenticate right after this is not held back.
        stage.advance(7s);
    }
    void reauthenticate(const QJsonObject& auth) {
        answer("getAuth/index", auth);
        client.hndNewWork();
        stage.advance(7s);
    }
    void frames(int count) {
        // The end is fixed before the loop, and deliver moves frame_ on from inside advance. This
        // counts frames and not steps, whatever else the next stage event may be.
        for (const int end = frame_ + count; frame_ < end;)
            stage.advance(stage.untilNextEvent());
    }
    void tap(QPointF point) {
        stage.pointer().press(point);
        stage.pointer().release(point);
    }
    void tap(std::string_view path) { tap(stage.clip(path).stageBounds().center()); }
    QColor pixel(int x, int y) { return stage.snapshot().pixelColor(x, y); }

    // Takes the requests for a route from those made so far, and gives their parameters.
    QStringList sent(const QString& route) {
        QStringList queries;
        std::erase_if(device.requests(), [&](const HttpRequest& request) {
            // The part before the first '&' is compared by its ending, so green.png also matches
            // images/uploads/green.png. Matches leave the list, and a second call returns what
            // came since.
            if (!request.address.section('&', 0, 0).endsWith(route))
                return false;
            // A request without a form gives what follows the first '&', which leaves out the
            // route; a form is marked with POST.
            queries << (request.form ? "POST " + encodeForm(*request.form)
                                     : request.address.section('&', 1));
            return true;
        });
        return queries;
    }

    LoggedErrors errors;
    SimulatedPlatform device;
    Platform& platform = device.platform();
    std::map<QString, QByteArray> answers{{"red.png", plainPng(Qt::red)},
                                          {"blue.png", plainPng(Qt::blue)},
                                          {"green.png", plainPng(Qt::green)},
                                          {"images/uploads/green.png", plainPng(Qt::green)}};
    QStringList events;
    Stage stage{gameLibrary()};
    ConsentFacts facts{platform.stores};
    AdvertConsent consent{platform, facts};
    TallyVine client{stage, platform, facts, consent, promoBase};

private:
    void deliver() {
        // Waiting answers are handed over here, once a frame, and not at the moment of the
        // request.
        ++frame_;
        platform.completions.deliver();
    }
    void note(Event& event) { events << QString::fromUtf8(event.type.data(), event.type.size()); }

    int frame_ = 0;
};

} // namespace zoo
