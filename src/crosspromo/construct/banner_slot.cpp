/*
 * Turns the size a scene gave the symbol into a banner request in the banner's own units. arrive()
 * measures the clip, undoes its scale and asks the client for a banner with this clip as host;
 * depart() has the client hide it.
 */
#include "crosspromo/construct/banner_slot.h"

#include "crosspromo/tally_vine.h"

#include <cmath>

namespace zoo {
namespace {

// In a banner of the reference size.
constexpr QRectF h_container(20, 20, 742, 264);
constexpr QRectF v_container(18, 28, 264, 742);
// Three tiles of 242 take 726 of the wide container's 742 and leave 4 for each of the four gaps.
constexpr double thumb = 242;

} // namespace

Tallyvine::Tallyvine(TallyVine& client, const Symbol& symbol)
    : Clip(client.stage(), symbol), client_(client) {
    listen(*this, Event::ADDED_TO_STAGE, &Tallyvine::arrive);
}

void Tallyvine::arrive() {
    unlisten(*this, Event::ADDED_TO_STAGE, &Tallyvine::arrive);
    listen(*this, Event::REMOVED_FROM_STAGE, &Tallyvine::depart);

    // The button takes over the size, so that the banner is not stretched.
    const QSizeF size(width(), height());
    // The size has to be read before this, since resetting the scale loses what the scene set.
    setScale(1);
    Clip& button = clip("tallyvine_btn");
    button.setWidth(size.width());
    button.setHeight(size.height());
    button.hide();

    // A square counts as vertical.
    const bool wide = size.width() > size.height();
    const BannerType type = wide ? BannerType::horizontal : BannerType::vertical;
    const QRectF reference = wide ? h_container : v_container;
    // A banner of 390 by 150 is half the reference size both ways, so its container is 371 by 132
    // at (10, 10) and its tiles are 121.
    const double rw = size.width() / referenceSizeOf(type).width();
    const double rh = size.height() / referenceSizeOf(type).height();
    const QRectF container(std::floor(reference.x() * rw), std::floor(reference.y() * rh),
                           std::floor(reference.width() * rw), std::floor(reference.height() * rh));
    client_.show(*this, {type, {{}, size}, container, std::floor(thumb * rh)});
}

void Tallyvine::depart() {
    unlisten(*this, Event::REMOVED_FROM_STAGE, &Tallyvine::depart);
    client_.hide();
}

} // namespace zoo
