/*
 * Answers whether a frame belongs to a set, and what value a property has on a frame.
 */
#include "engine/symbol.h"

#include <algorithm>
#include <limits>

namespace zoo {

FrameSet FrameSet::all() {
    FrameSet frames;
    frames.add(1, std::numeric_limits<int>::max());
    return frames;
}

// Spans that do not meet leave one that ends before it starts, such as 5 to 3 from 1–3 and 5–9,
// which contains never matches.
void FrameSet::intersect(const FrameSet& other) {
    FrameSet common;
    for (const auto& [first, last] : spans_)
        for (const auto& [otherFirst, otherLast] : other.spans_)
            common.add(std::max(first, otherFirst), std::min(last, otherLast));
    *this = common;
}

bool FrameSet::contains(int frame) const {
    return std::ranges::any_of(
        spans_, [frame](const auto& span) { return span.first <= frame && frame <= span.second; });
}

// Needs at least one key. Before the first key and after the last, that key's value holds.
double Track::valueAt(int frame) const {
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin())
        return next->value;
    const Key& previous = *std::prev(next);
    if (next == keys.end())
        return previous.value;
    // The later key's ease rules the way to it. From 0 at frame 1 to 100 at frame 11, frame 6 has
    // time 0.5, which is 50 if linear.
    const double time = double(frame - previous.frame) / (next->frame - previous.frame);
    return previous.value + (next->value - previous.value) * eased(next->ease, time);
}

} // namespace zoo
