// The layer of consent popups. The popups are not built into the game: a script from the consent
// service lists them, each as a row of elements with parameters and commands (docs/consent.md).
//
// The layer is either closed or shows one popup over a cover. Opening a popup builds it afresh.
// The command goto=game closes the layer and ends the consent flow.
#pragma once

#include "privacy/elements/vyn_ef.h"

namespace zoo {

// Holds the elements of the popup that is open.
using VynPopup = Scriptable;

class CtrlEU : public Scriptable, private ScriptHost {
public:
    struct Hooks {
        std::function<void()> flowEnded;
        std::function<void()> showPolicy;
        std::function<void()> showAdNetworkForm;
    };

    CtrlEU(Stage& stage, Platform& platform, ConsentVariables& variables, Hooks hooks);

    // Runs a script's top level and, unless the user has answered before, opens its first popup.
    void parse(const QString& script);
    void gotoPopup(const QString& target) override;
    void popupXY(int x, double y) { curPopUp_->setPosition({static_cast<double>(x), y}); }
    bool isOpen() const { return cover_->parent() != nullptr; }

    // The settings menu borrows these two. The consent button is hidden by a horizontal scale of 0.
    const std::shared_ptr<Clip> btnMainPrivacy;
    const std::shared_ptr<Clip> btnMainConsent;

    double aspectStageWH = 1; // the stage's width over its height
    double popupSize = 1;

private:
    bool hasElement(const QString& name) const override;
    ScriptValue readProperty(const QString& element, QStringView path) override;
    void writeProperty(const QString& element, QStringView path, const ScriptValue& value) override;
    double scaleConsentButton(double scale) override;

    void runTopLevel(QStringView text);
    void screenSizeStretch();
    void listPopups(QStringView text);
    void toGame();
    void showPolicy() { hooks_.showPolicy(); }
    void showSettings();

    void makePopup(const QString& name);
    void makeElement(const NamedText& description);
    void applyParameter(Node& object, const NamedText& parameter);
    void removeCurPopup();
    void dispose();
    void runFramePass();
    bool leadsOn(const std::vector<VynEf*>& elements) const;
    void leaveDeadEnd();

    ConsentVariables& variables_;
    Hooks hooks_;
    Interpreter interpreter_{variables_, *this};
    ElementContext context_;
    std::shared_ptr<Clip> cover_;
    std::shared_ptr<VynPopup> curPopUp_; // a script calls it "this"
    std::map<QString, Scriptable*> registry_;
    std::map<QString, QString> popups_;
    QString firstPopup_;
    bool parsed_ = false;
    int removals_ = 0; // tells a loop that a command has taken its popup away
    int framesInDeadEnd_ = 0;
};

} // namespace zoo
