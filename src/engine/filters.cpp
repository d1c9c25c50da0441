/*
 * Makes a coloured effect from the alpha of an image and combines the two. coverageOf shifts,
 * blurs and strengthens the outline; applyFilter cuts a sheet of the filter's colour to that
 * coverage and composes it with the image. reachOf counts with the same radius, passes and
 * distance, so the margin has to change whenever the blur does.
 */
#include "engine/filters.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <vector>

namespace zoo {
namespace {

// Filters may come from a service, so their sizes are limited.
double limited(double value, double least, double most) {
    // NaN would pass through clamp unchanged, so what is not finite becomes 0.
    return std::isfinite(value) ? std::clamp(value, least, most) : 0;
}
// The blur is a full width, the radius half of it: a blur of 4 at scale 2 gives 4, which averages
// 9 pixels.
int radiusOf(double blur, double scale) { return qRound(limited(blur, 0, 64) * scale / 2); }
int passesOf(const Filter& filter) { return std::clamp(filter.quality, 1, 3); }
double distanceOf(const Filter& filter, double scale) {
    return limited(filter.distance, -128, 128) * scale;
}

// Averages each of `count` values, `step` apart, with its neighbours.
void boxBlur(uchar* values, qsizetype count, qsizetype step, int radius) {
    // sums[i] is the total of the first i values, so a wide radius costs no more than a narrow one
    // and the values can be overwritten in place. At the ends the window shrinks, and so does the
    // divisor.
    std::vector<int> sums(static_cast<std::size_t>(count) + 1);
    for (qsizetype i = 0; i < count; ++i)
        sums[i + 1] = sums[i] + values[i * step];
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype first = std::max<qsizetype>(i - radius, 0);
        const qsizetype end = std::min(i + radius + 1, count);
        values[i * step] = static_cast<uchar>((sums[end] - sums[first]) / (end - first));
    }
}

// How strong the effect is at each pixel.
QImage coverageOf(const Filter& filter, double scale, const QImage& image) {
    QImage coverage(image.size(), QImage::Format_Alpha8);
    coverage.fill(0);
    const double angle = qDegreesToRadians(limited(filter.angle, -3600, 3600));
    const QPointF shift = QPointF(std::cos(angle), std::sin(angle)) * distanceOf(filter, scale);
    // The painter is a temporary, so it has ended before the blur writes to the pixels.
    QPainter(&coverage).drawImage(shift.toPoint(), image);

    for (int pass = 0; pass < passesOf(filter); ++pass) {
        for (int y = 0; y < coverage.height(); ++y)
            boxBlur(coverage.scanLine(y), coverage.width(), 1, radiusOf(filter.blurX, scale));
        for (int x = 0; x < coverage.width(); ++x)
            boxBlur(coverage.bits() + x, coverage.height(), coverage.bytesPerLine(),
                    radiusOf(filter.blurY, scale));
    }
    const double strength = limited(filter.strength, 0, 255);
    const double alpha = limited(filter.alpha, 0, 1);
    std::for_each_n(coverage.bits(), coverage.sizeInBytes(), [&](uchar& value) {
        // The cap comes before alpha: 100 at strength 3 and alpha 0.5 gives 255 * 0.5, stored as
        // 127.
        const int amount = filter.inner ? 255 - value : value;
        value = static_cast<uchar>(std::min(amount * strength, 255.0) * alpha);
    });
    return coverage;
}

} // namespace

int reachOf(const Filter& filter, double scale) {
    const int radius = std::max(radiusOf(filter.blurX, scale), radiusOf(filter.blurY, scale));
    // Each pass spreads by one radius; the last pixel covers the rounding of the shift. Radius 2,
    // two passes and distance 3 reach 8.
    return radius * passesOf(filter) + qCeil(std::abs(distanceOf(filter, scale))) + 1;
}

void applyFilter(const Filter& filter, double scale, QImage& image) {
    QImage effect(image.size(), QImage::Format_ARGB32_Premultiplied);
    effect.fill(filter.color);
    {
        QPainter painter(&effect);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, coverageOf(filter, scale, image));
    }
    QPainter painter(&image);
    // Inside, the effect keeps to the picture's own alpha; outside, it goes beneath the picture,
    // or with knockout only where the picture is not.
    if (filter.inner)
        painter.setCompositionMode(filter.knockout ? QPainter::CompositionMode_SourceIn
                                                   : QPainter::CompositionMode_SourceAtop);
    else
        painter.setCompositionMode(filter.knockout ? QPainter::CompositionMode_SourceOut
                                                   : QPainter::CompositionMode_DestinationOver);
    painter.drawImage(0, 0, effect);
}

} // namespace zoo
