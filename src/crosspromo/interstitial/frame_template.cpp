/*
 * Turns the service's JSON into the numbers and addresses that the view lays out. The screen's
 * ratio picks among pictures and creatives: the one whose own ratio is nearest is taken. A
 * description whose fill is out of range is replaced whole by usable(), and single values are
 * clamped where they are read. The constructor settles the frame first, as points given in percent
 * are measured from it.
 */
#include "crosspromo/interstitial/frame_template.h"

#include "crosspromo/utils/json_values.h"

#include <cmath>

namespace zoo {
namespace {

constexpr int widestNarrowScreen = 123;
constexpr double farthestRatio = 1000;
constexpr double leastFill = 1; // percent
constexpr double mostFill = 200;
constexpr double farthest = 10000; // no offset or percentage need be larger

struct Candidate {
    int ratio;
    QString address;
};

// Of two that are equally near the later wins, and if none is near at all the first does.
QString nearest(const QList<Candidate>& candidates, int screenRatio) {
    // An empty list gives an empty address. The ratios come from the service, so they are widened
    // to double below; the subtraction could overflow an int.
    QString chosen = candidates.value(0).address;
    double best = farthestRatio;
    for (auto each = candidates.rbegin(); each != candidates.rend(); ++each) {
        if (const double distance = std::abs(double(each->ratio) - screenRatio); distance < best) {
            best = distance;
            chosen = each->address;
        }
    }
    return chosen;
}

// Each address of a list ends in its ratio and four more characters: "frame_133.png".
QString pictureOf(const QJsonValue& addresses, int screenRatio, const QString& builtIn) {
    QList<Candidate> candidates;
    // The last seven characters of "frame_133.png" are "133.png", and the first three of those
    // give 133. An address without a number there counts as ratio 0 but stays a candidate.
    for (const QJsonValue entry : addresses.toArray())
        if (const QString address = entry.toString(); !address.isEmpty())
            candidates.push_back({address.right(7).left(3).toInt(), address});
    return candidates.isEmpty() ? builtIn : nearest(candidates, screenRatio);
}

double bounded(const QJsonValue& value) {
    return std::clamp(json::number(value), -farthest, farthest);
}

QJsonObject usable(const QJsonObject& given) {
    const auto fills = [&](const char* name) {
        const double fill = json::number(given[name]);
        return fill >= leastFill && fill <= mostFill;
    };
    // One bad fill discards the rest of the description too, its pictures and extra elements
    // included.
    if (fills("fill_width") && fills("fill_height"))
        return given;
    return {{"fill_width", 76},   {"fill_height", 76}, {"x_align", "center"}, {"y_align", "center"},
            {"btn_close_x", 100}, {"btn_close_y", 0},  {"bg_alpha", 70}};
}

// Where the frame begins along one axis.
double startOf(const QJsonValue& align, const char* farSide, double spare) {
    // The spare is negative when the frame is larger than the design: at a fill of 200 percent a
    // centred frame begins at -640 and hangs over on both sides.
    return align == "center" ? spare / 2 : align == farSide ? spare : 0;
}

} // namespace

int screenRatioOf(QSize screen) {
    if (screen.isEmpty())
        return 100;
    // For 1920 × 1080 this is 184,320,000 / 1,382,400, cut to 133. In plain int the product would
    // overflow from about 22,400 pixels of width.
    return static_cast<int>(qint64{100} * screen.width() * DEFAULT_MC_HEIGHT /
                            (qint64{screen.height()} * DEFAULT_MC_WIDTH));
}

QString creativeOf(const QJsonObject& game, int screenRatio) {
    QList<Candidate> candidates;
    for (const QJsonValue entry : game["creative_set"].toArray())
        if (const QString address = entry["creative_url"].toString(); !address.isEmpty())
            candidates.push_back({json::integer(entry["ratio"]), address});
    return nearest(candidates, screenRatio);
}

QColor colorOf(const QJsonValue& value, QRgb absent) {
    // Clamped while still a double, since casting one out of range to an unsigned integer is
    // undefined.
    return QColor::fromRgb(
        static_cast<QRgb>(std::clamp(json::number(value, absent), 0.0, 4294967295.0)));
}

FrameTemplate::FrameTemplate(const QJsonValue& description, int screenRatio) {
    const QJsonObject given = usable(description.toObject());
    const double width = DEFAULT_MC_WIDTH * json::number(given["fill_width"]) / 100;
    const double height = DEFAULT_MC_HEIGHT * json::number(given["fill_height"]) / 100;
    // Aligned by the exact size and cut to whole units only afterwards: at 76 percent and without
    // an offset, a centred frame begins at (1280 - 972.8) / 2 = 153.6 and is 972 wide.
    frame = {bounded(given["x_offset"]) +
                 startOf(given["x_align"], "right", DEFAULT_MC_WIDTH - width),
             bounded(given["y_offset"]) +
                 startOf(given["y_align"], "bottom", DEFAULT_MC_HEIGHT - height),
             std::trunc(width), std::trunc(height)};
    dimming = colorOf(given["bg_color"]);
    dimmingAlpha = std::clamp(json::number(given["bg_alpha"]) / 100, 0.0, 1.0);

    // A 16:10 screen, at 120, still takes the 150 set; 16:9, at 133, takes the 177.
    const QString builtInSet = screenRatio > widestNarrowScreen ? "177" : "150";
    builtInClosePicture = "close_default_" + builtInSet;
    framePicture = pictureOf(given["pic_frame"], screenRatio, "frame_default_" + builtInSet);
    closePicture = pictureOf(given["pic_btn_close"], screenRatio, builtInClosePicture);
    closeScale = std::max(bounded(given["btn_close_scale"]), 0.0) / 100;
    // Needs the frame set above, which pointAt() reads.
    closeCentre = pointAt(given["btn_close_x"], given["btn_close_y"]);
    additional_elements = given["additional_elements"].toArray();
}

QPointF FrameTemplate::pointAt(const QJsonValue& x, const QJsonValue& y) const {
    return frame.topLeft() + QPointF(frame.width() * bounded(x), frame.height() * bounded(y)) / 100;
}

} // namespace zoo
