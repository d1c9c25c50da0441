#include "localization/text_fitting.h"

#include <cmath>

namespace zoo {
namespace {

constexpr int margin = 5;
constexpr int mostPasses = 100;

// Its horizontal scale on the stage over its vertical one.
double aspectOf(const TextField& field) {
    const QTransform transform = field.stageTransform();
    const double aspect = transform.m11() / transform.m22();
    return std::isfinite(aspect) ? aspect : 1;
}

// Squeezed fields are given a wider berth.
double widthFactorOf(const TextField& field) {
    const double percent = std::floor(aspectOf(field) * 100 + 0.5);
    return percent == 75 || percent == 80 ? 1.1 : 1;
}

// Sets the text, with a break at the last space wherever it grows too wide. Gives the number
// of lines, and stops counting once it is past `maxLine`, as it is for a word too wide by itself.
int claclLen(TextField& field, const QString& text, int maxLine, double widthFactor) {
    const auto tooWide = [&](const QString& part) {
        field.setText(part);
        return std::trunc(field.textWidth() * widthFactor) > std::trunc(field.width());
    };
    if (!tooWide(text))
        return 1;
    const int tooMany = maxLine + 1;
    if (maxLine <= 1 || !text.contains(' '))
        return tooMany;

    int lines = 1;
    QString built;
    for (const QChar character : text) {
        built += character;
        if (!tooWide(built))
            continue;
        const qsizetype space = built.lastIndexOf(' ');
        if (space < 0 || ++lines > maxLine)
            return tooMany;
        built[space] = '\n';
    }
    return lines;
}

} // namespace

int shrinkToFit(TextField& field, const QString& text, int maxLine, int largest) {
    const double widthFactor = widthFactorOf(field);
    field.setWordWrap(false);
    field.setEvenLines(true);
    for (int size = largest; size > largest - mostPasses; --size) {
        field.setText({});
        field.setFormat({.size = size, .bold = true});
        if (claclLen(field, text, maxLine, widthFactor) <= maxLine &&
            field.textHeight() + margin <= std::trunc(field.height()) &&
            field.textWidth() * widthFactor + margin <= std::trunc(field.width()))
            return size;
    }
    field.setText(text);
    return *field.format().size;
}

void centreOn(TextField& field, double centreLine) {
    field.setY(centreLine - TextField::gutter - field.textHeight() * aspectOf(field) / 2);
}

} // namespace zoo
