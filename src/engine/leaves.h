// The nodes that have no children, apart from text fields.
#pragma once

#include "engine/node.h"
#include "engine/symbol.h"

#include <QImage>

namespace zoo {

// An SVG picture, placed by a scene.
class Picture : public Node {
public:
    Picture(Stage& stage, const Artwork& art) : Node(stage), art_(art) {}

    QRectF bounds(const QTransform& transform) const override {
        return transform.mapRect(art_.box);
    }
    const Artwork* artwork() const override { return &art_; }
    QRectF inkBox() const override { return art_.box; }

private:
    const Artwork& art_;
};

// A box of plain colour or an invisible area, with its top left corner at the pivot.
class Shape : public Node {
public:
    Shape(Stage& stage, const ShapeLook& look) : Node(stage), look_(look) {}

    const ShapeLook& look() const { return look_; }
    void setLook(const ShapeLook& look);

    QRectF bounds(const QTransform& transform) const override;
    QRectF inkBox() const override;
    void draw(QPainter& painter) const override;

private:
    ShapeLook look_;
};

// Pixels from elsewhere: a download or a snapshot. One pixel is one unit.
class Bitmap : public Node {
public:
    explicit Bitmap(Stage& stage, const QImage& image = {}) : Node(stage) { setImage(image); }

    const QImage& image() const { return image_; }
    void setImage(const QImage& image);

    QRectF bounds(const QTransform& transform) const override {
        return transform.mapRect(inkBox());
    }
    QRectF inkBox() const override { return image_.rect(); }
    void draw(QPainter& painter) const override;
    // For the painter: the image at that size. The last one is kept, so that moving it is a copy.
    const QImage& scaledTo(QSize size) const;

private:
    QImage image_;
    mutable QImage scaled_;
};

} // namespace zoo
