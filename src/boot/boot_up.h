// Conducts the start of the game, from its first frame on:
//
//   the consent popups, or the stored answer -> the ad network's form, if that is the consent path
//   -> the advertising identifier -> startApp, which lets the ads and the preloader go on
//
// A step that is unsupported or fails leads on to the next. The chain runs again whenever popups
// that were reopened from the settings button end; those later passes only refresh the facts.
#pragma once

#include "boot/ad_id.h"
#include "privacy/advert_consent.h"
#include "privacy/privacy_policy.h"

namespace zoo {

class BootUp : public Actor, public ConsentFacts {
public:
    // What start-up does to the rest of the game, which may fill these in until its first frame.
    struct Hooks {
        std::function<void(bool)> setPreloaderActive = [](bool) {};
        std::function<void(bool)> showPreloaderBar = [](bool) {}; // shown: on its first frame
        std::function<void()> initAppGroup = [] {};
        // Comma-separated package identifiers and game keys, empty when the script gave none.
        std::function<void(const QString& appIds, const QString& keys)> scanInstalledGames =
            [](const QString&, const QString&) {};
        std::function<void()> loadStorageRights = [] {}; // the permissions may have changed
        std::function<void()> watchNetwork = [] {};
    };

    BootUp(Stage& stage, Platform& platform, QString consentServiceAddress);

    Hooks hooks;

    // Starts the chain at the next frame. The popups will lie on `root`.
    void init(Clip& root);

    AdvertConsent& advertConsent() { return advertConsent_; }
    // Puts the settings button into a screen's holder clip.
    void addConfigBtn(Clip& holder);

private:
    void initRoot();
    void hndSeverStringLoaded();
    void hndFormsClosed();
    void requestIDFA();
    void startApp();
    std::optional<QString> trackingId() const;
    void forcePublisherPurposes();
    void releaseGame();

    void showAdNetworkForm();
    void reloadRights();

    static void log_trace(const QString& message);
    void traceVariables();
    void traceTcfKeys() const;

    Platform& platform_;
    QString serviceAddress_;
    Ref<Clip> root_;
    std::optional<PrivacyPolicy> policy_;
    AdvertConsent advertConsent_{platform_, *this};
    AdId adId_{stage(), platform_, *this};
    bool startAppStarted_ = false;
};

} // namespace zoo
