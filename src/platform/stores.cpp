/*
 * Keeps each store as a JSON object in memory beside a copy of what the disk holds, so a flush
 * with no difference writes nothing.
 */
#include "platform/stores.h"

#include "platform/files.h"
#include "platform/log.h"
#include "platform/percent_encode.h"

#include <QFile>
#include <QJsonDocument>

namespace zoo {

Store::Store(QString path) : path_(std::move(path)) {
    if (!QFile::exists(path_))
        return;
    const auto document = QJsonDocument::fromJson(readFile(path_).value_or(QByteArray()));
    // A failed read gives empty bytes, which parse to no object, so it is set aside just as
    // malformed text is.
    if (document.isObject())
        values_ = onDisk_ = document.object();
    else
        setAside();
}

void Store::setAside() const {
    QString aside = path_ + ".unreadable";
    for (int number = 2; QFile::exists(aside); ++number)
        aside = path_ + ".unreadable" + QString::number(number);
    const bool moved = QFile::rename(path_, aside);
    logError("Cannot read " + path_ + (moved ? "; it is kept as " + aside : QString()));
}

bool Store::flush() {
    if (values_ == onDisk_)
        return true;
    if (!writeFile(path_, QJsonDocument(values_).toJson())) {
        logError("Cannot save " + path_);
        return false;
    }
    onDisk_ = values_;
    return true;
}

Store& Stores::open(const QString& name) {
    // try_emplace builds a Store, and so reads its file, only for a new name. Map nodes do not
    // move, so earlier references stay good.
    return open_.try_emplace(name, folder_ + '/' + percentEncode(name) + ".json").first->second;
}

void Stores::flushAll() {
    for (auto& [name, store] : open_)
        store.flush();
}

} // namespace zoo
