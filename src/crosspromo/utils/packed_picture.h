// A picture from the service, kept as the PNG or JPEG that it came in: a tenth of its pixels' size.
#pragma once

#include <QImage>

#include <optional>

namespace zoo {

class PackedPicture {
public:
    // Nothing unless the bytes decode. A picture with a longer side is shrunk to `longestSide`;
    // one that is far larger is refused, since decoding it would hold up the game.
    static std::optional<PackedPicture> from(const QByteArray& bytes, int longestSide);

    // As it came, before any shrinking.
    QSize size() const { return size_; }
    QImage unpack() const;
    bool sameAs(const PackedPicture& other) const { return bytes_.isSharedWith(other.bytes_); }

    QByteArray asPng() const;
    // PNG instead if any of it is transparent.
    QByteArray asJpegIfOpaque() const;

private:
    bool isPng() const { return bytes_.startsWith("\x89PNG"); }

    QByteArray bytes_;
    QSize size_;
    bool transparent_ = false;
};

} // namespace zoo
