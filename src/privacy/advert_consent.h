// Runs the ad network's consent form, and answers what the game may do with data.
//
// The permissions follow IAB TCF v2, which numbers the purposes that data is used for from 1 to 10.
// They depend on the region and the user's age, both fixed by init(), and in the EU on the purposes
// that an adult has allowed. Before init() nothing but basic ads is permitted.
#pragma once

#include "platform/consent_form.h"
#include "platform/platform.h"
#include "privacy/consent_facts.h"

#include <bitset>

namespace zoo {

class AdvertConsent : public EventDispatcher {
public:
    // The consent step is over, however it went.
    static constexpr std::string_view COMPLETED = "COMPLETED";

    using Purposes = std::bitset<10>; // bit 0 is purpose 1

    AdvertConsent(Platform& platform, ConsentFacts& facts) : platform_(platform), facts_(facts) {}

    bool isSupported() const { return platform_.consentForm != nullptr; }
    // Only the first call does anything. Without an ad network it dispatches COMPLETED at once.
    void init();

    // Shows the form if the user's status is the given one, and ends with COMPLETED.
    void loadConsent(ConsentStatus showContentStatus = ConsentStatus::required);
    void showConsentForm();
    int consentStatus() const; // -1 without an ad network
    // Reads the purposes from the device's default preferences.
    void loadTFCSettings();

    // Each takes a text of "0" and "1", one character a purpose.
    void setPublisherConsent(const QString& value);
    void setPublisherLegitimateInterest(const QString& value);
    void setAdvertSpecialFeatures(const QString& value);
    Purposes publisherConsent() const { return consent_; }
    Purposes publisherLegitimateInterest() const { return legitimateInterest_; }
    Purposes advertSpecialFeatures() const { return specialFeatures_; }

    bool gdprSupported() const { return gdprSupported_; }
    bool ageToConsent() const { return ageToConsent_; }
    bool allEnabled() const { return !gdprSupported_ && ageToConsent_; }

    void setTrackingId(std::optional<QString> trackingId) { trackingId_ = std::move(trackingId); }
    const std::optional<QString>& getTrackingId() const { return trackingId_; }

    bool storageSupported() const;
    bool basicAdsSupported() const { return true; }
    bool createPersonalisedAdsSupported() const;
    bool selectPersonalisedAdsSupported() const;
    bool measureAdPerformanceSupported() const;

private:
    void onUpdated(const QString& error);
    void onFormLoaded(const QString& error);
    void onFormDismissed();
    void complete();
    void fail(const QString& error);
    bool permits(int purpose) const;

    Platform& platform_;
    ConsentFacts& facts_;
    Handle request_;
    ConsentStatus showStatus_ = ConsentStatus::required;
    bool initialised_ = false;
    bool gdprSupported_ = true;
    bool ageToConsent_ = false;
    std::optional<QString> trackingId_;
    Purposes consent_;
    Purposes legitimateInterest_;
    Purposes specialFeatures_;
};

} // namespace zoo
