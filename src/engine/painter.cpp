/*
 * Turns the stage into a list of things to draw, compares that with the list from the last look,
 * and repaints just the boxes that differ. update() must come before draw(), which paints from the
 * list that update() left behind. After a change of size there is no old list, so the whole screen
 * counts as changed. update() also passes on the stage's forecast, so that the pictures of a
 * coming frame are begun early.
 */
#include "engine/painter.h"

#include "engine/draw_list.h"
#include "engine/stage.h"

namespace zoo {
namespace {

qint64 areaOf(const QRect& box) { return qint64(box.width()) * box.height(); }

// Each box costs a pass over the list, so those that nearly fill their common box become one.
QRegion merged(std::vector<QRect> boxes) {
    constexpr qint64 passCost = 2000; // in pixels
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t other = i + 1; other < boxes.size(); ++other) {
            const QRect both = boxes[i] | boxes[other];
            // Two boxes of 100 by 100 with a gap of 10 between them span 21000 pixels, within
            // 20000 + 2000, so they merge. With a gap of 30 they span 23000 and stay apart.
            if (areaOf(both) <= areaOf(boxes[i]) + areaOf(boxes[other]) + passCost) {
                boxes[i] = both;
                // The last box fills the hole; order does not matter here.
                boxes[other] = boxes.back();
                boxes.pop_back();
                other = i; // it has grown, so look at the rest again
            }
        }
    }
    QRegion region;
    for (const QRect& box : boxes)
        region += box;
    return region;
}

// Every picture that the placement can come to show, on any of its frames.
void listPictures(const Placement& placement, QTransform transform, std::vector<RasterKey>& keys) {
    // Uses the resting pose, so that the keys match the rasters of a node that code has not
    // scaled.
    transform = placement.restingPose.turnAndScale() * transform;
    if (const auto* art = std::get_if<const Artwork*>(&placement.content))
        keys.emplace_back(**art, transform);
    else if (const auto* symbol = std::get_if<const Symbol*>(&placement.content))
        for (const Placement& inner : (*symbol)->placements)
            listPictures(inner, transform, keys);
}

} // namespace

Painter::Painter(Stage& stage) : stage_(stage) {}

Painter::~Painter() = default;

QRegion Painter::paint(QSize size) {
    if (image_.size() != size)
        image_ = QImage(size, QImage::Format_RGB32);
    QRegion damage = update(size);
    draw(image_, damage);
    return damage;
}

void Painter::draw(QImage& target, const QRegion& region) const {
    for (const QRect& box : region)
        shown_->draw(target, {}, box);
}

QRegion Painter::update(QSize size) {
    // The old list was made for other pixels and cannot be compared with the new one.
    if (std::exchange(size_, size) != size) {
        shown_.reset();
        stage_.pictures().fitScreen(size);
    }
    const QRect screen({}, size);
    const auto stretch = QTransform::fromScale(double(size.width()) / Stage::stageWidth,
                                               double(size.height()) / Stage::stageHeight);
    // The old list is still needed here and for the differences, so it is replaced only after
    // both.
    auto list = std::make_unique<DrawList>(stage_, stretch, screen, shown_.get());
    QRegion damage = shown_ ? merged(list->differences(*shown_)) : screen;
    shown_ = std::move(list);

    if (const auto forecast = stage_.takeForecast()) {
        std::vector<RasterKey> keys;
        for (const Placement& placement : forecast->symbol->placements)
            if (placement.on.contains(forecast->frame))
                listPictures(placement, stretch, keys);
        stage_.pictures().prepare(std::move(keys));
    }
    return damage;
}

QImage renderNode(const Node& node, const QRectF& area, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The translation applies first: the corner of `area` goes to the origin, and then the rest is
    // stretched. `area` must have a width and a height, as both are divisors.
    const QTransform fit =
        QTransform::fromScale(size.width() / area.width(), size.height() / area.height())
            .translate(-area.x(), -area.y());
    DrawList(node, fit, image.rect()).draw(image, {}, image.rect());
    return image;
}

} // namespace zoo
