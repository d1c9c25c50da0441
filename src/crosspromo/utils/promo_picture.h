// A place for a promotion's picture: a downloaded one, or one of our own symbols. It has pixels
// only while it is on the stage, since promotions are fetched at the start and seldom seen.
#pragma once

#include "crosspromo/utils/packed_picture.h"
#include "engine/leaves.h"

namespace zoo {

class PromoPicture : public Bitmap {
public:
    using Source = std::variant<std::monostate, PackedPicture, const Symbol*>;
    // For a side of `size`: its scale stays as it is.
    static constexpr double keepScale = -1;

    explicit PromoPicture(Stage& stage);

    void setPicture(Source source, QSizeF size);
    void clear() { setPicture({}, {keepScale, keepScale}); }
    bool empty() const { return std::holds_alternative<std::monostate>(source_); }

    QRectF inkBox() const override { return {{}, natural_}; }

private:
    void unpack();
    void release() { setImage({}); }

    Source source_;
    QSizeF natural_{0, 0};
};

} // namespace zoo
