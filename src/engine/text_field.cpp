/*
 * Lays out, measures and draws text through a QTextDocument. The field's own format supplies the
 * document's default font and options, while formats for a range are written onto the characters
 * themselves and override those defaults. Changes to text, format or size end in edited, which
 * forgets the cached ink box and reports the change. Drawing, links and character boxes all shift
 * by top, because the document itself knows nothing of vertical centring.
 */
#include "engine/text_field.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace zoo {
namespace {

// Text may come from a service, and must not make the game open files or addresses.
class SealedDocument : public QTextDocument {
protected:
    // Does not call the base class, which would try to load the address. Whatever is not an image,
    // such as a style sheet, comes back as empty text.
    QVariant loadResource(int type, const QUrl&) override {
        if (type != ImageResource)
            return QString();
        // Given no image at all, Qt would go and look for the file itself.
        QImage blank(1, 1, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        return blank;
    }
};

// Lists the families in order of preference; a character that one lacks is looked for in the next.
// Chinese, Japanese and Korean share code points whose shapes differ, so the language picks the
// regional face: "ja_JP" gives JP, "zh_TW" gives TC, and any language not named here gives SC.
QStringList familiesFor(const QString& font, const QString& language) {
    const QString code = language.toLower();
    const char* region = code.startsWith("ja")   ? "JP"
                         : code.startsWith("ko") ? "KR"
                         : code == "zh_tw"       ? "TC"
                                                 : "SC";
    QStringList families{"Quicksand",
                         "Noto Sans",
                         "Noto Sans Arabic",
                         "Noto Sans Thai",
                         "Noto Sans Hebrew",
                         "Noto Sans Devanagari",
                         QStringLiteral("Noto Sans CJK ") + region};
    // Qt complains of each face that it tries first and that cannot shape this script.
    if (code == "hi")
        families.prepend(QStringLiteral("Noto Sans Devanagari"));
    // Goes in last, so that a font asked for by name comes before even the Hindi face. A name with
    // a leading underscore is not treated as a family.
    if (!font.isEmpty() && !font.startsWith('_'))
        families.prepend(font);
    return families;
}

constexpr double lineHeightPerSize = 1.25;

// Qt refuses pixel sizes of zero or less, so a size of 0 becomes 1.
int pixelSize(int size) { return std::clamp(size, 1, 512); }

// Quicksand's regular weight is too thin to read on a picture.
QFont::Weight weightOf(bool bold) { return bold ? QFont::Bold : QFont::Medium; }

// An empty option means "leave as it is", so a partial format changes only what it names.
template <class T>
void take(std::optional<T>& kept, const std::optional<T>& given) {
    if (given)
        kept = given;
}

template <class Visit>
void forEachLine(const QTextDocument& document, Visit visit) {
    document.size(); // lays it out
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (int i = 0; i < block.layout()->lineCount(); ++i)
            visit(block.layout()->lineAt(i));
}

} // namespace

TextField::TextField(Stage& stage)
    : TextField(stage, {.size = {100, 100}, .text = {}, .color = Qt::black, .bold = false}) {}

TextField::TextField(Stage& stage, const TextLook& look)
    : Node(stage),
      document_(std::make_unique<SealedDocument>()), format_{QString(),
                                                             look.fontSize,
                                                             look.color,
                                                             look.bold,
                                                             false,
                                                             false,
                                                             look.align & Qt::AlignHorizontal_Mask},
      size_(look.size), wordWrap_(look.wrap), middle_(look.align.testFlag(Qt::AlignVCenter)) {
    document_->setUndoRedoEnabled(false);
    // The margin is part of the document's size, which is why textHeight takes it off twice and
    // inkBox adds it to the text's width.
    document_->setDocumentMargin(gutter);
    applyDefaults();
    setText(look.text);
}

TextField::~TextField() = default;

QString TextField::text() const { return document_->toPlainText(); }

// The empty character format gives the new text no formatting of its own, so it takes the
// document's defaults. Formats set earlier on a range are lost with the old text.
void TextField::setText(const QString& text) {
    document_->clear();
    QTextCursor(document_.get()).insertText(text, QTextCharFormat());
    edited();
}

void TextField::setHtmlText(const QString& html) {
    document_->setHtml(html);
    edited();
}

// Remembers the format for later text and also merges it into the present text, where formats
// already on the characters would otherwise hide the new defaults.
void TextField::setFormat(const TextFormat& format) {
    take(format_.font, format.font);
    take(format_.size, format.size);
    take(format_.color, format.color);
    take(format_.bold, format.bold);
    take(format_.italic, format.italic);
    take(format_.underline, format.underline);
    take(format_.align, format.align);
    applyDefaults();
    setFormat(format, 0, document_->characterCount());
}

// Covers the characters from begin up to, but not including, end, and merges only what the format
// names.
void TextField::setFormat(const TextFormat& format, int begin, int end) {
    QTextCharFormat characters;
    if (format.font)
        characters.setFontFamilies(familiesFor(*format.font, language_));
    if (format.size)
        characters.setProperty(QTextFormat::FontPixelSize, pixelSize(*format.size));
    if (format.color)
        characters.setForeground(*format.color);
    if (format.bold)
        characters.setFontWeight(weightOf(*format.bold));
    if (format.italic)
        characters.setFontItalic(*format.italic);
    if (format.underline)
        characters.setFontUnderline(*format.underline);

    // The count includes the closing paragraph mark: "abc" has 4, and its last cursor position is
    // 3. Qt ignores a position beyond that, so both ends are clamped.
    const int last = document_->characterCount() - 1;
    QTextCursor span(document_.get());
    span.setPosition(std::clamp(begin, 0, last));
    span.setPosition(std::clamp(end, 0, last), QTextCursor::KeepAnchor);
    span.mergeCharFormat(characters);
    if (format.align) {
        // Alignment belongs to whole paragraphs, so a range of one character aligns all of its
        // paragraph. AlignAbsolute keeps left on the left in right-to-left text too.
        QTextBlockFormat lines;
        lines.setAlignment(*format.align | Qt::AlignAbsolute);
        span.mergeBlockFormat(lines);
    }
    edited();
}

// The list of families depends on the language, so the font is set again to rebuild it. This
// reaches the whole text, including ranges that were given another font.
void TextField::setLanguage(const QString& code) {
    if (std::exchange(language_, code) != code)
        setFormat({.font = format_.font});
}

void TextField::setWordWrap(bool wrap) {
    wordWrap_ = wrap;
    applyDefaults();
}

void TextField::setEvenLines(bool even) {
    evenLines_ = even;
    edited();
}

// An infinite or NaN width leaves the old one in place. The width decides where lines break and
// align, so the defaults are applied again.
void TextField::setWidth(double width) {
    if (std::isfinite(width))
        size_.setWidth(std::clamp(width, 0.0, 1e5));
    applyDefaults();
}

// Height has no part in the layout, only in top and bounds, so edited is enough.
void TextField::setHeight(double height) {
    if (std::isfinite(height))
        size_.setHeight(std::clamp(height, 0.0, 1e6));
    edited();
}

// Rebuilds the document's font and options from the field's state; it has to run after a change to
// the format, wrapping or width.
void TextField::applyDefaults() {
    QFont font(familiesFor(format_.font.value_or(QString()), language_));
    font.setPixelSize(pixelSize(format_.size.value_or(0)));
    font.setWeight(weightOf(format_.bold.value_or(false)));
    font.setItalic(format_.italic.value_or(false));
    font.setUnderline(format_.underline.value_or(false));
    // The layout must be the same at every screen size.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    document_->setDefaultFont(font);

    QTextOption option(format_.align.value_or(Qt::AlignLeft) | Qt::AlignAbsolute);
    // Breaks inside a word only where no word boundary will do.
    option.setWrapMode(wordWrap_ ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setTextDirection(Qt::LayoutDirectionAuto);
    option.setUseDesignMetrics(true);
    document_->setDefaultTextOption(option);
    // Set even without wrapping, so that centred and right-aligned lines find their place within
    // the field's width.
    document_->setTextWidth(size_.width());
    edited();
}

// Even lines are applied anew after each edit, because new text brings paragraphs without a set
// height. At size 24 each line is 1.25 × 24 = 30 units high, whatever fonts stand in it.
void TextField::edited() {
    if (evenLines_) {
        QTextBlockFormat lines;
        lines.setLineHeight(lineHeightPerSize * pixelSize(format_.size.value_or(0)),
                            QTextBlockFormat::FixedHeight);
        QTextCursor all(document_.get());
        all.select(QTextCursor::Document);
        all.mergeBlockFormat(lines);
    }
    ink_.reset();
    changed();
}

// The widest line as its text needs it, without the gutters or the space that alignment leaves.
double TextField::textWidth() const {
    double widest = 0;
    forEachLine(*document_,
                [&](const QTextLine& line) { widest = std::max(widest, line.naturalTextWidth()); });
    return widest;
}

double TextField::textHeight() const {
    return document_->isEmpty() ? 0 : document_->size().height() - 2 * gutter;
}

// A document 40 high in a field of 100 starts at 30. Text taller than the field gives a negative
// offset and sticks out equally above and below.
double TextField::top() const {
    return middle_ ? (size_.height() - document_->size().height()) / 2 : 0;
}

// The closing paragraph mark is not a character of the text, so "abc" has boxes for 0 to 2 only.
std::optional<QRectF> TextField::charBoundaries(int index) const {
    if (index < 0 || index >= document_->characterCount() - 1)
        return std::nullopt;
    // The layout counts from the start of its paragraph, so the index is made relative here and
    // the paragraph's corner is added back at the end.
    const QTextBlock block = document_->findBlock(index);
    const QPointF corner = document_->documentLayout()->blockBoundingRect(block).topLeft();
    const int inBlock = index - block.position();
    const QTextLine line = block.layout()->lineForTextPosition(inBlock);
    if (!line.isValid())
        return std::nullopt;
    const QRectF box(QPointF(line.cursorToX(inBlock), line.y()),
                     QPointF(line.cursorToX(inBlock + 1), line.y() + line.height()));
    // In right-to-left text the next cursor position lies to the left, which gives a negative
    // width until it is normalized.
    return box.normalized().translated(corner.x(), corner.y() + top());
}

// Undoes the shift that draw applies, to get back to the document's own coordinates.
QString TextField::linkAt(QPointF point) const {
    return document_->documentLayout()->anchorAt(point - QPointF(0, top()));
}

QRectF TextField::bounds(const QTransform& transform) const {
    return transform.mapRect(QRectF({}, size_));
}

// Kept until the next edit, since finding the widest line visits them all.
QRectF TextField::inkBox() const {
    if (document_->isEmpty())
        return {};
    if (!ink_) {
        // Accents and tails reach a little beyond their lines.
        const double spare = format_.size.value_or(0) / 2.0;
        // How far unwrapped text overruns the field: a text 150 wide in a field of 100 gives 50
        // plus both gutters. It is added on both sides, so the box holds for each alignment.
        const double excess = std::max(0.0, textWidth() + 2 * gutter - size_.width());
        ink_ = QRectF(0, top(), size_.width(), document_->size().height())
                   .adjusted(-spare - excess, -spare, spare + excess, spare);
    }
    return *ink_;
}

// Leaves the painter shifted by top.
void TextField::draw(QPainter& painter) const {
    painter.translate(0, top());
    QAbstractTextDocumentLayout::PaintContext context;
    // Read after the shift, because the painter reports its clip in its current coordinates.
    context.clip = painter.clipBoundingRect();
    // Colours the text that has no colour of its own.
    context.palette.setColor(QPalette::Text, format_.color.value_or(QColor()));
    document_->documentLayout()->draw(&painter, context);
}

// The match is exact, so "Left" is unknown and gives nothing.
std::optional<Qt::Alignment> alignmentNamed(QStringView name) {
    constexpr std::pair<QStringView, Qt::Alignment> alignments[] = {{u"left", Qt::AlignLeft},
                                                                    {u"center", Qt::AlignHCenter},
                                                                    {u"right", Qt::AlignRight},
                                                                    {u"justify", Qt::AlignJustify}};
    for (const auto& [known, alignment] : alignments)
        if (name == known)
            return alignment;
    return std::nullopt;
}

} // namespace zoo
