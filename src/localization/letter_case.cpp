/*
 * Changes the case of a whole text, or of the first letter of one word or of every word, with
 * Turkish handled apart.
 */
#include "localization/letter_case.h"

#include <QStringList>

namespace zoo {

QString inCase(const QString& text, LetterCase mode, const QString& shortCode) {
    // Turkish has an i with a dot and one without, and each keeps to its kind.
    const bool turkish = shortCode == "TR";
    const auto upper = [&](QString part) {
        return (turkish ? part.replace(u'i', u'İ') : part).toUpper();
    };
    const auto lower = [&](QString part) {
        return (turkish ? part.replace(u'I', u'ı').replace(u'İ', u'i') : part).toLower();
    };

    switch (mode) {
    case LetterCase::caseNo: return text;
    case LetterCase::caseUp: return upper(text);
    case LetterCase::caseLow: return lower(text);
    case LetterCase::caseUpFirst:
    case LetterCase::caseUpFirstAll: break;
    }
    QStringList words = text.split(' ');
    for (QString& word : words) {
        // Spaces side by side give empty words. They stay in the list so that join() restores the
        // spacing, and the search for the first word passes over them.
        if (word.isEmpty())
            continue;
        word.replace(0, 1, upper(word.left(1)));
        if (mode == LetterCase::caseUpFirst)
            break;
    }
    return words.join(' ');
}

} // namespace zoo
