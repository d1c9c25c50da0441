/*
 * Shows or hides clips path by path, and counts numbered clips from 1, so that a count of 0
 * touches nothing.
 */
#include "game/screen.h"

namespace zoo {

void Screen::show(Paths paths) const {
    for (const std::string_view path : paths)
        clip(path).show();
}

void Screen::hide(const Clip& owner, Paths paths) {
    for (const std::string_view path : paths)
        owner.clip(path).hide();
}

void Screen::hideNumbered(std::string_view stem, int count) const {
    for (int number = 1; number <= count; ++number)
        clip(stem, number).hide();
}

} // namespace zoo
