// A folder for one of the client's caches. It lies among the documents, where the maker's other
// games find it, or in application storage if those cannot be written. The storage permission is
// asked at each access: without it every file reads as empty and nothing is written.
#pragma once

#include "crosspromo/promo_hub.h"

namespace zoo {

// Tries it, with an empty file in that folder of the documents.
bool supportExternalWrite(const Files& files, const QString& folder);

class CacheFolder {
public:
    // `name` is a folder under the client's STORAGE_DIRECTORY.
    CacheFolder(const PromoHub& hub, const QString& name);
    // Another folder under the same base.
    CacheFolder beside(const QString& folder) const;

    QString readText(const QString& file) const;
    void writeText(const QString& file, const QString& text) const;
    QByteArray readBytes(const QString& file) const;
    void writeBytes(const QString& file, const QByteArray& bytes) const;

private:
    bool readable(const QString& file) const;
    QString pathOf(const QString& file) const { return base_ + '/' + folder_ + '/' + file; }

    const AdvertConsent& consent_;
    QString folder_;
    QString base_;
};

} // namespace zoo
