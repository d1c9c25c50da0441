#pragma once

#include "privacy/ctrl_eu.h"
#include "support/consent_stage.h"

namespace zoo {

// The popup layer by itself, at the centre of the stage and unscaled.
class PopupTest : public testing::Test, public ConsentStage {
protected:
    PopupTest() {
        layer.setPosition({640, 384});
        layer.aspectStageWH = 1280.0 / 768;
    }

    // Opens a popup of these elements, with a way out so that it stays.
    void open(const QString& elements) {
        layer.parse("popup_group:{ popup_a:{ ctrl_out:{ onPress:'goto=game;' }, " + elements +
                    " } }");
    }
    Clip& popup() { return layer.clip("curPopUp"); }
    void tapOn(std::string_view path) { tap(popup().clip(path)); }
    // What a script would read, as text.
    QString read(const QString& word) {
        const auto [element, path] = cutAt(word, '.');
        if (element.isEmpty())
            return variables.getVal(word).toText();
        return getNestedObj(popup().clip(element.toString().toStdString()), path).toText();
    }

    int flowsEnded = 0;
    int policiesShown = 0;
    int formsShown = 0;
    ConsentVariables variables{platform.stores};
    CtrlEU& layer = root.addChild(std::make_shared<CtrlEU>(
        stage, platform, variables,
        CtrlEU::Hooks{[this] { ++flowsEnded; }, [this] { ++policiesShown; },
                      [this] { ++formsShown; }}));
};

} // namespace zoo
