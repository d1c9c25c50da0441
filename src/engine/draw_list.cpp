/*
 * Flattens a tree of nodes into a list of items, back to front, and paints it. The constructor
 * walks the tree with a context of transform, tint, clip and mask, then takes over pixels from the
 * previous list and fetches missing ones from the picture cache. Flat nodes and masks become lists
 * of their own inside the items, and flat ones are painted into a single picture at the end. An
 * item's id says what it shows, and its look adds how and where. differences compares looks to
 * find the boxes that changed, and draw paints the items within an area.
 */
#include "engine/draw_list.h"

#include "engine/leaves.h"
#include "engine/stage.h"

#include <QPainter>

#include <algorithm>

namespace zoo {
namespace {

constexpr std::array<double, 4> untinted{1, 1, 1, 1};

QTransform linearPart(const QTransform& t) { return {t.m11(), t.m12(), t.m21(), t.m22(), 0, 0}; }

bool sameLinearPart(const QTransform& a, const QTransform& b) {
    // Multiplied matrices differ in their last digits. Across 1000 pixels, a difference of 1e-4
    // moves the far edge by a tenth of a pixel.
    constexpr double tolerance = 1e-4;
    return std::abs(a.m11() - b.m11()) < tolerance && std::abs(a.m12() - b.m12()) < tolerance &&
           std::abs(a.m21() - b.m21()) < tolerance && std::abs(a.m22() - b.m22()) < tolerance;
}

QTransform onWholePixels(const QTransform& t) {
    return {t.m11(), t.m12(), t.m21(), t.m22(), std::round(t.dx()), std::round(t.dy())};
}

// Cut first, since a box may be far too large for whole numbers.
QRect pixelsOf(const QRectF& box, const QRect& clip) { return (box & clip).toAlignedRect(); }

// Alpha is left out, as the painter's opacity takes care of it.
bool isTinted(const std::array<double, 4>& color) {
    return !std::equal(color.begin(), color.begin() + 3, untinted.begin());
}

// Works in 256ths: a factor of 1 becomes 256 and leaves 255 as it is, and 0.5 becomes 128 and
// turns 200 into 100. Factors above 1 are clamped, so a tint can only darken, and no colour rises
// above its premultiplied alpha. The image must have 32-bit pixels, as clearLayer's do.
void multiply(QImage& image, const std::array<double, 4>& color) {
    const auto factor = [](double value) { return qRound(std::clamp(value, 0.0, 1.0) * 256); };
    const int red = factor(color[0]), green = factor(color[1]), blue = factor(color[2]);
    std::for_each_n(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb),
                    [=](QRgb& pixel) {
                        pixel = qRgba(qRed(pixel) * red >> 8, qGreen(pixel) * green >> 8,
                                      qBlue(pixel) * blue >> 8, qAlpha(pixel));
                    });
}

QImage clearLayer(QSize size) {
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds arbitrary memory until it is filled.
    layer.fill(Qt::transparent);
    return layer;
}

// Whether a mask is one upright box, which needs no pixels.
bool isPlainBox(const Node& node) {
    // Looks through clips that hold a single child. Rounded corners or a turned box need real
    // pixels.
    if (const Clip* clip = node.asClip())
        return clip->numChildren() == 1 && isPlainBox(*clip->children().front());
    const auto* shape = dynamic_cast<const Shape*>(&node);
    return shape && shape->look().radius == 0 && !node.stageTransform().isRotating();
}

// The node, if it is a bitmap that is worth scaling once rather than at every painting.
const Bitmap* uprightBitmap(const Node& node, const QTransform& transform, const QRect& clip) {
    const auto* bitmap = dynamic_cast<const Bitmap*>(&node);
    // Turned and mirrored bitmaps are left out, since scaling to a size can do neither.
    if (!bitmap || bitmap->image().isNull() || transform.isRotating() || transform.m11() < 0 ||
        transform.m22() < 0)
        return nullptr;
    const QSizeF size = transform.mapRect(node.inkBox()).size();
    // A picture larger than the clip would be scaled mostly for pixels that are not seen.
    return size.width() <= clip.width() + 1 && size.height() <= clip.height() + 1 ? bitmap
                                                                                  : nullptr;
}

} // namespace

DrawList::DrawList(const Node& root, const QTransform& transform, const QRect& area,
                   DrawList* previous)
    : stageToPixels_(transform) {
    add(root, {transform, linearPart(transform), untinted, area, nullptr});
    // Must come before the index is built, because erasing shifts the positions.
    if (previous)
        dropCovered(*previous, area);
    for (std::size_t i = 0; i < items_.size(); ++i)
        indexOf_.insert(items_[i].id, i);

    // Holds pointers into the items, here and in nested lists, so no list may grow or shrink until
    // the pictures are in.
    std::vector<Item*> missing;
    listMissing(previous, missing);
    if (previous) // the old screen's pictures make way for the new one's
        for (Item& item : previous->items_)
            item.raster = {};
    PictureCache& cache = root.stage().pictures();
    // Includes items that kept their pixels and so are not among the keys fetched below.
    for (const Item& item : items_)
        if (item.key)
            cache.touch(*item.key);
    std::vector<RasterKey> keys;
    keys.reserve(missing.size());
    for (const Item* item : missing)
        keys.push_back(*item->key);
    std::vector<QImage> rasters = cache.fetch(keys);
    // Pictures come in the order of the keys, and so of the missing items.
    for (std::size_t i = 0; i < missing.size(); ++i)
        missing[i]->raster = std::move(rasters[i]);
    // Last, because flat pictures are painted from the pictures just fetched.
    paintFlatItems();
}

// The context is a copy, so what a node changes reaches its own contents but not its siblings.
void DrawList::add(const Node& node, Context context) {
    context.color[3] *= std::min(node.alpha(), 1.0) * node.effect.fade;
    // Alpha below one step of 255 would not show. Masks are skipped here because applyMask draws
    // them, and returning leaves out the whole subtree.
    if (!node.drawn() || node.isMask() || context.color[3] < 1.0 / 255)
        return;
    context.color[0] *= node.get(Property::red);
    context.color[1] *= node.get(Property::green);
    context.color[2] *= node.get(Property::blue);
    // Qt applies the left matrix first: the node's own, then those around it.
    context.transform = node.transform() * context.transform;
    context.resting = node.restingTransform() * context.resting;
    // Whatever moves does so by whole pixels, or its parts would round apart and shiver.
    if (node.roams() && sameLinearPart(context.transform, context.resting))
        context.transform = onWholePixels(context.transform);
    if (node.mask() && !applyMask(*node.mask(), context))
        return;
    if (node.flat())
        addFlat(node, context);
    else
        addContents(node, context);
}

void DrawList::addContents(const Node& node, const Context& context) {
    if (const Clip* clip = node.asClip())
        for (const auto& child : clip->children())
            add(*child, context);
    else
        addLeaf(node, context);
}

void DrawList::addLeaf(const Node& node, const Context& context) {
    const QRectF ink = node.inkBox();
    // A node squeezed to a line or a point covers nothing, and its matrix could not be inverted.
    if (ink.isEmpty() || !context.transform.isInvertible())
        return;
    Item item{};
    item.id = node.revision();
    item.node = &node;
    item.transform = context.transform;
    if (const Artwork* art = node.artwork()) {
        // The picture is made in the resting shape, so a node that swells or turns for a while
        // needs no new picture for each step.
        item.key.emplace(*art,
                         context.resting.isInvertible() ? context.resting : context.transform);
        const QRect extent = item.key->extent();
        const QTransform resting = item.key->transform();
        // The picture's corner lies at the extent's offset from the pivot. In the resting shape
        // just a whole-pixel shift remains: a pivot at (100.4, 50.6) and an extent from (-20, -10)
        // give (80, 41). Otherwise the resting shape is undone and the current one applied.
        item.transform = QTransform::fromTranslate(extent.x(), extent.y()) *
                         (sameLinearPart(context.transform, resting)
                              ? QTransform::fromTranslate(std::round(context.transform.dx()),
                                                          std::round(context.transform.dy()))
                              : resting.inverted() * context.transform);
        item.box = pixelsOf(item.transform.mapRect(QRectF({}, extent.size())), context.clip);
    } else if (const Bitmap* bitmap = uprightBitmap(node, context.transform, context.clip)) {
        const QRectF box = context.transform.mapRect(ink);
        item.raster = bitmap->scaledTo(box.size().toSize());
        // Scaled already, so a shift by whole pixels is enough and it can be copied as it is.
        item.transform = QTransform::fromTranslate(std::round(box.x()), std::round(box.y()));
        item.box = pixelsOf(item.transform.mapRect(QRectF(item.raster.rect())), context.clip);
    } else {
        // With neither a key nor a raster, drawItem lets the node draw itself.
        item.box = pixelsOf(item.transform.mapRect(ink), context.clip);
    }
    addItem(std::move(item), context);
}

// A flat or filtered node becomes one picture, which is made again only when its contents change.
void DrawList::addFlat(const Node& node, const Context& context) {
    // The position is kept out of the contents, so a node that just moves keeps its id and its
    // picture.
    const QTransform linear = linearPart(context.transform);
    // The mean scale of both axes: doubling each gives a determinant of 4 and a scale of 2.
    const double scale = std::min(std::sqrt(std::abs(linear.determinant())), 4.0);
    // The margin for what filters spill over the edge. It is a sum, since each filter works on the
    // result of the one before.
    int reach = 0;
    for (const Filter& filter : node.filters())
        reach += reachOf(filter, scale);
    reach = std::min(reach, 256);

    constexpr int limit = 2048;
    // Its parts are laid out around its pivot, and so are any masks among them.
    DrawList contents(stageToPixels_ *
                      QTransform::fromTranslate(-context.transform.dx(), -context.transform.dy()));
    // The square around the pivot, 4096 pixels wide, stands in for the screen's clip, which would
    // cut the picture differently as it moves. Tint, alpha and mask are left to the finished
    // picture.
    contents.addContents(node, {linear, context.resting, untinted,
                                QRect(-limit, -limit, 2 * limit, 2 * limit), nullptr});
    if (contents.items_.empty())
        return;
    const QRect extent = contents.extent().adjusted(-reach, -reach, reach, reach);

    Item item{};
    // Made from the contents and the filter settings, so a change in either gives a new id, and
    // listMissing finds no old picture to reuse.
    item.id = qHashMulti(contents.look(), node.revision());
    for (const Filter& f : node.filters())
        item.id = qHashMulti(item.id, f.color.rgba(), f.alpha, f.blurX, f.blurY, f.strength,
                             f.quality, f.inner, f.knockout, f.distance, f.angle);
    item.transform = QTransform::fromTranslate(std::round(context.transform.dx()) + extent.x(),
                                               std::round(context.transform.dy()) + extent.y());
    item.box = pixelsOf(item.transform.mapRect(QRectF({}, extent.size())), context.clip);
    item.node = &node;
    // Kept until paintFlatItems, or dropped sooner if the old picture still serves.
    item.parts = std::make_shared<DrawList>(std::move(contents));
    item.partsExtent = extent;
    item.filterScale = scale;
    addItem(std::move(item), context);
}

void DrawList::addItem(Item item, const Context& context) {
    if (item.box.isEmpty())
        return;
    item.color = context.color;
    item.mask = context.mask;
    const QTransform& t = item.transform;
    // Takes in the place, tint, visible box and mask as well as the id. Whatever changes an item's
    // pixels on the screen must be part of this, or differences will miss it.
    item.look =
        qHashMulti(0, item.id, t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy(), item.color[0],
                   item.color[1], item.color[2], item.color[3], item.box.x(), item.box.y(),
                   item.box.width(), item.box.height(), item.mask ? item.mask->look() : 0);
    items_.push_back(std::move(item));
}

// Narrows the context to the mask; false if nothing is left.
bool DrawList::applyMask(const Node& mask, Context& context) const {
    // A mask has its own place in the tree, so its transform comes from there and not from the
    // context.
    const QTransform transform = mask.stageTransform() * stageToPixels_;
    if (isPlainBox(mask)) {
        // A box just narrows the clip, and its items need no layer for it.
        context.clip &= (mask.bounds(transform) & context.clip).toRect();
        return !context.clip.isEmpty();
    }
    QTransform resting;
    // Goes from the mask up to the root, so the innermost transform is applied first.
    for (const Node* node = &mask; node; node = node->parent())
        resting *= node->restingTransform();
    DrawList shape(stageToPixels_);
    // Not add, which skips any node that serves as a mask.
    shape.addContents(
        mask, {transform, resting * linearPart(stageToPixels_), untinted, context.clip, nullptr});
    context.clip &= shape.extent();
    context.mask = std::make_shared<DrawList>(std::move(shape));
    return !context.clip.isEmpty();
}

bool DrawList::Item::isBlit() const {
    // Moved at most, not scaled or turned, so its pixels can be copied one to one.
    return !raster.isNull() && transform.type() <= QTransform::TxTranslate;
}

bool DrawList::Item::covers(const QRect& area) const {
    // RGB32 has no transparency, and a missing raster has another format and fails here. A tint
    // does not matter, because it leaves alpha alone.
    return raster.format() == QImage::Format_RGB32 && box.contains(area) && isBlit() &&
           color[3] == 1 && !mask;
}

// What lies under a picture that fills the screen needs no pixels, so the cache may let them go.
void DrawList::dropCovered(const DrawList& previous, const QRect& area) {
    // The new items have no pictures yet, so the old list's must answer for them. An equal look
    // means that the old answer still holds. The search runs from the top to find the highest
    // cover.
    const auto cover = std::find_if(items_.rbegin(), items_.rend(), [&](const Item& item) {
        const Item* old = previous.find(item.id);
        return old && old->look == item.look && old->covers(area);
    });
    // The cover itself stays: if it is item 2 of 5, items 0 and 1 go.
    if (cover != items_.rend())
        items_.erase(items_.begin(), std::prev(cover.base()));
}

void DrawList::listMissing(const DrawList* previous, std::vector<Item*>& missing) {
    const DrawList* lastMask = nullptr;
    for (Item& item : items_) {
        // Neighbours often share a mask, and its items should be listed once for such a run.
        if (item.mask && std::exchange(lastMask, item.mask.get()) != item.mask.get())
            item.mask->listMissing(nullptr, missing);
        // What is on the screen keeps its pixels, even if the cache is too small for them all.
        const Item* old = previous ? previous->find(item.id) : nullptr;
        if (old && old->key == item.key) {
            item.raster = old->raster;
            // Without its parts, paintFlatItems leaves the item alone and the old picture stands.
            item.parts.reset();
        } else if (item.parts) {
            item.parts->listMissing(nullptr, missing);
        } else if (item.key) {
            missing.push_back(&item);
        }
    }
}

void DrawList::paintFlatItems() {
    for (Item& item : items_) {
        // A mask shared by several items is visited again, but by then its parts are gone and
        // nothing is painted twice.
        if (item.mask)
            item.mask->paintFlatItems();
        if (const auto parts = std::exchange(item.parts, nullptr)) {
            // Inner flat nodes first, since the outer picture is drawn from theirs. The parts are
            // released once the picture is done.
            parts->paintFlatItems();
            item.raster = clearLayer(item.partsExtent.size());
            parts->draw(item.raster, item.partsExtent.topLeft(), item.partsExtent);
            for (const Filter& filter : item.node->filters())
                applyFilter(filter, item.filterScale, item.raster);
        }
    }
}

const DrawList::Item* DrawList::find(std::uint64_t id) const {
    const auto found = indexOf_.find(id);
    return found == indexOf_.end() ? nullptr : &items_[*found];
}

std::size_t DrawList::look() const {
    std::size_t hash = 0;
    // Each hash is the seed of the next, so the same items in another order give another look.
    for (const Item& item : items_)
        hash = qHashMulti(hash, item.look);
    return hash;
}

QRect DrawList::extent() const {
    QRect box;
    for (const Item& item : items_)
        box |= item.box;
    return box;
}

// Gives the boxes to repaint, which may overlap. An item that changed adds both its new box and
// its old one.
std::vector<QRect> DrawList::differences(const DrawList& earlier) const {
    std::vector<QRect> boxes;
    std::vector<bool> unchanged(earlier.items_.size());
    const Item* highest = nullptr; // one that comes from under this has changed its depth
    for (const Item& item : items_) {
        const Item* old = earlier.find(item.id);
        // Matches must also rise in the old order. If A B C becomes A C B, then A and C match, but
        // the old B lies under C, so B is repainted.
        if (old && old->look == item.look && (!highest || old > highest)) {
            unchanged[static_cast<std::size_t>(old - earlier.items_.data())] = true;
            highest = old;
        } else {
            boxes.push_back(item.box);
        }
    }
    for (std::size_t i = 0; i < unchanged.size(); ++i)
        if (!unchanged[i])
            boxes.push_back(earlier.items_[i].box);
    return boxes;
}

// The origin is the point of the list's coordinates that falls on the target's first pixel.
// Painting starts at the highest item that covers the area.
void DrawList::draw(QImage& target, QPoint origin, const QRect& area) const {
    const auto cover = std::find_if(items_.rbegin(), items_.rend(),
                                    [&](const Item& item) { return item.covers(area); });

    QPainter painter(&target);
    // An opaque target would otherwise keep old pixels where no item paints. Layers with alpha
    // come here already cleared.
    if (cover == items_.rend() && !target.hasAlphaChannel())
        painter.fillRect(area.translated(-origin), Qt::white);
    auto item = cover == items_.rend() ? items_.begin() : std::prev(cover.base());
    while (item != items_.end()) {
        // Neighbours with the same mask and tint share a layer.
        const auto end = std::find_if(item, items_.end(), [&](const Item& other) {
            return other.mask != item->mask ||
                   !std::equal(other.color.begin(), other.color.begin() + 3, item->color.begin());
        });
        if (item->mask || isTinted(item->color))
            drawThroughLayer(painter, {item, end}, origin, area);
        else
            std::for_each(item, end,
                          [&](const Item& each) { drawItem(painter, each, origin, area); });
        item = end;
    }
}

void DrawList::drawItem(QPainter& painter, const Item& item, QPoint origin, const QRect& area) {
    const QRect part = item.box & area;
    if (part.isEmpty())
        return;
    painter.setOpacity(item.color[3]);
    if (item.isBlit()) {
        const QPoint corner = item.transform.map(QPoint());
        // The source is the same part seen from the picture's corner: with the corner at (80, 41),
        // a part from (100, 50) starts at (20, 9).
        painter.drawImage(part.topLeft() - origin, item.raster, part.translated(-corner));
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Qt hands a taller picture to other threads, and waking them costs more than they save.
    const int strip = item.raster.isNull() ? part.height() : 90;
    for (int top = part.top(); top <= part.bottom(); top += strip) {
        // The clip is in the target's pixels, so the previous strip's transform must go before it
        // is set.
        painter.resetTransform();
        painter.setClipRect((QRect(part.x(), top, part.width(), strip) & part).translated(-origin));
        painter.setTransform(item.transform * QTransform::fromTranslate(-origin.x(), -origin.y()));
        if (item.raster.isNull())
            item.node->draw(painter);
        else
            painter.drawImage(0, 0, item.raster);
    }
    painter.restore();
}

void DrawList::drawThroughLayer(QPainter& painter, std::span<const Item> items, QPoint origin,
                                const QRect& area) {
    // The layer is no larger than what the items cover within the area.
    QRect part;
    for (const Item& item : items)
        part |= item.box & area;
    if (part.isEmpty())
        return;
    QImage layer = clearLayer(part.size());
    QPainter onLayer(&layer);
    for (const Item& item : items)
        drawItem(onLayer, item, part.topLeft(), part);
    // The last item's opacity is still set and would weaken the mask.
    onLayer.setOpacity(1);
    if (const auto& mask = items.front().mask) {
        QImage window = clearLayer(part.size());
        mask->draw(window, part.topLeft(), part);
        // Keeps the layer in proportion to the mask's alpha, and clears it where the mask has
        // none.
        onLayer.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        onLayer.drawImage(0, 0, window);
    }
    // The painter must let go of the layer before multiply writes to its pixels.
    onLayer.end();
    if (isTinted(items.front().color))
        multiply(layer, items.front().color);
    // Each item's alpha is already in the layer and must not count twice.
    painter.setOpacity(1);
    painter.drawImage(part.topLeft() - origin, layer);
}

} // namespace zoo
