// Pictures as pixels. Each is rasterised once for the scale and angle at which it rests, by as many
// threads as there are cores, and kept until it is the one unused for longest in a full cache.
#pragma once

#include "engine/symbol.h"

#include <QCache>
#include <QImage>
#include <QThreadPool>

#include <span>

namespace zoo {

struct Raster {
    QImage image;
    QPoint origin; // of the image, from the picture's pivot
};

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

    // Makes room for a few screens of that size.
    void fitScreen(QSize size);
    qsizetype bytesUsed() const { return cache_.totalCost(); }
    qsizetype bytesAllowed() const { return cache_.maxCost(); }

    // Lets go of every picture that is not on the screen, ahead of something large.
    void dropUnused();

    // The raster for each key, making those that are missing side by side.
    std::vector<Raster> fetch(std::span<const RasterKey> keys);

private:
    void rasterise(QHash<RasterKey, Raster>& wanted);

    QCache<RasterKey, Raster> cache_;
    QThreadPool workers_;
};

} // namespace zoo
