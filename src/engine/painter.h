// The Painter keeps a picture of the stage up to date, repainting only what has changed.
#pragma once

#include <QImage>
#include <QRegion>

#include <memory>

namespace zoo {

class DrawList;
class Node;
class Stage;

class Painter {
public:
    explicit Painter(Stage& stage);
    ~Painter();

    // Looks at the stage, stretched over that many pixels, and returns those that have changed.
    QRegion update(QSize size);
    // Paints those into a picture that shows what the last look saw.
    void draw(QImage& target, const QRegion& region) const;

    // Both, for a picture of its own.
    QRegion paint(QSize size);
    const QImage& image() const { return image_; }

private:
    Stage& stage_;
    QSize size_;
    QImage image_;
    std::unique_ptr<DrawList> shown_;
};

// A node without a parent as a transparent picture: `area`, in its parent's units, fills `size`.
QImage renderNode(const Node& node, const QRectF& area, QSize size);

} // namespace zoo
