#pragma once

#include <QString>
#include <QUrl>

namespace zoo {

// Makes a text safe as one value of an address or as a file name. Letters, digits and _ - . , stay.
inline QString percentEncode(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text, ",", "~"));
}

} // namespace zoo
