// The promotion client's string engine. It has no picker: it takes up the player's choice from the
// store whenever loadCookiesOrUseOSlangOrSetDefault is called.
#pragma once

#include "engine/clip.h"
#include "localization/string_engine.h"

namespace zoo {

class LocalizationVyn : public StringEngine, public Owner {
public:
    using StringEngine::StringEngine;

    void lcTxt(TextField& tf, const QString& dicKey, int maxLine = 3,
               LetterCase toCase = LetterCase::caseNo) {
        locText(tf, dicKey, maxLine, true, toCase);
    }
    // For a field of writeInArea, whose next text then registers it afresh.
    void removeTextFieldFromRedrawList(const TextField& tf) { forgetArea(tf); }

    // Makes the clip one button, which shows its second frame under the pointer.
    void mcToBtn(Clip& mc);

    // Called after each loading of a language.
    std::function<void()> changeLangEvent;

private:
    void languageChanged() override;
    void showHover(Event& event);
};

} // namespace zoo
