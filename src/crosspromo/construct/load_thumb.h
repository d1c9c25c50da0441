// One of a banner's pictures, which fetches itself. If that fails it stays empty.
#pragma once

#include "crosspromo/promo_hub.h"
#include "crosspromo/utils/promo_picture.h"

namespace zoo {

class LoadThumb : public PromoPicture {
public:
    LoadThumb(PromoHub& hub, QSizeF size) : PromoPicture(hub.stage()), hub_(hub), size_(size) {}

    // `name` is a picture of the service. An answer names several, and each is given its own
    // `turn`, so that they do not all have to be decoded in one frame.
    void load(const QString& name, int turn, std::function<void()> arrived = {});
    // Holds for the picture whether it is there yet or not.
    void resize(QSizeF size);

private:
    void take(const HttpResponse& response);

    PromoHub& hub_;
    QSizeF size_;
    std::function<void()> arrived_;
    Handle download_;
};

} // namespace zoo
