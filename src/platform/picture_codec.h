// PNG and JPEG, for pictures that come from a service or a cache and so cannot be trusted.
#pragma once

#include <QByteArray>
#include <QImage>

namespace zoo {

// Null for anything but a PNG or JPEG of at most 4096 × 4096 and `mostPixels`. The size is checked
// before decoding.
QImage decodePicture(const QByteArray& bytes, int mostPixels = 4096 * 4096);

QByteArray encodePng(const QImage& picture);
QByteArray encodeJpeg(const QImage& picture, double quality); // from 0 to 1

} // namespace zoo
