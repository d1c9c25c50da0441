/*
 * Rasterises artwork into images and keeps them in a cache measured in bytes. A request becomes a
 * key, the key finds or makes a job, and the job's bands are queued for the worker threads.
 * fetch() needs its pictures at once, so the calling thread draws whatever bands are not yet begun
 * and waits for the others; prepare() just queues them. The cache and the finished flag belong to
 * the calling thread, while workers touch nothing but the bands.
 */
#include "engine/picture_cache.h"

#include "engine/svg.h"
#include "platform/log.h"

#include <QSet>

#include <algorithm>
#include <mutex>

namespace zoo {
namespace {

constexpr double fixedOne = 1 << 16;
constexpr double longestSide = 4096;  // pixels; a larger picture is scaled up from this
constexpr int pixelsPerBand = 260000; // a large picture is shared among threads in bands
constexpr int mostWorkers = 4;        // each keeps scratch memory of its own
constexpr int screensKept = 3;
constexpr double shareForPreparing = 0.45;

qsizetype bytesOf(QSize size) {
    // Widened before multiplying, so that a large size does not overflow an int. A screen of 1280
    // by 768 takes 3932160 bytes.
    return qsizetype(size.width()) * size.height() * qsizetype(sizeof(QRgb));
}

bool isOpaque(const QImage& image) {
    // Reads the image as one run of pixels, which holds for 32-bit formats because their rows have
    // no padding.
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
    return std::all_of(pixels, pixels + image.sizeInBytes() / sizeof(QRgb),
                       [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

} // namespace

RasterKey::RasterKey(const Artwork& artwork, const QTransform& transform) : art(&artwork) {
    const QSizeF size = transform.mapRect(artwork.box).size();
    // A picture 8192 pixels wide gets a factor of one half, so its key describes a raster of 4096.
    // One that is 150 wide keeps its scale: 1.5 is stored as 98304.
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
    // A box from 0 to 100.01 would otherwise be rounded out to 101 pixels; less the slack it ends
    // at 99.99 and covers 100.
    return transform().mapRect(art->box).adjusted(slack, slack, -slack, -slack).toAlignedRect();
}

std::size_t qHash(const RasterKey& key, std::size_t seed) {
    return qHashMulti(seed, key.art, key.matrix[0], key.matrix[1], key.matrix[2], key.matrix[3]);
}

// One picture, in bands of rows. Each band is drawn by whichever thread comes to it first.
class PictureCache::Job {
public:
    explicit Job(const RasterKey& key) : key_(key), extent_(key.extent()) {
        // With no area, or squashed flat, it has no bands and finish() returns a null image.
        if (extent_.isEmpty() || !key.transform().isInvertible())
            return;
        image_ = QImage(extent_.size(), QImage::Format_ARGB32_Premultiplied);
        // Taken once, while nothing else shares the image. Asking for bits() later, from a worker,
        // could detach it and move the pixels.
        pixels_ = image_.bits();
        const int count = extent_.width() * extent_.height() / pixelsPerBand;
        // 1280 by 768 is 983040 pixels, which makes 3 bands of 256 rows. The limit by height
        // leaves no band without a row.
        bands_ = std::vector<Band>(std::clamp(count, 1, std::min(mostWorkers, extent_.height())));
    }

    int bandCount() const { return static_cast<int>(bands_.size()); }

    void draw(int band) {
        // Whoever comes second waits here until the band is complete, so after draw() returns its
        // pixels and its problem can be read from any thread.
        std::call_once(bands_[band].drawn, [&] {
            const int top = extent_.height() * band / bandCount();
            const int bottom = extent_.height() * (band + 1) / bandCount();
            // A view into the shared pixels, not a copy. Bands do not overlap, so threads can fill
            // them at the same time.
            QImage rows(pixels_ + bytesOf({extent_.width(), top}), extent_.width(), bottom - top,
                        QImage::Format_ARGB32_Premultiplied);
            rows.fill(Qt::transparent);
            const auto shift = QTransform::fromTranslate(-extent_.x(), -extent_.y() - top);
            bands_[band].problem = drawSvg(*key_.art, key_.transform() * shift, rows);
        });
    }

    bool finished() const { return finished_; }
    // A painter shares the pixels of what it shows.
    bool inUse() const { return finished_ && !image_.isDetached(); }

    // On the game's thread, which lends a hand from the end that the workers come to last.
    QImage finish() {
        // The flag is not guarded, so finish() must stay on one thread. Later calls return the
        // same image without checking it again.
        if (!std::exchange(finished_, true) && !bands_.empty()) {
            for (int band = bandCount() - 1; band >= 0; --band)
                draw(band);
            // One band speaks for all, so that a bad picture is not logged several times.
            if (const QString& problem = bands_.front().problem; !problem.isEmpty())
                logError(problem);
            // An opaque picture is copied rather than blended, and hides what lies under it.
            if (isOpaque(image_))
                image_.reinterpretAsFormat(QImage::Format_RGB32);
        }
        return image_;
    }

private:
    struct Band {
        std::once_flag drawn;
        QString problem;
    };

    RasterKey key_;
    QRect extent_;
    QImage image_;
    uchar* pixels_ = nullptr;
    std::vector<Band> bands_;
    bool finished_ = false;
};

PictureCache::PictureCache() {
    workers_.setMaxThreadCount(std::min(workers_.maxThreadCount(), mostWorkers));
    fitScreen({1280, 768});
}

// Drops what has not started. The pool is declared after the cache and so is destroyed first,
// waiting for the bands still being drawn.
PictureCache::~PictureCache() { workers_.clear(); }

void PictureCache::dropUnused() {
    // keys() is a copy, so entries can be removed during the loop. Jobs not yet finished go too;
    // their queued work then finds nothing to draw.
    for (const RasterKey& key : cache_.keys())
        if (!(*cache_.object(key))->inUse())
            cache_.remove(key);
}

void PictureCache::fitScreen(QSize size) {
    // The limit grows and never shrinks, even when the window does.
    cache_.setMaxCost(std::max(cache_.maxCost(), screensKept * bytesOf(size)));
}

std::vector<QImage> PictureCache::fetch(std::span<const RasterKey> keys) {
    std::vector<std::shared_ptr<Job>> jobs;
    jobs.reserve(keys.size());
    // Everything is queued before anything is waited for. The shared pointers keep the jobs alive
    // if a later key pushes an earlier one out of the cache.
    for (const RasterKey& key : keys)
        jobs.push_back(jobFor(key, Urgency::now));
    std::vector<QImage> rasters(keys.size());
    for (std::size_t i = keys.size(); i-- > 0;)
        rasters[i] = jobs[i]->finish();
    return rasters;
}

void PictureCache::prepare(std::vector<RasterKey> keys) {
    const auto cost = [](const RasterKey& key) { return bytesOf(key.extent().size()); };
    // Cheapest first, so the first one that does not fit ends the loop: those after it are no
    // smaller.
    std::ranges::sort(keys, {}, cost);
    auto room = static_cast<qsizetype>(double(cache_.maxCost()) * shareForPreparing);
    QSet<RasterKey> seen;
    for (const RasterKey& key : keys) {
        if (seen.contains(key))
            continue;
        seen.insert(key);
        // Pictures already in the cache use up room as well.
        room -= cost(key);
        if (room < 0)
            break;
        jobFor(key, Urgency::later);
    }
}

std::shared_ptr<PictureCache::Job> PictureCache::jobFor(const RasterKey& key, Urgency urgency) {
    const std::shared_ptr<Job>* kept = cache_.object(key);
    // Work for later is already queued. An unfinished picture wanted now goes on, to have its
    // bands queued again at a higher priority; the call_once in draw() makes the second copy
    // harmless.
    if (kept && (urgency == Urgency::later || (*kept)->finished()))
        return *kept;

    std::shared_ptr<Job> job = kept ? *kept : nullptr;
    if (!job) {
        // Room is made first, so that the old and the new are never in memory together.
        auto entry = std::make_unique<std::shared_ptr<Job>>();
        std::shared_ptr<Job>* slot = entry.get();
        // A picture larger than the whole cache is refused and its entry deleted at once, so
        // `slot` may be used only if it fits. The caller still gets the job, uncached.
        const bool fits = cache_.insert(key, entry.release(), bytesOf(key.extent().size()));
        job = std::make_shared<Job>(key);
        if (fits)
            *slot = job;
    }
    for (int band = 0; band < job->bandCount(); ++band)
        workers_.start(
            [wanted = std::weak_ptr(job), band] {
                if (const std::shared_ptr<Job> picture = wanted.lock())
                    picture->draw(band);
            },
            static_cast<int>(urgency));
    return job;
}

} // namespace zoo
