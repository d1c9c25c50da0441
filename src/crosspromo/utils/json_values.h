// Reading the service's JSON. It sends numbers now as numbers and now as texts, and may send
// anything at all, so each of these takes any value and gives something usable.
#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include <optional>

namespace zoo::json {

// Nothing unless the text is a JSON object.
std::optional<QJsonObject> parse(const QByteArray& text);
QString write(const QJsonObject& object);

// Always finite. Texts may be decimal or begin with "0x".
double number(const QJsonValue& value, double absent = 0);
// Cut toward zero; 0 if it does not fit.
int integer(const QJsonValue& value);
bool flag(const QJsonValue& value, bool absent = false);
QString text(const QJsonValue& value, const QString& absent = {});

// The first `total` of an answer's `games`, as far as they are there and no more than `most`.
QList<QJsonObject> gamesOf(const QJsonObject& answer, int most);

} // namespace zoo::json
