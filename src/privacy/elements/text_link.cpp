/*
 * Splits a text with a link into the plain text to show, the range of the link's words in it, and
 * the link's options. An option that is absent leaves its member at the default, independently of
 * the others.
 */
#include "privacy/elements/text_link.h"

#include "privacy/script/value.h"

namespace zoo {
namespace {

// All that follows the option's first occurrence.
std::optional<QString> after(const QString& text, QStringView option) {
    const qsizetype position = text.indexOf(option);
    return position < 0 ? std::nullopt : std::optional(text.sliced(position + option.size()));
}

QString leadingNumber(const QString& text) {
    // Stops at the first character that is neither a digit nor a dot, so "30 onPress" gives "30"
    // and "big" gives an empty text.
    const auto end = std::ranges::find_if(text, [](QChar c) { return !c.isDigit() && c != '.'; });
    return text.first(end - text.begin());
}

} // namespace

std::optional<TextLink> TextLink::find(const QString& text) {
    const QString closingTag = "</a>";
    const qsizetype tagStart = text.indexOf("<a");
    const qsizetype tagEnd = tagStart < 0 ? -1 : text.indexOf('>', tagStart);
    const qsizetype closing = text.indexOf(closingTag);
    // A missing closing tag makes closing -1, which is below tagEnd too, so this one test covers
    // both a missing and a misplaced tag.
    if (tagEnd < 0 || closing < tagEnd)
        return std::nullopt;

    const QString words = text.first(closing).sliced(tagEnd + 1);
    // With "Hi " before the link, "you" as its words and "!" after it, shown is "Hi you!", begin
    // is 3 and end is 6.
    TextLink link{.shown = text.first(tagStart) + words + text.sliced(closing + closingTag.size()),
                  .begin = static_cast<int>(tagStart),
                  .end = static_cast<int>(tagStart + words.size())};

    constexpr qsizetype colorLength = 8; // 0xRRGGBB
    if (const auto rest = after(text, u"color="))
        link.color = QColor(static_cast<QRgb>(ScriptValue(rest->left(colorLength)).toInt()));
    if (const auto rest = after(text, u"underline="))
        link.underline = rest->startsWith('1');
    if (const auto rest = after(text, u"textSize=")) {
        if (const int size = ScriptValue(leadingNumber(*rest)).toInt(); size > 0)
            link.size = size;
    }
    if (const auto rest = after(text, u"onPress=["); rest && rest->contains(']'))
        link.commands = rest->first(rest->indexOf(']'));
    return link;
}

} // namespace zoo
