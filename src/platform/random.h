// The game's only source of chance. The same seed gives the same game with any standard library,
// which is why the library's own distributions are not used.
#pragma once

#include <QRandomGenerator>

#include <iterator>
#include <utility>

namespace zoo {

class Random {
public:
    explicit Random(quint32 seed) : generator_(seed) {}

    // From 0 up to but not including 1.
    double uniform() { return generator_.generateDouble(); }

    // From low to high, both included.
    int between(int low, int high) { return generator_.bounded(low, high + 1); }

    template <typename Range>
    void shuffle(Range& range) {
        for (int last = static_cast<int>(std::size(range)) - 1; last > 0; --last)
            std::swap(range[last], range[between(0, last)]);
    }

private:
    QRandomGenerator generator_;
};

} // namespace zoo
