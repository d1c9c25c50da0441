// Pictures as pixels. Each is rasterised once for the scale and angle at which it rests, and kept
// until it is the one unused for longest in a full cache. Worker threads share the job, and get
// small pictures ready before they are needed.
#pragma once

#include "engine/symbol.h"

#include <QCache>
#include <QImage>
#include <QThreadPool>

#include <memory>
#include <span>

namespace zoo {

struct RasterKey {
    // `transform` takes the picture's units to pixels; its translation does not matter.
    RasterKey(const Artwork& artwork, const QTransform& transform);
    bool operator==(const RasterKey&) const = default;

    QTransform transform() const;
    // The pixels that the picture covers, from its pivot.
    QRect extent() const;

    const Artwork* art;
    std::array<int, 4> matrix; // in fixed point, so that rounding errors make no new keys
};

std::size_t qHash(const RasterKey& key, std::size_t seed = 0);

class PictureCache {
public:
    PictureCache();
    ~PictureCache();

    // Makes room for a few screens of that size.
    void fitScreen(QSize size);
    qsizetype bytesUsed() const { return cache_.totalCost(); }
    qsizetype bytesAllowed() const { return cache_.maxCost(); }

    // The raster for each key; those that are missing are made side by side.
    std::vector<QImage> fetch(std::span<const RasterKey> keys);
    // Notes that a picture is still in use.
    void touch(const RasterKey& key) { cache_.object(key); }
    // Starts on the smallest of them in the background, as far as a share of the cache goes.
    void prepare(std::vector<RasterKey> keys);
    // Lets go of every picture that is not on the screen, ahead of something large.
    void dropUnused();

private:
    class Job;
    enum class Urgency { later, now };

    std::shared_ptr<Job> jobFor(const RasterKey& key, Urgency urgency);

    QCache<RasterKey, std::shared_ptr<Job>> cache_;
    QThreadPool workers_;
};

} // namespace zoo
