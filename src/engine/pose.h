// The numbers that place and colour a node, and the curves along which they change.
#pragma once

#include <QColor>
#include <QTransform>

#include <array>

namespace zoo {

// red, green and blue multiply the node's colours. rotation is in degrees, clockwise.
enum class Property { x, y, scaleX, scaleY, rotation, alpha, red, green, blue };
inline constexpr std::size_t propertyCount = 9;

struct Pose {
    double& operator[](Property property) { return values[static_cast<std::size_t>(property)]; }
    double operator[](Property property) const {
        return values[static_cast<std::size_t>(property)];
    }

    QTransform turnAndScale() const {
        using enum Property;
        return QTransform().rotate((*this)[rotation]).scale((*this)[scaleX], (*this)[scaleY]);
    }

    std::array<double, propertyCount> values{0, 0, 1, 1, 0, 1, 1, 1, 1};
};

// in, out and inOut are quadratic; strongOut is of the fifth power; hold jumps at the end.
enum class Ease { linear, in, out, inOut, strongOut, back, bounce, hold };

// How far a change has come when the fraction `time` of its duration has passed.
double eased(Ease ease, double time);

} // namespace zoo
