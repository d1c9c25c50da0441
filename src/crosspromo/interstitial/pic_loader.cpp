/*
 * Keeps pictures by address and hands them to the targets that wait for them. replaceBmd() notes
 * the ask and looks in memory, then on the disk; what is in neither becomes a request, which
 * step() sends and repeats. A usable answer is kept, written to the disk and given out by
 * dispatchLoadEvent(), which also serves pictures already at hand.
 */
#include "crosspromo/interstitial/pic_loader.h"

#include "engine/stage.h"

namespace zoo {
namespace {

constexpr int largestPicture = 2048;
constexpr int longestFileName = 255; // bytes

constexpr std::pair<const char*, const char*> builtIns[] = {
    {"frame_default_150", "DsIntrsFrame150"},
    {"frame_default_177", "DsIntrsFrame177"},
    {"close_default_150", "DsIntrsBtnClose150"},
    {"close_default_177", "DsIntrsBtnClose177"},
    {"ads_default", "DsIntrsADS"},
};

} // namespace

PicLoader::PicLoader(PromoHub& hub, CacheFolder folder)
    : Actor(hub.stage()), http_(hub.platform.http), folder_(std::move(folder)) {
    // Built-in names share the map with addresses, so an ask for one does not go to the network.
    for (const auto& [name, symbol] : builtIns)
        picData_[name] = &stage().library().symbol(symbol);
    listen(stage(), Event::ENTER_FRAME, &PicLoader::step);
}

QString PicLoader::fileNameOf(QString address) {
    const auto forbidden = [](QChar character) { return character < u' ' || character == u'\\'; };
    // Checked before the swaps, which trade one byte for one and so keep the length: "img/x.png"
    // becomes "img#x$png".
    if (address.toUtf8().size() > longestFileName || std::ranges::any_of(address, forbidden))
        return {};
    return address.replace(':', '@').replace('/', '#').replace('.', '$');
}

void PicLoader::replaceBmd(PromoPicture& bmp, QSizeF size, const QString& picUrl,
                           std::function<void()> placed) {
    if (picUrl.isEmpty())
        return;
    std::erase_if(waiting_,
                  [&](const Ask& ask) { return !ask.target || ask.target.get() == &bmp; });
    waiting_.push_back({&bmp, size, picUrl, std::move(placed)});
    if (!picData_.contains(picUrl))
        tryLoadFromDisk(picUrl);
    // An address already requested keeps its timer and its count of tries.
    if (picData_.contains(picUrl))
        dispatchLoadEvent(picUrl);
    else
        objNeed_.try_emplace(picUrl);
}

void PicLoader::tryLoadFromDisk(const QString& picUrl) {
    const QString file = fileNameOf(picUrl);
    if (file.isEmpty())
        return;
    if (const auto picture = PackedPicture::from(folder_.readBytes(file), largestPicture))
        picData_[picUrl] = *picture;
}

void PicLoader::step() {
    for (auto& [picUrl, request] : objNeed_) {
        // A new request is sent on its first frame. The waits then grow by 60 frames, so the tries
        // fall on frames 1, 61, 181, 361 and 601; on frame 901 the count reaches 6 and the request
        // is dropped below.
        if (--request.loadTimer > 0 || ++request.loadTry > LOADER_MAX_TRY)
            continue;
        request.loadTimer = request.loadTry * LOADER_DELAY;
        downloads_[picUrl] =
            http_.get(picUrl, std::bind_front(&PicLoader::picLoadedFromServer, this, picUrl));
    }
    std::erase_if(objNeed_,
                  [](const auto& entry) { return entry.second.loadTry > LOADER_MAX_TRY; });
}

void PicLoader::picLoadedFromServer(const QString& picUrl, const HttpResponse& response) {
    const auto picture = PackedPicture::from(response.body, largestPicture);
    // The request stays, so step() tries again until the tries run out.
    if (!picture)
        return;
    // Stored before the dispatch, which looks it up with at().
    picData_[picUrl] = *picture;
    objNeed_.erase(picUrl);
    if (const QString file = fileNameOf(picUrl); !file.isEmpty())
        folder_.writeBytes(file, picture->asJpegIfOpaque());
    dispatchLoadEvent(picUrl);
}

void PicLoader::dispatchLoadEvent(const QString& picUrl) {
    const auto served = std::partition(waiting_.begin(), waiting_.end(),
                                       [&](const Ask& ask) { return ask.picUrl != picUrl; });
    // Taken out of waiting_ first, because a placed callback may call replaceBmd(), which changes
    // that list.
    const std::vector<Ask> asks(served, waiting_.end());
    waiting_.erase(served, waiting_.end());
    for (const Ask& ask : asks) {
        if (!ask.target)
            continue;
        ask.target->setPicture(picData_.at(picUrl), ask.size);
        if (ask.placed)
            ask.placed();
    }
}

} // namespace zoo
