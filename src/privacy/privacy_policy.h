// The front of the consent library. It makes every request to the consent service, and owns the
// popup layer, the policy panel and the cookie bar.
//
// The game must start whatever the service does. When its script does not come in time, or comes
// and does nothing, a fallback script ends the flow without asking. A script that breaks off ends
// the flow with what it has recorded. Either way the next start asks again.
#pragma once

#include "privacy/consent_service.h"
#include "privacy/ctrl_eu.h"
#include "privacy/policy_panel.h"
#include "privacy/privacy_bottom_bar.h"

namespace zoo {

class PrivacyPolicy : public Actor {
public:
    static constexpr int POPUP_REQUST_DELAY = 150; // frames to wait for the script
    static constexpr int CALL_TRY_EVERY_SEC = 240; // frames between tries for the policy page
    static constexpr int CALL_TRY_MAX = 5;
    static constexpr int MIN_TEXT_LEN = 3000; // anything shorter is not a policy
    static constexpr char DIRECTORY[] = "privacyPolicyNorvessa";

    // Shows the cached policy and asks for a fresh one.
    PrivacyPolicy(Stage& stage, Platform& platform, ConsentVariables& variables,
                  const QString& serviceAddress);

    // The host's settings, made before init().
    std::function<void()> severStringLoaded = [] {}; // the service's script has arrived
    std::function<void()> allFormsClosedFun = [] {}; // a script has said goto=game
    std::function<void()> showAdNetworkForm = [] {}; // the consent button asks for that form
    double popupSize = 1;
    bool btnConfigMagnetCorner = false; // the settings button goes right into its corner
    double btnConfigSize = 1;
    int btnConfigBorder = 5;
    bool show_EUbar = false;

    // For working on scripts and on the cookie bar.
    bool DEBUG = false; // the bar shows whatever has been agreed or answered
    bool DEBUG_POPUP_ALWAYS_ASK_AGE = false;
    std::optional<QString> DEBUG_POPUPS_DATA; // stands in for the service's script

    // Puts the popup layer on `root`, and replays the kept script or asks for a new one.
    void init(Clip& root);
    const PlatformPrivacy& platformFacts() const { return service_.platform(); }

    // Before init() these give null and do nothing.
    std::shared_ptr<Clip> btnMainPrivacy() const;
    std::shared_ptr<Clip> btnMainConsent() const;
    ScriptValue getGlobalValue(const QString& name) const;
    void setGlobalValue(const QString& name, const ScriptValue& value);
    // Reports the variables to the service; with the check, only if int_callback is 1.
    void makeCallbackToServer(bool checkCallBackVar = true);

    void show() { panel_->open(); }
    void hide() { panel_->close(); }
    void disposeLoading(); // stops trying for the policy page

    // Asks the service whether to show the cookie bar.
    void EUzone(Clip& root, int barHeight = 0);
    void hideBar();
    void saveAgree();

private:
    void onScript(const HttpResponse& response);
    void watchScript();
    void runScript(const QString& script);
    void runFallbackScript();
    // Whether the service's script, or the player answering it, has shown or set anything.
    bool serviceScriptActed() const;
    void onFlowEnded();

    void requestPolicy();
    void retryPolicy();
    void updText(const QString& text, bool fromHtml);

    void onCookieAnswer(const HttpResponse& response);
    void onBarAccepted();
    void onLearnMore();
    QString cacheFile(const QString& name) const;

    Platform& platform_;
    ConsentVariables& variables_;
    ConsentService service_;

    std::shared_ptr<CtrlEU> ctrlEU_;
    Handle scriptRequest_;
    Handle report_;
    bool hasScript_ = false;
    // What the service's script has done in this start, if it has come.
    std::optional<int> writesBeforeServiceScript_;
    bool serviceScriptAsked_ = false; // its first popup opened
    int framesWaited_ = 0;

    std::shared_ptr<PolicyPanel> panel_;
    std::vector<Handle> policyRequests_;
    int callDelay_ = CALL_TRY_EVERY_SEC;
    int callCount_ = 0;

    std::shared_ptr<PrivacyBottomBar> bottomBar_;
    Handle cookieRequest_;
    Ref<Clip> barScreen_; // the tries for the policy end when this leaves barScreenFrame_
    int barScreenFrame_ = 0;
    int barHeight_ = 150;
    QString learnMoreLink_;
};

} // namespace zoo
