// Supplies the interstitial's pictures, by address or built-in name: from memory, from the disk, or
// from the network. A download is tried five times, and each address is fetched once for good.
#pragma once

#include "crosspromo/utils/cache_folder.h"
#include "crosspromo/utils/promo_picture.h"

namespace zoo {

class PicLoader : public Actor {
public:
    static constexpr int LOADER_DELAY = 60; // frames
    static constexpr int LOADER_MAX_TRY = 5;

    PicLoader(PromoHub& hub, CacheFolder folder);

    // Gives the target the picture at that size, now or when it arrives; until then the target
    // stays as it is. A later ask for the same target takes the place of this one.
    void replaceBmd(PromoPicture& bmp, QSizeF size, const QString& picUrl,
                    std::function<void()> placed = {});

    const PromoPicture::Source& builtIn(const QString& name) const { return picData_.at(name); }

    // The name of an address's file in the cache; empty if it makes none.
    static QString fileNameOf(QString address);

private:
    struct Ask {
        Ref<PromoPicture> target;
        QSizeF size;
        QString picUrl;
        std::function<void()> placed;
    };
    struct Request {
        int loadTimer = 0; // frames until the next try
        int loadTry = 0;
    };

    void tryLoadFromDisk(const QString& picUrl);
    void step();
    void picLoadedFromServer(const QString& picUrl, const HttpResponse& response);
    void dispatchLoadEvent(const QString& picUrl);

    Http& http_;
    CacheFolder folder_;
    std::map<QString, PromoPicture::Source> picData_;
    std::vector<Ask> waiting_;
    std::map<QString, Request> objNeed_;
    std::map<QString, Handle> downloads_; // one may outlast its request
};

} // namespace zoo
