/*
 * Start-up runs as a chain of events: each step adds a listener for the end of the next, and the
 * step that follows removes it again. init() waits for a frame, initRoot() builds the popups, and
 * hndFormsClosed() goes through the ad network's form or straight to requestIDFA(), which ends in
 * startApp(). The steps share the variables inherited from ConsentFacts, which the consent and
 * identifier objects get by reference. The chain can run repeatedly, but startAppStarted_ lets
 * releaseGame() run just once.
 */
#include "boot/boot_up.h"

#include "boot/btn_config.h"
#include "engine/stage.h"
#include "platform/application_extension.h"
#include "platform/log.h"

namespace zoo {

BootUp::BootUp(Stage& stage, Platform& platform, QString consentServiceAddress)
    : Actor(stage), ConsentFacts(platform.stores), platform_(platform),
      serviceAddress_(std::move(consentServiceAddress)) {}

void BootUp::init(Clip& root) {
    if (root_)
        return;
    root_ = &root;
    listen(stage(), Event::ENTER_FRAME, &BootUp::initRoot);
    onFrame("privacyTxtMc_22", 1, [this](Clip& holder) { addConfigBtn(holder); });
}

void BootUp::initRoot() {
    // ENTER_FRAME comes again with each frame. Without this, the next one would build a second
    // policy in policy_ and destroy the one that the settings buttons refer to.
    unlisten(stage(), Event::ENTER_FRAME, &BootUp::initRoot);
    hooks.initAppGroup();

    // The callbacks and measures are set before init(), so they are in place whatever it does
    // first.
    PrivacyPolicy& policy = policy_.emplace(stage(), platform_, variables(), serviceAddress_);
    policy.severStringLoaded = [this] { hndSeverStringLoaded(); };
    policy.allFormsClosedFun = [this] { hndFormsClosed(); };
    policy.showAdNetworkForm = [this] { showAdNetworkForm(); };
    policy.btnConfigMagnetCorner = true;
    policy.popupSize = 1.19;
    policy.btnConfigSize = 0.75;
    policy.btnConfigBorder = -12;
    policy.init(*root_);

    policy.setGlobalValue("str_os", policy.platformFacts().platformOS);
    // An int_agree that already has a value is the stored answer, so the chain goes on without
    // waiting for the popups.
    if (!policy.getGlobalValue("int_agree").isNull())
        hndFormsClosed();
}

void BootUp::hndSeverStringLoaded() {
    // Once the bar is filling, nothing would show it again.
    if (!startAppStarted_)
        hooks.showPreloaderBar(false);
}

void BootUp::hndFormsClosed() {
    traceTcfKeys();
    // The listener is added before loadConsent() is called, so that an early COMPLETED is not
    // missed. Where the form is left out, requestIDFA() is called directly and removes the
    // listener itself.
    listen(advertConsent_, AdvertConsent::COMPLETED, &BootUp::requestIDFA);
    advertConsent_.init();

    const bool formIsThePath = variables().getVal("int_fundingchoice") == 1;
    if (formIsThePath)
        hooks.setPreloaderActive(true);
    if (formIsThePath && !isSkipFundingChoice())
        advertConsent_.loadConsent();
    else
        requestIDFA();
}

void BootUp::requestIDFA() {
    // If this listener stayed, a form opened later through showAdNetworkForm() would ask for the
    // identifier again when it completes.
    unlisten(advertConsent_, AdvertConsent::COMPLETED, &BootUp::requestIDFA);
    listen(adId_, AdId::IDFA_RECEIVED, &BootUp::startApp);
    adId_.loadIDFA();
}

void BootUp::startApp() {
    unlisten(adId_, AdId::IDFA_RECEIVED, &BootUp::startApp);
    // Must come before forcePublisherPurposes(), which reads int_iba to choose what it writes.
    if (adId_.trackingEnabled())
        variables().setVal("int_iba", 0);
    settleAdvertising(adId_.id());
    advertConsent_.setTrackingId(trackingId());
    if (!isFundingChoice() && advertConsent_.ageToConsent() && advertConsent_.gdprSupported())
        forcePublisherPurposes();

    // The flag is already true while releaseGame() runs, so hndSeverStringLoaded() can no longer
    // hide the bar that is shown there.
    if (!std::exchange(startAppStarted_, true))
        releaseGame();
    traceVariables();
}

std::optional<QString> BootUp::trackingId() const {
    // Checked before the platform, so a child gets no identifier on either system. iOS without an
    // application object, and systems other than the two named below, end with none as well.
    if (isChild())
        return std::nullopt;
    if (os() == "IOS" && platform_.application)
        return platform_.application->deviceUniqueId();
    return os() == "AND" ? advertiserId() : std::nullopt;
}

// Without the ad network's form, the one answer of the popups stands for every purpose.
void BootUp::forcePublisherPurposes() {
    const bool allowed = isSet("int_iba");
    advertConsent_.setPublisherConsent(allowed ? "1" : "0");
    advertConsent_.setPublisherLegitimateInterest(allowed ? "1111111111" : "0");
    hooks.loadStorageRights();
}

void BootUp::releaseGame() {
    hooks.showPreloaderBar(true);
    // policy_ is filled by now, because the chain starts only from initRoot() or from the policy's
    // own callback.
    policy_->makeCallbackToServer();
    if (os() != "IOS")
        hooks.scanInstalledGames(text("str_app_ids").value_or(""), text("str_keys").value_or(""));
    hooks.watchNetwork();
    acquire();
    traceTcfKeys();
    hooks.setPreloaderActive(false);
}

void BootUp::addConfigBtn(Clip& holder) {
    if (policy_)
        holder.addChild(std::make_shared<BtnConfig>(stage(), *policy_));
}

void BootUp::showAdNetworkForm() {
    // Once requestIDFA() has dropped its own listener, COMPLETED only reloads the rights here and
    // does not run the chain again.
    listen(advertConsent_, AdvertConsent::COMPLETED, &BootUp::reloadRights);
    advertConsent_.loadConsent(ConsentStatus::obtained);
}

void BootUp::reloadRights() {
    hooks.loadStorageRights();
    log_trace(QString("storage %1, create profile %2, select ads %3, measure %4")
                  .arg(advertConsent_.storageSupported())
                  .arg(advertConsent_.createPersonalisedAdsSupported())
                  .arg(advertConsent_.selectPersonalisedAdsSupported())
                  .arg(advertConsent_.measureAdPerformanceSupported()));
    traceVariables();
}

void BootUp::log_trace(const QString& message) { trace("[BootUp] " + message); }

void BootUp::traceVariables() {
    for (const auto& [name, value] : variables().dicVal())
        log_trace(name + " = " + value.toText());
}

// Called when the forms close and again when the game is released, so the log shows the consent
// keys at both points. Each name gets the shared prefix: TCString is read as IABTCF_TCString.
void BootUp::traceTcfKeys() const {
    if (!platform_.application)
        return;
    for (const char* name :
         {"gdprApplies", "TCString", "VendorConsents", "VendorLegitimateInterests",
          "PurposeConsents", "PurposeLegitimateInterests", "PublisherConsent",
          "PublisherLegitimateInterests", "SpecialFeaturesOptIns"}) {
        const QString key = QString("IABTCF_") + name;
        log_trace(key + " = " + platform_.application->preference(key));
    }
}

} // namespace zoo
