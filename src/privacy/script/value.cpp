/*
 * Converts a script value between its kinds. Truth and integer are derived from the number, except
 * that a text's truth depends on its length; number and text look at the kind that is stored, and
 * leave the parsing and formatting of doubles to two helpers.
 */
#include "privacy/script/value.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace zoo {
namespace {

double readNumber(const QString& untrimmed) {
    // The possessive quantifiers give nothing back once matched, so a long run of digits is not
    // tried again in shorter pieces.
    static const QRegularExpression decimal(R"(\A[+-]?(\d++\.?\d*+|\.\d++)([eE][+-]?\d++)?\z)");
    static const QRegularExpression hexadecimal(R"(\A0[xX][0-9a-fA-F]++\z)");
    const QString text = untrimmed.trimmed();
    if (text.isEmpty())
        return 0;
    if (decimal.match(text).hasMatch())
        return text.toDouble();
    if (!hexadecimal.match(text).hasMatch())
        return NAN;
    double number = 0;
    // Summing in a double lets long numbers lose precision instead of overflowing. "0x1F" goes
    // from 1 to 1 * 16 + 15 = 31.
    for (qsizetype i = 2; i < text.size(); ++i)
        number = number * 16 + QStringView(text).mid(i, 1).toInt(nullptr, 16);
    return number;
}

QString writeNumber(double number) {
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number < 0 ? "-Infinity" : "Infinity";
    // This catches negative zero as well, which would otherwise keep its sign.
    if (number == 0)
        return "0";
    const bool plain = std::abs(number) >= 1e-6 && std::abs(number) < 1e21;
    return QString::number(number, plain ? 'f' : 'e', QLocale::FloatingPointShortest);
}

} // namespace

bool ScriptValue::toBool() const {
    if (const auto* text = std::get_if<QString>(&content_))
        return !text->isEmpty();
    // NaN fails the comparison and so counts as false; a test for "not 0" would make it true.
    return std::abs(toNumber()) > 0;
}

int ScriptValue::toInt() const {
    constexpr double wrap = 4294967296.0;
    const double number = toNumber();
    if (!std::isfinite(number))
        return 0;
    // The remainder fits 64 bits, and the last cast keeps the low 32: 3000000000 becomes
    // -1294967296.
    return static_cast<int>(static_cast<qint64>(std::fmod(number, wrap)));
}

double ScriptValue::toNumber() const {
    if (const auto* text = std::get_if<QString>(&content_))
        return readNumber(*text);
    if (const auto* truth = std::get_if<bool>(&content_))
        return *truth ? 1 : 0;
    return isNull() ? 0 : std::get<double>(content_);
}

QString ScriptValue::toText() const {
    if (const auto* number = std::get_if<double>(&content_))
        return writeNumber(*number);
    if (const auto* truth = std::get_if<bool>(&content_))
        return *truth ? "true" : "false";
    return isNull() ? "null" : std::get<QString>(content_);
}

std::optional<QString> ScriptValue::toOptionalText() const {
    return isNull() ? std::nullopt : std::optional(toText());
}

} // namespace zoo
