/*
 * Adds the picker to a string engine. A choice in the picker comes back through a callback to
 * changeLang(), which ends in languageChanged() and so redraws the picker's box.
 */
#include "localization/localization.h"

#include "platform/log.h"

namespace zoo {

Localization::Localization(Stage& stage, Platform& platform, int flagColumnNum,
                           MenuAlignment alignment)
    : StringEngine(platform), stage_(stage), flagColumnNum_(flagColumnNum), alignment_(alignment) {
    trace("[Localization v1.73]");
}

// The picker may still be in a scene, and must not call back.
Localization::~Localization() {
    if (picker_)
        picker_->retire();
}

std::shared_ptr<McComboBox> Localization::mcComboBox() {
    redrawTextFieldsText();
    if (!picker_) {
        const auto change = [this](const LocLanguage& lang) { changeLang(lang); };
        picker_ = std::make_shared<McComboBox>(stage_, *this, change, flagColumnNum_, alignment_);
        // Rows take their places in the order of adding, so the grid follows the order of
        // registration.
        for (const LocLanguage& lang : registeredLanguages())
            picker_->addLang(lang);
        // The language was chosen before this picker existed, so it has to be told now. A language
        // must therefore be set before the first call.
        languageChanged();
    }
    return picker_;
}

void Localization::languageChanged() {
    if (picker_)
        picker_->redrawChosenLang(currentLanguage());
}

} // namespace zoo
