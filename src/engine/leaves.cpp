/*
 * Keeps and paints plain boxes and pixel images; each setter stores its value first and then calls
 * changed().
 */
#include "engine/leaves.h"

#include <QPainter>

namespace zoo {

void Shape::setLook(const ShapeLook& look) {
    look_ = look;
    changed();
}

QRectF Shape::bounds(const QTransform& transform) const {
    return transform.mapRect(QRectF({}, look_.size));
}

// Without a valid fill there is nothing to paint, yet bounds() still gives the full size.
QRectF Shape::inkBox() const { return look_.fill.isValid() ? QRectF({}, look_.size) : QRectF(); }

void Shape::draw(QPainter& painter) const {
    // Square corners stay hard, so that boxes meet without a seam.
    painter.setRenderHint(QPainter::Antialiasing, look_.radius > 0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(look_.fill);
    painter.drawRoundedRect(inkBox(), look_.radius, look_.radius);
}

void Bitmap::setImage(const QImage& image) {
    image_ = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                           : QImage::Format_RGB32);
    // The new image may be asked for at the same size, and scaledTo compares sizes only, so the
    // old copy must go.
    scaled_ = {};
    changed();
}

const QImage& Bitmap::scaledTo(QSize size) const {
    if (scaled_.size() != size)
        scaled_ = image_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return scaled_;
}

void Bitmap::draw(QPainter& painter) const { painter.drawImage(inkBox(), image_); }

} // namespace zoo
