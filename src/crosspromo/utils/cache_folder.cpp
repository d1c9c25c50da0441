#include "crosspromo/utils/cache_folder.h"

#include "platform/cached_text.h"

#include <QFileInfo>

namespace zoo {
namespace {

// Other programs can write here, and no picture that the client takes is larger.
constexpr qint64 largestFile = 16 << 20;

} // namespace

bool supportExternalWrite(const Files& files, const QString& folder) {
    return writeCacheFile(files.documents + '/' + folder + "/support.tss", {});
}

CacheFolder::CacheFolder(const PromoHub& hub, const QString& name)
    : consent_(hub.consent), folder_(PromoHub::STORAGE_DIRECTORY + ('/' + name)) {
    const Files& files = hub.platform.files;
    const bool externalWrite = consent_.storageSupported() && supportExternalWrite(files, folder_);
    base_ = externalWrite ? files.documents : files.applicationStorage;
}

CacheFolder CacheFolder::beside(const QString& folder) const {
    CacheFolder other = *this;
    other.folder_ = folder;
    return other;
}

bool CacheFolder::readable(const QString& file) const {
    const QFileInfo info(pathOf(file));
    return consent_.storageSupported() && info.isFile() && info.size() <= largestFile;
}

QString CacheFolder::readText(const QString& file) const {
    return readable(file) ? readCachedText(pathOf(file)) : QString();
}

void CacheFolder::writeText(const QString& file, const QString& text) const {
    if (consent_.storageSupported())
        writeCachedText(pathOf(file), text);
}

QByteArray CacheFolder::readBytes(const QString& file) const {
    return readable(file) ? readFile(pathOf(file)).value_or(QByteArray()) : QByteArray();
}

void CacheFolder::writeBytes(const QString& file, const QByteArray& bytes) const {
    if (consent_.storageSupported())
        writeCacheFile(pathOf(file), bytes);
}

} // namespace zoo
