#pragma once

#include "stagehand/headless_game.h"

#include <QFile>
#include <QJsonDocument>

namespace zoo {

// What a store would hold at the next start if the game were killed now.
inline QJsonObject onDisk(HeadlessGame& game, const QString& store) {
    QFile file(game.device().dataFolder() + "/stores/" + store + ".json");
    return file.open(QFile::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                      : QJsonObject();
}

} // namespace zoo
