// The one link that a popup's text may hold:
//
//   Read our <a color=0xFF9715 underline=1 textSize=30 onPress=[goto=privacy;]>policy</a>.
//
// Its four options are looked for in the whole text, not only inside the tag.
#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace zoo {

struct TextLink {
    // Nothing when the text has no link, or a malformed one.
    static std::optional<TextLink> find(const QString& text);

    QString shown; // the text without the tags
    int begin = 0; // of the link's words, in `shown`
    int end = 0;
    std::optional<QColor> color;
    std::optional<int> size;
    bool underline = false;
    QString commands;
};

} // namespace zoo
