// A string engine whose language the player can change, through its picker.
#pragma once

#include "localization/mc_combo_box.h"

namespace zoo {

class Localization : public StringEngine {
public:
    Localization(Stage& stage, Platform& platform, int flagColumnNum = 3,
                 MenuAlignment alignment = MenuAlignment::menuAlignmentCenter);
    ~Localization() override;

    // The one picker. It is made when first asked for: its rows need the fonts of every script,
    // which the first picture should not wait for.
    std::shared_ptr<McComboBox> mcComboBox();

private:
    void languageChanged() override;

    Stage& stage_;
    int flagColumnNum_;
    MenuAlignment alignment_;
    std::shared_ptr<McComboBox> picker_;
};

} // namespace zoo
