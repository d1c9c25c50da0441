// Turns the consent service's policy page into the HTML that the panel shows.
#pragma once

#include <QString>

namespace zoo {

inline constexpr char LINK_COLOR[] = "#FF9715";

// Thins out the page's indentation and line breaks, and keeps only its body.
QString cleanPolicyPage(QString page);

// Keeps the words, and of the markup only paragraphs, headings, lists, emphasis and links. The
// length and the number of tags are bounded too, so that no page can make the layout run away.
QString simplifyHtml(const QString& html);

} // namespace zoo
