/*
 * Fetches a picture after a delay set by its turn, unpacks it and shows it at the size wanted by
 * then. Turn 6, for example, waits 402 ms.
 */
#include "crosspromo/construct/load_thumb.h"

namespace zoo {
namespace {

constexpr Milliseconds turnLength = 67ms;
// Twice its size on the stage is sharp on any screen.
constexpr int pixelsPerUnit = 2;
// A tile 140 wide would need 280 pixels and gets 512, while a background 780 long gets 1560.
constexpr int leastPixels = 512;

} // namespace

void LoadThumb::load(const QString& name, int turn, std::function<void()> arrived) {
    const auto address = hub_.path.icon(name);
    // A name without an address ends here, and `arrived` is never called.
    if (!address)
        return;
    arrived_ = std::move(arrived);
    after(turn * turnLength, [this, address = *address] {
        download_ = hub_.platform.http.get(address, std::bind_front(&LoadThumb::take, this));
    });
}

void LoadThumb::take(const HttpResponse& response) {
    const int side = qRound(std::max(size_.width(), size_.height()));
    const auto picture =
        PackedPicture::from(response.body, std::max(side * pixelsPerUnit, leastPixels));
    // A failed request ends here too, if its body holds no picture.
    if (!picture) {
        hub_.log("Error: " + (response.ok() ? "not a picture" : response.error));
        return;
    }
    if (arrived_)
        arrived_();
    setPicture(*picture, size_);
}

void LoadThumb::resize(QSizeF size) {
    size_ = size;
    setWidth(size.width());
    setHeight(size.height());
}

} // namespace zoo
