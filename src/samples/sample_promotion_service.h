// Stands in for the promotion service, with the made-up games of assets/samples/promotion.json.
// Their pictures are symbols of scenes/sample_games.xml, drawn when they are first asked for. It
// takes note of nothing: a report is answered and forgotten.
#pragma once

#include "engine/stage.h"
#include "platform/platform.h"

#include <QJsonArray>

namespace zoo {

class SamplePromotionService {
public:
    // The stage is only for drawing on. Pictures are given addresses under `baseAddress`.
    SamplePromotionService(Stage& stage, const Files& files, QString baseAddress);

    HttpResponse answer(const QString& address);

private:
    std::optional<QJsonObject> answerRoute(const QString& route);
    QJsonObject moreApps() const;
    QJsonObject nextCampaign();
    HttpResponse picture(const QString& name);

    Stage& stage_;
    QString baseAddress_;
    QJsonObject catalogue_;
    QJsonArray games_;
    qsizetype nextInBanner_ = 0;
    std::map<QString, QByteArray> drawn_;
};

// Answers every request under `baseAddress` in-process.
void serveSamplePromotion(Stage& stage, Platform& platform, const QString& baseAddress);

} // namespace zoo
