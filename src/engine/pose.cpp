/*
 * Turns the share of a change's duration that has passed into its progress, leaving the shape of
 * the curve to Qt.
 */
#include "engine/pose.h"

#include <QEasingCurve>

namespace zoo {

double eased(Ease ease, double time) {
    if (time >= 1)
        return 1;
    if (ease == Ease::hold)
        return 0;
    // In the order of Ease, whose value is the index; hold, the last, has already returned.
    static const std::array<QEasingCurve, 7> curves{QEasingCurve::Linear,   QEasingCurve::InQuad,
                                                    QEasingCurve::OutQuad,  QEasingCurve::InOutQuad,
                                                    QEasingCurve::OutQuint, QEasingCurve::OutBack,
                                                    QEasingCurve::OutBounce};
    return curves.at(static_cast<std::size_t>(ease)).valueForProgress(time);
}

} // namespace zoo
