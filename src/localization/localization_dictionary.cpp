/*
 * Parses a string table into a map from key to text, and looks texts up in it. A lookup that finds
 * nothing is logged and passed on to the reserve, which is a second dictionary filled from its own
 * file.
 */
#include "localization/localization_dictionary.h"

#include "platform/files.h"
#include "platform/log.h"

#include <QStringDecoder>

namespace zoo {
namespace {

// With its CR.
constexpr int shortestKeyLine = 5;

void complain(const QString& about) { trace("[!!!LOCALISATION ERROR!!!] " + about); }

} // namespace

QString LocalizationDictionary::getTxt(const QString& key) const {
    // A key with an empty text counts as absent, so the reserve answers for it too.
    if (QString text = texts_.value(key); !text.isEmpty())
        return text;
    complain("::getTxt text is absent: " + key);
    return reserve_ ? reserve_->getTxt(key) : QString();
}

QString LocalizationDictionary::readTable(const QString& path) {
    const auto bytes = readFile(path);
    if (!bytes)
        logError("cannot read the string table " + path);
    // The decoder drops the byte-order mark.
    return QStringDecoder(QStringDecoder::Utf8)(bytes.value_or(QByteArray()));
}

void LocalizationDictionary::parseAndFillDic(const QString& table) {
    texts_.clear();
    int number = 0;
    for (const QString& line : table.split('\n')) {
        ++number;
        // Also passes over blank lines, which hold just a CR. "AB=C" with its CR has 5 characters
        // and is long enough.
        if (line.size() < shortestKeyLine || line.startsWith('/') || line.startsWith(' '))
            continue;
        // Only the first sign parts key from text: "A=B=C" gives the key A and the text "B=C".
        const qsizetype sign = line.indexOf('=');
        if (sign < 0) {
            complain("sign '=' not exist in line:" + QString::number(number));
            continue;
        }
        QString text = line.mid(sign + 1);
        // The last character is taken for the CR, so each line has to end in CR LF.
        text.chop(1);
        texts_[line.left(sign)] = text.replace('\\', '\n');
    }
}

void LocalizationDictionary::setReserveDictionary(const QString& path) {
    reserve_ = std::make_unique<LocalizationDictionary>();
    reserve_->parseAndFillDic(readTable(path));
}

} // namespace zoo
