/*
 * Reduces an HTML page in two independent ways. cleanPolicyPage() works by plain text replacement
 * and cuts the page down to its body. simplifyHtml() walks through the characters and builds a new
 * page from the text and a short list of tags, leaving out scripts, styles, comments and the
 * attributes of the source except a link's address. Fixed limits bound the work of both.
 */
#include "privacy/policy_page.h"

#include <QRegularExpression>
#include <QStringList>

namespace zoo {
namespace {

constexpr int cleaningPasses = 500;
constexpr qsizetype longestPage = 300'000;
constexpr int mostTags = 4000;
constexpr qsizetype longestWord = 500; // breaking one across lines takes the square of its length

void replaceFirst(QString& text, QStringView old, const QString& replacement = {}) {
    if (const qsizetype position = text.indexOf(old); position >= 0)
        text.replace(position, old.size(), replacement);
}

// `inside` is what stood between "<" and ">". Empty for a tag that is not kept.
QString simplifyTag(const QString& inside) {
    // The word boundary keeps "body" from passing as "b". Only the matched part is used, so "br /"
    // becomes "br" and attributes fall away.
    static const QRegularExpression kept(R"(\A(/?)(a|b|br|em|h[1-6]|i|li|ol|p|strong|u|ul)\b)",
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression href(R"(\bhref\s*=\s*["']?([^"'\s]*))",
                                         QRegularExpression::CaseInsensitiveOption);
    const QString tag = kept.match(inside).captured().toLower();
    if (tag == "a") {
        // Both arguments are filled in together, so a sequence such as %20 in the address is not
        // taken for a placeholder.
        return QString(R"(<a style="color:%1;font-weight:bold" href="%2">)")
            .arg(LINK_COLOR, href.match(inside).captured(1));
    }
    return tag.isEmpty() ? QString() : '<' + tag + '>';
}

// Where the markup that opens at `start` is over: after its ">", or after all that it hides.
qsizetype endOfMarkup(const QString& html, qsizetype start) {
    // The single "<" has to come last, since it would match the three others as well.
    const std::pair<QStringView, QStringView> spans[] = {
        {u"<!--", u"-->"}, {u"<script", u"</script>"}, {u"<style", u"</style>"}, {u"<", u">"}};
    for (const auto& [opening, closing] : spans) {
        if (!QStringView(html).sliced(start).startsWith(opening, Qt::CaseInsensitive))
            continue;
        const qsizetype end = html.indexOf(closing, start, Qt::CaseInsensitive);
        // Markup that is never closed takes the rest of the page with it.
        return end < 0 ? html.size() : end + closing.size();
    }
    return html.size();
}

} // namespace

QString cleanPolicyPage(QString page) {
    page.truncate(longestPage);
    for (int pass = 0; pass < cleaningPasses; ++pass) {
        const qsizetype before = page.size();
        replaceFirst(page, u"  ");
        replaceFirst(page, u"\t");
        replaceFirst(page, u"<br /><br />", "<br />");
        replaceFirst(page, u"<br />");
        // Each replacement shortens the page, so an unchanged size means that nothing was found in
        // this pass.
        if (page.size() == before)
            break;
    }
    const QString closing = "</body>";
    if (const qsizetype end = page.indexOf(closing); end >= 0)
        page.truncate(end + closing.size());
    // Without a plain body tag indexOf() gives -1, which is raised to 0, and the page is kept from
    // its start.
    return page.sliced(std::max<qsizetype>(page.indexOf("<body>"), 0));
}

QString simplifyHtml(const QString& html) {
    QString simple;
    int tags = 0;
    qsizetype wordLength = 0;
    for (qsizetype i = 0; i < html.size() && simple.size() < longestPage;) {
        if (html[i] != '<') {
            // Only a space ends a word here; tags do not, so a run of letters broken up by tags
            // still counts as one word.
            wordLength = html[i] == ' ' ? 0 : wordLength + 1;
            simple += html[i++];
            if (wordLength == longestWord) {
                simple += ' ';
                wordLength = 0;
            }
            continue;
        }
        const qsizetype end = endOfMarkup(html, i);
        // For a bold tag at i = 0, end is 3 and mid(1, 1) gives "b". Once mostTags have been kept,
        // further tags are dropped but the text between them stays.
        const QString tag = tags < mostTags ? simplifyTag(html.mid(i + 1, end - i - 2)) : QString();
        tags += tag.isEmpty() ? 0 : 1;
        simple += tag;
        i = end;
    }
    return simple;
}

} // namespace zoo
