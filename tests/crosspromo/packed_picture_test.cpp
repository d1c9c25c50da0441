/*
 * Checks how PackedPicture treats icons by their size in pixels and in bytes.
 */
#include "crosspromo/utils/packed_picture.h"

#include "platform/picture_codec.h"

#include <gtest/gtest.h>

namespace zoo {
namespace {

QByteArray squarePng(int side) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::red);
    return encodePng(image);
}

TEST(PackedPicture, ShrinksALargeIconRefusesAHugeOneAndDropsPadding) {
    constexpr int side = 256;
    EXPECT_EQ(PackedPicture::from(squarePng(1024), side).value().unpack().width(), side);
    EXPECT_FALSE(PackedPicture::from(squarePng(1100), side));

    // A million zero bytes follow the image data, so a result under 10,000 bytes shows they were
    // not kept.
    const QByteArray padded = squarePng(100) + QByteArray(1'000'000, 0);
    EXPECT_LT(PackedPicture::from(padded, side).value().asPng().size(), 10'000);
}

} // namespace
} // namespace zoo
