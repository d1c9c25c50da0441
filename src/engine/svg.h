// All that the engine knows of SVG. Both functions may be called from any thread.
#pragma once

#include "engine/symbol.h"

#include <QImage>

namespace zoo {

// Empty if the file is missing or has none.
QRectF readViewBox(const QString& file);

// Draws the picture over what `target` holds; `transform` takes the picture's own units to the
// target's pixels. Returns what went wrong, or the empty text.
QString drawSvg(const Artwork& art, const QTransform& transform, QImage& target);

} // namespace zoo
