// The service's template for the interstitial, worked out for one screen. It is in design units,
// 1280 × 960, which are stretched over the stage. Whatever is missing from it or unusable is
// replaced by something built in, so that there is always a frame and a way out.
#pragma once

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QRectF>

namespace zoo {

inline constexpr int DEFAULT_MC_WIDTH = 1280;
inline constexpr int DEFAULT_MC_HEIGHT = 960;

// The screen's shape against the design's, in percent: 100 for 4:3, 133 for 16:9.
int screenRatioOf(QSize screen);

// The address of the game's creative that best fits the screen; empty if it has none.
QString creativeOf(const QJsonObject& game, int screenRatio);

// A colour given as 0xRRGGBB.
QColor colorOf(const QJsonValue& value, QRgb absent = 0);

struct FrameTemplate {
    FrameTemplate(const QJsonValue& description, int screenRatio);

    // The point at these percentages of the frame.
    QPointF pointAt(const QJsonValue& x, const QJsonValue& y) const;

    QRectF frame;
    QColor dimming;
    double dimmingAlpha;
    QString framePicture;
    QString closePicture;
    QString builtInClosePicture;
    double closeScale; // 0: as it was
    QPointF closeCentre;
    QJsonArray additional_elements;
};

} // namespace zoo
