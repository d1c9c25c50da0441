// Glows and drop shadows. Both blur the outline of what they are given and colour it; a shadow also
// shifts it.
#pragma once

#include <QColor>
#include <QImage>

namespace zoo {

struct Filter {
    bool operator==(const Filter&) const = default;

    QColor color = Qt::black;
    double alpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = 1;       // passes of the blur
    bool inner = false;    // inside the outline rather than around it
    bool knockout = false; // only the effect is drawn
    double distance = 0;   // 0 makes a glow
    double angle = 45;     // degrees, clockwise from the right
};

// How many pixels the filter spreads beyond the picture, at `scale` pixels to the unit.
int reachOf(const Filter& filter, double scale);

// The image is premultiplied and has that much empty margin.
void applyFilter(const Filter& filter, double scale, QImage& image);

} // namespace zoo
