#include "crosspromo/utils/packed_picture.h"

#include "platform/picture_codec.h"

#include <algorithm>

namespace zoo {
namespace {

constexpr double fullQuality = 1;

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
    QImage image = decodePicture(bytes);
    if (image.isNull())
        return std::nullopt;
    PackedPicture picture;
    picture.bytes_ = bytes;
    picture.size_ = image.size();
    if (std::max(image.width(), image.height()) > longestSide) {
        image =
            image.scaled(longestSide, longestSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        picture.bytes_ = picture.isPng() ? encodePng(image) : encodeJpeg(image, fullQuality);
    }
    picture.transparent_ = hasTransparency(image);
    return picture;
}

QImage PackedPicture::unpack() const { return decodePicture(bytes_); }

QByteArray PackedPicture::asPng() const { return isPng() ? bytes_ : encodePng(unpack()); }

QByteArray PackedPicture::asJpegIfOpaque() const {
    return transparent_ || !isPng() ? bytes_ : encodeJpeg(unpack(), fullQuality);
}

} // namespace zoo
