// A box of text, plain or HTML, with its top left corner at the pivot. Qt shapes every script; the
// game's round face comes first and Noto fills in what it lacks. Sizes are in the field's own
// units, and positions in the text count 16-bit units. Text that does not fit runs over the box.
#pragma once

#include "engine/node.h"
#include "engine/symbol.h"

#include <optional>

class QTextDocument;

namespace zoo {

// What is left empty stays as it is.
struct TextFormat {
    std::optional<QString> font{}; // "_sans" and unknown names give the game's face
    std::optional<int> size{};
    std::optional<QColor> color{};
    std::optional<bool> bold{};
    std::optional<bool> italic{};
    std::optional<bool> underline{};
    std::optional<Qt::Alignment> align{};
};

class TextField : public Node {
public:
    // The space between the box and the text.
    static constexpr double gutter = 2;

    explicit TextField(Stage& stage);
    TextField(Stage& stage, const TextLook& look);
    ~TextField() override;

    QString text() const;
    // New text takes the field's format.
    void setText(const QString& text);
    // Nothing that the HTML refers to is loaded.
    void setHtmlText(const QString& html);

    // The field's format, with every member filled in.
    const TextFormat& format() const { return format_; }
    // Changes the field's format and all of the present text.
    void setFormat(const TextFormat& format);
    // Changes only the characters from `begin` up to `end`.
    void setFormat(const TextFormat& format, int begin, int end);
    // "ja", "ko", "zh" or "zh_TW" picks that language's forms of the characters they share.
    void setLanguage(const QString& code);

    void setWordWrap(bool wrap);
    // Gives every line the height that it has in the game's face. Noto's Arabic, Thai and Indian
    // faces would otherwise take up to twice that.
    void setEvenLines(bool even);

    // The width of the widest line and the height of them all.
    double textWidth() const;
    double textHeight() const;
    // In the field's units; nothing if there is no such character.
    std::optional<QRectF> charBoundaries(int index) const;
    // The address of the HTML link at a point in the field's units, or the empty text.
    QString linkAt(QPointF point) const;

    // These size the box and leave the letters alone.
    double width() const override { return size_.width() * scaleX(); }
    double height() const override { return size_.height() * scaleY(); }
    void setWidth(double width) override;
    void setHeight(double height) override;

    QRectF bounds(const QTransform& transform) const override;
    QRectF inkBox() const override;
    void draw(QPainter& painter) const override;

private:
    void applyDefaults();
    void edited();
    double top() const;

    std::unique_ptr<QTextDocument> document_;
    TextFormat format_;
    QString language_;
    QSizeF size_;
    mutable std::optional<QRectF> ink_;
    bool wordWrap_;
    bool middle_;
    bool evenLines_ = false;
};

// "left", "center", "right" or "justify", as services name them; nothing for any other word.
std::optional<Qt::Alignment> alignmentNamed(QStringView name);

} // namespace zoo
