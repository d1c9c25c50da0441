#include "crosspromo/utils/json_values.h"

#include <QJsonDocument>

#include <cmath>
#include <limits>

namespace zoo::json {

std::optional<QJsonObject> parse(const QByteArray& text) {
    const QJsonDocument document = QJsonDocument::fromJson(text);
    return document.isObject() ? std::optional(document.object()) : std::nullopt;
}

QString write(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

double number(const QJsonValue& value, double absent) {
    if (value.isBool())
        return value.toBool() ? 1 : 0;
    if (!value.isString())
        return value.toDouble(absent);
    const QString digits = value.toString();
    bool valid = false;
    const double result = digits.startsWith("0x", Qt::CaseInsensitive) ? digits.toUInt(&valid, 16)
                                                                       : digits.toDouble(&valid);
    return valid && std::isfinite(result) ? result : absent;
}

int integer(const QJsonValue& value) {
    const double result = number(value);
    return std::abs(result) <= std::numeric_limits<int>::max() ? static_cast<int>(result) : 0;
}

bool flag(const QJsonValue& value, bool absent) {
    if (value == "true" || value == "false")
        return value == "true";
    return number(value, absent ? 1 : 0) != 0;
}

QString text(const QJsonValue& value, const QString& absent) {
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', std::numeric_limits<double>::digits10);
    if (value.isBool())
        return value.toBool() ? "true" : "false";
    return value.toString(absent);
}

QList<QJsonObject> gamesOf(const QJsonObject& answer, int most) {
    const QJsonArray games = answer["games"].toArray();
    const auto count = std::min<qsizetype>({integer(answer["total"]), games.size(), most});
    QList<QJsonObject> entries;
    for (qsizetype i = 0; i < count; ++i)
        if (games[i].isObject())
            entries << games[i].toObject();
    return entries;
}

} // namespace zoo::json
