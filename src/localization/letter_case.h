#pragma once

#include <QString>

namespace zoo {

enum class LetterCase {
    caseNo,
    caseUp,
    caseLow,
    caseUpFirst,    // the first letter of the first word
    caseUpFirstAll, // the first letter of every word; only spaces part words
};

// By the rules of the language with that short code.
QString inCase(const QString& text, LetterCase mode, const QString& shortCode);

} // namespace zoo
