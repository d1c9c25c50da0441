// Cuts the text of a consent script into its pieces. The results are views into that text.
//
//   onStart:'int_iba=0;', popup_group:{ popup_age:{ btn_ok:{ text:'OK', onPress:'goto=game;' } } }
//
// A pair is name:'value' and an object is name:{body}. Neither scanner knows of the other's marks,
// and nothing can be escaped. Every scan is one pass, so a long script cannot hold the game up.
#pragma once

#include <QString>

#include <optional>
#include <stdexcept>
#include <vector>

namespace zoo {

// A step of a script that cannot be carried out. It abandons the run that it is in.
struct ScriptFailure : std::runtime_error {
    explicit ScriptFailure(const char* reason, QStringView subject = {});
};

struct NamedText {
    QStringView name;
    QStringView text;
};

std::vector<NamedText> parsePrm(QStringView text); // the pairs
std::vector<NamedText> parseObj(QStringView text); // the outermost objects

// What stands between the first `open` and the `close` that matches it.
std::optional<QStringView> firstGroup(QStringView text, char16_t open, char16_t close);

// The pieces of a command list, each ending at a ";" or just after a [block]. Throws on a block
// that is never closed.
std::vector<QStringView> splitCommands(QStringView list);

// The words on either side of the first `sign`. Without one the left word is empty and the right
// word is the text's first.
std::pair<QStringView, QStringView> wordsAround(QStringView text, QStringView sign);

// "btn_ok.txt.x" cut at '.' is {"btn_ok", "txt.x"}; without the mark, the first half is empty.
std::pair<QStringView, QStringView> cutAt(QStringView word, char16_t mark);

} // namespace zoo
