#include "crosspromo/utils/packed_picture.h"

#include "platform/picture_codec.h"

#include <algorithm>

namespace zoo {
namespace {

constexpr double fullQuality = 1;
constexpr int storeIconPixels = 1024 * 1024; // the largest that the stores use

bool hasTransparency(const QImage& image) {
    if (!image.hasAlphaChannel())
        return false;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const auto* pixels = reinterpret_cast<const QRgb*>(argb.constBits());
    return std::any_of(pixels, pixels + argb.sizeInBytes() / sizeof(QRgb),
                       [](QRgb pixel) { return qAlpha(pixel) < 255; });
}

} // namespace

std::optional<PackedPicture> PackedPicture::from(const QByteArray& bytes, int longestSide) {
    QImage image =
        decodePicture(bytes, std::max(longestSide * longestSide * 3 / 2, storeIconPixels));
    if (image.isNull())
        return std::nullopt;
    PackedPicture picture;
    picture.bytes_ = bytes;
    picture.size_ = image.size();
    const bool tooLarge = std::max(image.width(), image.height()) > longestSide;
    if (tooLarge)
        image =
            image.scaled(longestSide, longestSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // A file that outweighs its own pixels carries something that is not worth keeping.
    if (tooLarge || bytes.size() > image.sizeInBytes())
        picture.bytes_ = picture.isPng() ? encodePng(image) : encodeJpeg(image, fullQuality);
    picture.transparent_ = hasTransparency(image);
    return picture;
}

QImage PackedPicture::unpack() const { return decodePicture(bytes_); }

QByteArray PackedPicture::asPng() const { return isPng() ? bytes_ : encodePng(unpack()); }

QByteArray PackedPicture::asJpegIfOpaque() const {
    return transparent_ || !isPng() ? bytes_ : encodeJpeg(unpack(), fullQuality);
}

} // namespace zoo
