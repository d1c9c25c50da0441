/*
 * Checks which pictures are decoded and which come back null.
 */
#include "platform/picture_codec.h"

#include <gmock/gmock.h>

namespace zoo {
namespace {

QImage red(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::red);
    return picture;
}

TEST(PictureCodec, DecodesOnlyPngAndJpegOfABoundedSize) {
    EXPECT_EQ(decodePicture(encodePng(red(4096, 2))), red(4096, 2));
    // JPEG loses detail, so only the size is compared.
    EXPECT_EQ(decodePicture(encodeJpeg(red(8, 4), 0.8)).size(), QSize(8, 4));

    // 4097 is one past the longest side allowed, tried once as width and once as height.
    for (const QByteArray& bytes :
         {encodePng(red(4097, 1)), encodeJpeg(red(1, 4097), 0.8), encodePng(red(9, 9)).left(50),
          QByteArray("P1 1 1 0"), QByteArray()})
        EXPECT_TRUE(decodePicture(bytes).isNull());
}

} // namespace
} // namespace zoo
