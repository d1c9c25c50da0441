#include "engine/picture_cache.h"

#include "engine/svg.h"
#include "platform/log.h"

#include <QtMath>

#include <algorithm>

namespace zoo {
namespace {

constexpr double fixedOne = 1 << 16;
constexpr double longestSide = 4096;  // pixels; a larger picture is scaled up from this
constexpr int pixelsPerBand = 260000; // a large picture is shared among threads in bands
constexpr int screensKept = 4;

// Some rows of one picture, for one thread.
struct Band {
    const Artwork* art;
    QTransform transform;
    QImage rows;
    QString problem;
};

bool isOpaque(const QImage& image) {
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
    return std::all_of(pixels, pixels + image.sizeInBytes() / sizeof(QRgb),
                       [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

} // namespace

RasterKey::RasterKey(const Artwork& artwork, const QTransform& transform) : art(&artwork) {
    const QSizeF size = transform.mapRect(artwork.box).size();
    const double scale =
        fixedOne * std::min(1.0, longestSide / std::max(size.width(), size.height()));
    matrix = {qRound(transform.m11() * scale), qRound(transform.m12() * scale),
              qRound(transform.m21() * scale), qRound(transform.m22() * scale)};
}

QTransform RasterKey::transform() const {
    return {matrix[0] / fixedOne,
            matrix[1] / fixedOne,
            matrix[2] / fixedOne,
            matrix[3] / fixedOne,
            0,
            0};
}

QRect RasterKey::extent() const {
    constexpr double slack = 0.02; // a backdrop must not gain a faint extra row
    return transform().mapRect(art->box).adjusted(slack, slack, -slack, -slack).toAlignedRect();
}

std::size_t qHash(const RasterKey& key, std::size_t seed) {
    return qHashMulti(seed, key.art, key.matrix[0], key.matrix[1], key.matrix[2], key.matrix[3]);
}

PictureCache::PictureCache() { fitScreen({1280, 768}); }

void PictureCache::fitScreen(QSize size) {
    const qsizetype screen = qsizetype(size.width()) * size.height() * qsizetype(sizeof(QRgb));
    cache_.setMaxCost(std::max(cache_.maxCost(), screensKept * screen));
}

void PictureCache::dropUnused() {
    // A painter shares the pixels of what it shows.
    for (const RasterKey& key : cache_.keys())
        if (cache_.object(key)->image.isDetached())
            cache_.remove(key);
}

std::vector<Raster> PictureCache::fetch(std::span<const RasterKey> keys) {
    std::vector<Raster> rasters(keys.size());
    QHash<RasterKey, Raster> missing;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (const Raster* kept = cache_.object(keys[i]))
            rasters[i] = *kept;
        else
            missing.insert(keys[i], {});
    }
    if (missing.isEmpty())
        return rasters;

    // Make room first, so that the old and the new are never in memory together.
    qsizetype needed = 0;
    for (auto entry = missing.cbegin(); entry != missing.cend(); ++entry) {
        const QRect extent = entry.key().extent();
        needed += qsizetype(extent.width()) * extent.height() * qsizetype(sizeof(QRgb));
    }
    const qsizetype allowed = cache_.maxCost();
    cache_.setMaxCost(std::max<qsizetype>(allowed - needed, 0));
    cache_.setMaxCost(allowed);

    rasterise(missing);
    for (auto entry = missing.cbegin(); entry != missing.cend(); ++entry)
        cache_.insert(entry.key(), new Raster(*entry), entry->image.sizeInBytes());
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (rasters[i].image.isNull())
            rasters[i] = missing.value(keys[i]);
    return rasters;
}

void PictureCache::rasterise(QHash<RasterKey, Raster>& wanted) {
    std::vector<Band> bands;
    for (auto entry = wanted.begin(); entry != wanted.end(); ++entry) {
        const QRect extent = entry.key().extent();
        if (extent.isEmpty() || !entry.key().transform().isInvertible())
            continue;
        *entry = {QImage(extent.size(), QImage::Format_ARGB32_Premultiplied), extent.topLeft()};
        const int count = std::clamp(extent.width() * extent.height() / pixelsPerBand, 1,
                                     workers_.maxThreadCount());
        const int step = (extent.height() + count - 1) / count;
        for (int top = 0; top < extent.height(); top += step)
            bands.push_back({entry.key().art,
                             entry.key().transform() *
                                 QTransform::fromTranslate(-extent.x(), -extent.y() - top),
                             QImage(entry->image.scanLine(top), extent.width(),
                                    std::min(step, extent.height() - top), entry->image.format()),
                             {}});
    }

    std::ranges::sort(bands, std::greater(),
                      [](const Band& band) { return band.rows.sizeInBytes(); });
    for (Band& band : bands)
        workers_.start([&band] {
            band.rows.fill(Qt::transparent);
            band.problem = drawSvg(*band.art, band.transform, band.rows);
        });
    workers_.waitForDone();

    for (const Band& band : bands)
        if (!band.problem.isEmpty())
            logError(band.problem);
    // An opaque picture is copied rather than blended, and hides what lies under it.
    for (Raster& raster : wanted)
        if (!raster.image.isNull() && isOpaque(raster.image))
            raster.image.reinterpretAsFormat(QImage::Format_RGB32);
}

} // namespace zoo
