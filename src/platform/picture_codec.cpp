/*
 * Converts pictures to and from PNG and JPEG bytes in memory, checking the signature and the size
 * before any pixels are decoded.
 */
#include "platform/picture_codec.h"

#include <QBuffer>
#include <QImageReader>

namespace zoo {
namespace {

constexpr int longestSide = 4096;
// Qt turns this into a zlib level of (100 - quality) * 9 / 91, so 89 gives 1 and 90 gives 0.
constexpr int quickestPacking = 89; // the highest PNG "quality" that still compresses

QByteArray encode(const QImage& picture, const char* format, int quality) {
    QBuffer buffer;
    picture.save(&buffer, format, quality);
    return buffer.data();
}

} // namespace

QImage decodePicture(const QByteArray& bytes, int mostPixels) {
    const bool png = bytes.startsWith("\x89PNG");
    if (!png && !bytes.startsWith("\xff\xd8"))
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, png ? "png" : "jpeg");
    // Otherwise the reader could try other formats when the named one does not fit.
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    // Checking the sides first keeps the product within an int: at most 16,777,216. An unreadable
    // size counts as empty.
    if (size.isEmpty() || size.width() > longestSide || size.height() > longestSide ||
        size.width() * size.height() > mostPixels)
        return {};
    return reader.read();
}

QByteArray encodePng(const QImage& picture) { return encode(picture, "png", quickestPacking); }

QByteArray encodeJpeg(const QImage& picture, double quality) {
    return encode(picture, "jpeg", qRound(quality * 100));
}

} // namespace zoo
