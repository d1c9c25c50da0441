// The pictures and texts that a template lays over the interstitial, with their glows and shadows.
// Their number and sizes are limited, so that no template can take long to draw.
#pragma once

#include "crosspromo/interstitial/frame_template.h"
#include "crosspromo/interstitial/pic_loader.h"

namespace zoo {

void addExtraElements(Clip& holder, const FrameTemplate& layout, PicLoader& pictures);

} // namespace zoo
