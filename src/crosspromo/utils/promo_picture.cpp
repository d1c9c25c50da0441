#include "crosspromo/utils/promo_picture.h"

#include "engine/painter.h"
#include "engine/stage.h"

namespace zoo {

PromoPicture::PromoPicture(Stage& stage) : Bitmap(stage) {
    listen(*this, Event::ADDED_TO_STAGE, &PromoPicture::unpack);
    listen(*this, Event::REMOVED_FROM_STAGE, &PromoPicture::release);
}

void PromoPicture::setPicture(Source source, QSizeF size) {
    const auto* before = std::get_if<PackedPicture>(&source_);
    const auto* packed = std::get_if<PackedPicture>(&source);
    const bool unchanged = before && packed && before->sameAs(*packed);
    if (packed)
        natural_ = packed->size();
    else if (const auto* symbol = std::get_if<const Symbol*>(&source))
        natural_ = stage().make(**symbol)->bounds({}).size();
    else
        natural_ = {0, 0};
    source_ = std::move(source);

    if (size.width() != keepScale)
        setWidth(size.width());
    if (size.height() != keepScale)
        setHeight(size.height());
    if (onStage() && !unchanged)
        unpack();
}

void PromoPicture::unpack() {
    if (const auto* packed = std::get_if<PackedPicture>(&source_)) {
        setImage(packed->unpack());
    } else if (const auto* symbol = std::get_if<const Symbol*>(&source_)) {
        // Drawn for the very pixels that it covers.
        const QSizeF screen = stage().screenSize();
        const QSizeF units = stageBounds().size();
        const QSizeF pixels(units.width() * screen.width() / Stage::stageWidth,
                            units.height() * screen.height() / Stage::stageHeight);
        const auto drawing = stage().make(**symbol);
        setImage(renderNode(*drawing, drawing->bounds({}),
                            pixels.boundedTo(screen).toSize().expandedTo({1, 1})));
    } else {
        release();
    }
}

} // namespace zoo
