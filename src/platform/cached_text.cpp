/*
 * Puts a text's byte count in front of its UTF-8 and, on reading, gives the text back only if all
 * those bytes are there.
 */
#include "platform/cached_text.h"

#include "platform/files.h"

#include <QtEndian>

#include <limits>

namespace zoo {
namespace {

constexpr qsizetype countSize = sizeof(quint16);

} // namespace

QString readCachedText(const QString& path) {
    const QByteArray record = readFile(path).value_or(QByteArray());
    if (record.size() < countSize)
        return {};
    const qsizetype count = qFromBigEndian<quint16>(record.constData());
    // A count of 10 needs a record of at least 12 bytes; anything beyond that is ignored.
    if (record.size() < countSize + count)
        return {};
    return QString::fromUtf8(record.constData() + countSize, count);
}

bool writeCachedText(const QString& path, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    // A longer text would wrap the 16-bit count: 65,536 bytes would be recorded as 0.
    if (bytes.size() > std::numeric_limits<quint16>::max())
        return false;
    QByteArray count(countSize, 0);
    qToBigEndian(static_cast<quint16>(bytes.size()), count.data());
    return writeCacheFile(path, count + bytes);
}

} // namespace zoo
