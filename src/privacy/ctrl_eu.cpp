// How the layer takes in a script. Its popups are in ctrl_eu_popups.cpp.
#include "privacy/ctrl_eu.h"

#include "engine/stage.h"

namespace zoo {

// The cover is made but not added, so the layer starts closed. The popup is added at once, because
// a script's top level may address it as "this" before anything opens.
CtrlEU::CtrlEU(Stage& stage, Platform& platform, ConsentVariables& variables, Hooks hooks)
    : Scriptable(stage), btnMainPrivacy(stage.make("BtnMainPrivacy")),
      btnMainConsent(stage.make("BtnMainConsent")), variables_(variables),
      hooks_(std::move(hooks)), context_{stage, interpreter_, platform},
      cover_(stage.make("McBgCover")), curPopUp_(std::make_shared<VynPopup>(stage)) {
    setName("ctrlEU");
    cover_->setName("cover");
    curPopUp_->setName("curPopUp");
    btnMainPrivacy->setName("btnMainPrivacy");
    btnMainConsent->setName("btnMainConsent");

    for (Clip* button : {btnMainPrivacy.get(), btnMainConsent.get()})
        button->setButtonMode(true);
    listen(*btnMainPrivacy, Event::POINTER_DOWN, &CtrlEU::showPolicy);
    listen(*btnMainConsent, Event::POINTER_DOWN, &CtrlEU::showSettings);
    btnMainConsent->setScaleX(0);

    registry_["this"] = &addChild(curPopUp_);
    exposePart("btnMainPrivacy", [this] { return btnMainPrivacy.get(); });
    exposePart("btnMainConsent", [this] { return btnMainConsent.get(); });
    exposePart("curPopUp", [this] { return curPopUp_.get(); });
    expose(
        "aspectStageWH", [this] { return aspectStageWH; },
        [this](auto& value) { aspectStageWH = value.toNumber(); });
}

void CtrlEU::parse(const QString& script) {
    // Asked twice on purpose. Before the run it decides whether this script replaces the kept one;
    // after it, whether a popup opens, and by then onStart may have changed int_agree.
    const auto answered = [this] { return !variables_.getVal("int_agree").isNull(); };
    if (!answered())
        variables_.keepScript(script);
    // makePopup() does nothing until this is set, so it comes before any command runs.
    parsed_ = true;

    // Without "popup_group" the index is -1, for which left() returns the whole text, so the popup
    // part is empty and parsing stops after the top level.
    const QStringView topLevel = QStringView(script).left(script.indexOf("popup_group"));
    const QStringView popupPart = QStringView(script).sliced(topLevel.size());
    interpreter_.attempt("parse", [&] {
        runTopLevel(topLevel);
        // Must follow the top level, which can set aspectStageWH and the popup's own scale.
        screenSizeStretch();
        if (popupPart.isEmpty())
            return;
        listPopups(popupPart);
        if (!answered())
            makePopup(firstPopup_);
    });
}

// onStart holds commands, while any other name is a property path on the layer, such as
// btnMainConsent.scaleX. Each parameter gets its own attempt.
void CtrlEU::runTopLevel(QStringView text) {
    for (const NamedText& pair : parsePrm(text)) {
        interpreter_.spend(pair.name.size() + Interpreter::propertyWork);
        if (pair.name == u"onStart")
            interpreter_.parseCmdList(pair.text);
        else
            interpreter_.attempt("mainParse: " + pair.name.toString(),
                                 [&] { applyParameter(*this, pair); });
    }
}

// The stage is stretched over the screen. This undoes that, so that popups keep their proportions.
void CtrlEU::screenSizeStretch() {
    const QSizeF screen = stage().screenSize();
    // An empty screen size would also mean dividing by zero below.
    if (!onStage() || screen.isEmpty())
        return;
    // The vertical scale comes first because the horizontal one is derived from it. With a scale
    // and popupSize of 1, a stage aspect of 1.5 and a screen of 1000 by 500, scaleX becomes 1.5 *
    // 500 / 1000 = 0.75.
    curPopUp_->setScaleY(curPopUp_->scaleY() * popupSize);
    curPopUp_->setScaleX(curPopUp_->scaleY() * aspectStageWH * screen.height() / screen.width());
    curPopUp_->setX(curPopUp_->x() * curPopUp_->scaleX());
}

void CtrlEU::listPopups(QStringView text) {
    const auto groups = parseObj(text);
    if (groups.empty())
        throw ScriptFailure("popup_group has no body");
    // Cleared only after the check above, so a script without a body leaves the earlier list as it
    // was.
    popups_.clear();
    for (const auto& [name, body] : parseObj(groups.front().text)) {
        interpreter_.spend(name.size() + Interpreter::propertyWork);
        // The map sorts by name, so the popup that comes first in the script has to be noted here.
        if (popups_.empty())
            firstPopup_ = name.toString();
        // The first of two popups with the same name wins. The body is copied unparsed, and
        // makePopup() parses it at each opening.
        popups_.try_emplace(name.toString(), body.toString());
    }
}

// "game" and "privacy" are reserved, so a popup listed under either name cannot be reached this
// way.
void CtrlEU::gotoPopup(const QString& target) {
    if (target == "game")
        toGame();
    else if (target == "privacy")
        showPolicy();
    else
        makePopup(target);
}

void CtrlEU::toGame() {
    // A script that has set int_callback itself keeps its value, even 0.
    if (variables_.getVal("int_callback").isNull())
        variables_.setVal("int_callback", 1);
    variables_.save();
    hooks_.flowEnded();
    // This also raises removals_, which stops a makePopup() loop whose element asked for the game.
    dispose();
}

void CtrlEU::showSettings() {
    variables_.setVal("int_from_menu", 1);
    // The attempt is needed below because makePopup() throws if the script lists no such popup.
    if (variables_.getVal("int_fundingchoice") == 1)
        hooks_.showAdNetworkForm();
    else
        interpreter_.attempt("showSettings", [this] { makePopup("popup_parents_flag"); });
}

void CtrlEU::applyParameter(Node& object, const NamedText& parameter) {
    interpreter_.spend(parameter.text.size());
    setNestedObj(object, parameter.name, parameter.text.toString());
}

bool CtrlEU::hasElement(const QString& name) const { return registry_.contains(name); }

ScriptValue CtrlEU::readProperty(const QString& element, QStringView path) {
    // at() throws for an unregistered name, so hasElement() should be asked first.
    return getNestedObj(*registry_.at(element), path);
}

void CtrlEU::writeProperty(const QString& element, QStringView path, const ScriptValue& value) {
    interpreter_.spend(Interpreter::propertyWork);
    setNestedObj(*registry_.at(element), path, value);
}

double CtrlEU::scaleConsentButton(double scale) {
    btnMainConsent->setScaleX(scale);
    return btnMainConsent->scaleX();
}

} // namespace zoo
