// The consent script and the report. The policy page and the cookie bar are in
// privacy_policy_pages.cpp.
#include "privacy/privacy_policy.h"

#include "engine/stage.h"

namespace zoo {
namespace {

constexpr qsizetype longestScript = 1 << 20; // bytes; it is kept in a store

constexpr char fallbackScript[] =
    "btnMainConsent.scaleX:'0', onStart:' int_callback=0; int_iba=1; int_age=null; "
    "str_country=null; int_agree=null; int_coppa=0; int_coppa_eu=0; int_parental_check=0; "
    "goto=game;'";

} // namespace

void PrivacyPolicy::init(Clip& root) {
    if (!ctrlEU_) {
        if (!DEBUG_POPUP_ALWAYS_ASK_AGE)
            variables_.load();
        ctrlEU_ = std::make_shared<CtrlEU>(
            stage(), platform_, variables_,
            CtrlEU::Hooks{.flowEnded = [this] { onFlowEnded(); },
                          .showPolicy = [this] { show(); },
                          .showAdNetworkForm = [this] { showAdNetworkForm(); }});
    }
    root.addChild(ctrlEU_).setPosition({Stage::stageWidth / 2.0, Stage::stageHeight / 2.0});
    ctrlEU_->aspectStageWH = static_cast<double>(Stage::stageWidth) / Stage::stageHeight;
    ctrlEU_->popupSize = popupSize;

    listen(stage(), Event::ENTER_FRAME, &PrivacyPolicy::watchScript);
    if (getGlobalValue("int_agree") != 1) {
        scriptRequest_ = platform_.http.get(service_.scriptAddress(),
                                            std::bind_front(&PrivacyPolicy::onScript, this));
        return;
    }
    runScript(QString(variables_.defaultSettingsData()));
    btnMainConsent()->setScaleX(getGlobalValue("int_btn_consent").toInt());
    // Unless the script has withdrawn the answer, nobody is waiting for it.
    if (!getGlobalValue("int_agree").isNull())
        unlisten(stage(), Event::ENTER_FRAME, &PrivacyPolicy::watchScript);
}

void PrivacyPolicy::onScript(const HttpResponse& response) {
    if (response.ok() && response.body.size() <= longestScript) {
        severStringLoaded();
        writesBeforeServiceScript_ = variables_.writes();
        runScript(DEBUG_POPUPS_DATA.value_or(response.text()));
        serviceScriptAsked_ = ctrlEU_->isOpen();
        return;
    }
    runFallbackScript();
    if (getGlobalValue("int_agree").isNull())
        makeCallbackToServer(false);
}

// Runs every frame until the flow has ended.
void PrivacyPolicy::watchScript() {
    if (!hasScript_) {
        if (++framesWaited_ > POPUP_REQUST_DELAY)
            runFallbackScript();
    } else if (!ctrlEU_->isOpen()) {
        // The script has broken off: it led nowhere, or a step of it failed. Once the service's
        // script or the player has shown or set anything, the flow ends as goto=game would, so
        // that all of it stands; without an answer the next start asks again. An error page,
        // which does neither, is as good as no script.
        if (serviceScriptActed() || !getGlobalValue("int_agree").isNull())
            ctrlEU_->gotoPopup("game");
        else
            runFallbackScript();
    }
}

void PrivacyPolicy::runScript(const QString& script) {
    scriptRequest_.cancel();
    hasScript_ = !script.isEmpty();
    ctrlEU_->parse(script);
}

bool PrivacyPolicy::serviceScriptActed() const {
    return writesBeforeServiceScript_ &&
           (serviceScriptAsked_ || variables_.writes() != *writesBeforeServiceScript_);
}

void PrivacyPolicy::runFallbackScript() {
    runScript(fallbackScript);
    btnMainConsent()->setScaleX(getGlobalValue("int_agree").toInt());
}

void PrivacyPolicy::onFlowEnded() {
    unlisten(stage(), Event::ENTER_FRAME, &PrivacyPolicy::watchScript);
    allFormsClosedFun();
}

std::shared_ptr<Clip> PrivacyPolicy::btnMainPrivacy() const {
    return ctrlEU_ ? ctrlEU_->btnMainPrivacy : nullptr;
}

std::shared_ptr<Clip> PrivacyPolicy::btnMainConsent() const {
    return ctrlEU_ ? ctrlEU_->btnMainConsent : nullptr;
}

ScriptValue PrivacyPolicy::getGlobalValue(const QString& name) const {
    return ctrlEU_ ? variables_.getVal(name) : ScriptValue();
}

void PrivacyPolicy::setGlobalValue(const QString& name, const ScriptValue& value) {
    if (ctrlEU_)
        variables_.setVal(name, value);
}

void PrivacyPolicy::makeCallbackToServer(bool checkCallBackVar) {
    if (!ctrlEU_ || (checkCallBackVar && getGlobalValue("int_callback") != 1))
        return;
    report_ = platform_.http.get(service_.reportAddress(variables_), [this](auto& response) {
        if (!response.ok())
            return; // int_callback stays 1, and the next start reports again
        variables_.setVal("int_callback", 0);
        variables_.save();
    });
}

} // namespace zoo
