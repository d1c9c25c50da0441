/*
 * Finds the pieces of a script by matching marks, and returns them as views, so the script's text
 * must outlive the results. Pairs and objects share one walk: look for an opening mark, find the
 * mark that matches it, ask the name tracker what stood before, and go on after the close. Text
 * that is never closed quietly ends that walk, but makes the command splitter throw.
 */
#include "privacy/script/scanner.h"

#include <algorithm>

namespace zoo {
namespace {

// Follows a text, and knows at any point the name that a pair or object opening there would have:
// the latest word with a colon in it, up to its first colon. Line breaks do not end a word.
class NameTracker {
public:
    explicit NameTracker(QStringView text) : text_(text) {}

    // Positions must not go down from one call to the next, because the tracker moves forward
    // only. In "a:'1', b:'2'" the call for 2 gives "a"; the call for 9 walks on, starts a new word
    // at 7 and gives "b".
    QStringView nameBefore(qsizetype position) {
        for (; next_ < position; ++next_) {
            const QChar character = text_[next_];
            if (character == ' ' || character == '\t' || character == ',') {
                wordStart_ = next_ + 1;
                wordHasColon_ = false;
            } else if (character == ':' && !std::exchange(wordHasColon_, true)) {
                name_ = text_.sliced(wordStart_, next_ - wordStart_);
            }
        }
        return name_;
    }

private:
    QStringView text_;
    QStringView name_;
    qsizetype next_ = 0;
    qsizetype wordStart_ = 0;
    bool wordHasColon_ = false;
};

// The position of the `close` that matches the mark at `opening`, or -1.
qsizetype matchOf(QStringView text, qsizetype opening, char16_t close) {
    qsizetype depth = 1;
    for (qsizetype i = opening + 1; i < text.size(); ++i) {
        // The close is tested first so that quotes work too: with the same mark on both sides, the
        // other order would count the closing quote as a nested opening.
        if (text[i] == close) {
            if (--depth == 0)
                return i;
        } else if (text[i] == text[opening]) {
            ++depth;
        }
    }
    return -1;
}

std::vector<NamedText> namedGroups(QStringView text, char16_t open, char16_t close) {
    std::vector<NamedText> groups;
    NameTracker names(text);
    for (qsizetype opening = text.indexOf(open); opening >= 0;) {
        const qsizetype closing = matchOf(text, opening, close);
        if (closing < 0)
            break;
        groups.push_back({names.nameBefore(opening), text.first(closing).sliced(opening + 1)});
        // Going on after the close leaves nested objects inside the outer one's text, for the
        // caller to scan in turn.
        opening = text.indexOf(open, closing + 1);
    }
    return groups;
}

bool separatesWords(QChar character) {
    return character == ' ' || character == '\t' || character == ';';
}

QStringView firstWord(QStringView text) {
    const auto* begin = std::find_if_not(text.begin(), text.end(), separatesWords);
    return {begin, std::find_if(begin, text.end(), separatesWords)};
}

QStringView lastWord(QStringView text) {
    // A reverse iterator's base() is the place just after its character, so the two bases enclose
    // the word in forward order. Text of separators alone gives an empty word.
    const auto end = std::find_if_not(text.rbegin(), text.rend(), separatesWords);
    return {std::find_if(end, text.rend(), separatesWords).base(), end.base()};
}

} // namespace

ScriptFailure::ScriptFailure(const char* reason, QStringView subject)
    : std::runtime_error(reason + subject.left(80).toString().toStdString()) {}

std::vector<NamedText> parsePrm(QStringView text) { return namedGroups(text, '\'', '\''); }

std::vector<NamedText> parseObj(QStringView text) { return namedGroups(text, '{', '}'); }

std::optional<QStringView> firstGroup(QStringView text, char16_t open, char16_t close) {
    const qsizetype opening = text.indexOf(open);
    const qsizetype closing = opening < 0 ? -1 : matchOf(text, opening, close);
    if (closing < 0)
        return std::nullopt;
    return text.first(closing).sliced(opening + 1);
}

std::vector<QStringView> splitCommands(QStringView list) {
    std::vector<QStringView> pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list[i] == '[') {
            const qsizetype closing = matchOf(list, i, ']');
            if (closing < 0)
                throw ScriptFailure("a block is not closed: ", list.sliced(i));
            // Jumping to the close keeps the block's own semicolons from cutting it. The character
            // after the "]", normally a ";", joins the piece.
            i = closing + 1;
        } else if (list[i] != ';') {
            continue;
        }
        // If a block ends the list, this end lies one past the text; mid() clamps it, where
        // sliced() requires a range that fits.
        pieces.push_back(list.mid(start, i + 1 - start));
        // The next piece's first character, normally a blank, is passed over unseen.
        start = ++i;
    }
    return pieces;
}

std::pair<QStringView, QStringView> wordsAround(QStringView text, QStringView sign) {
    const qsizetype position = text.indexOf(sign);
    if (position < 0)
        return {{}, firstWord(text)};
    // Blanks around the sign do not matter: "a b = c d" cut at "=" gives "b" and "c".
    return {lastWord(text.first(position)), firstWord(text.sliced(position + sign.size()))};
}

std::pair<QStringView, QStringView> cutAt(QStringView word, char16_t mark) {
    const qsizetype position = word.indexOf(mark);
    if (position < 0)
        return {{}, word};
    return {word.first(position), word.sliced(position + 1)};
}

} // namespace zoo
