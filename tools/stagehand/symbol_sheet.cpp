/*
 * Draws up to 36 frames of a symbol as a captioned grid. A first pass over the frames unites their
 * bounds, so the second can draw each at the same scale and origin.
 */
#include "stagehand/commands.h"

#include <QPainter>
#include <QtMath>

namespace zoo {

QImage symbolSheet(Stage& stage, const QString& symbol) {
    constexpr int mostFrames = 36;
    constexpr double widestSheet = 1800;
    constexpr int captionHeight = 20;

    const std::shared_ptr<Clip> clip = stage.make(symbol.toStdString());
    const int count = std::min(clip->totalFrames(), mostFrames);
    // Spreads the picks from first to last frame: of 100 frames, indexes 0, 1 and 35 give 1, 3 and
    // 100. The max avoids dividing by zero for a single frame.
    const auto frameAt = [&](int index) {
        return 1 + index * (clip->totalFrames() - 1) / std::max(count - 1, 1);
    };
    QRectF area(-1, -1, 2, 2);
    for (int i = 0; i < count; ++i) {
        clip->gotoAndStop(frameAt(i));
        area |= clip->bounds({});
    }
    area.adjust(-16, -16, 16, 16);

    // Ten frames give 4 columns and 3 rows.
    const int columns = qCeil(std::sqrt(count));
    const int rows = (count + columns - 1) / columns;
    const QSize cell = (area.size() * std::min(1.0, widestSheet / columns / area.width())).toSize();
    QImage sheet(cell.width() * columns, (cell.height() + captionHeight) * rows,
                 QImage::Format_RGB32);
    sheet.fill(QColor(0xdff3e4));
    QPainter painter(&sheet);
    for (int i = 0; i < count; ++i) {
        const QPoint corner(i % columns * cell.width(),
                            i / columns * (cell.height() + captionHeight));
        clip->gotoAndStop(frameAt(i));
        painter.drawText(corner + QPoint(4, 15), QString::number(frameAt(i)));
        painter.drawImage(corner + QPoint(0, captionHeight), renderNode(*clip, area, cell));
    }
    return sheet;
}

} // namespace zoo
