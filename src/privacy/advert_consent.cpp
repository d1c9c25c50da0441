/*
 * Takes the consent form through a chain of callbacks, update, load and show, with request_
 * holding the handle of the latest step. The chain ends in COMPLETED when a step fails, when no
 * form is called for, or when the form is dismissed. The purposes are then read as bit sets from
 * the device's preferences, except after a failure. Together with the region and age taken in
 * init(), they decide each permission.
 */
#include "privacy/advert_consent.h"

#include "platform/application_extension.h"
#include "platform/log.h"

namespace zoo {
namespace {

enum Purpose { storage = 1, createProfile = 3, selectPersonalisedAds = 4, measureAds = 7 };

AdvertConsent::Purposes readPurposes(const QString& text) {
    AdvertConsent::Purposes purposes;
    // A short text leaves the remaining purposes refused, and characters past the tenth are
    // ignored. "1011" sets bits 0, 2 and 3, which are purposes 1, 3 and 4.
    for (qsizetype i = 0; i < std::min<qsizetype>(text.size(), purposes.size()); ++i)
        purposes[i] = text[i] == '1';
    return purposes;
}

} // namespace

void AdvertConsent::init() {
    if (std::exchange(initialised_, true))
        return;
    ageToConsent_ = !facts_.isChild();
    gdprSupported_ = facts_.approximativeRegion() == "EU";
    loadTFCSettings();
    if (!isSupported())
        dispatchEvent(COMPLETED);
}

void AdvertConsent::loadConsent(ConsentStatus showContentStatus) {
    showStatus_ = showContentStatus;
    if (!isSupported()) {
        complete();
        return;
    }
    // ageToConsent_ starts as false, so before init() a user in the EU counts as under age here.
    const bool underAge = facts_.approximativeRegion() == "EU" && !ageToConsent_;
    request_ = platform_.consentForm->requestUpdate(
        underAge, std::bind_front(&AdvertConsent::onUpdated, this));
}

void AdvertConsent::onUpdated(const QString& error) {
    if (!error.isEmpty())
        fail(error);
    else if (platform_.consentForm->isAvailable())
        request_ = platform_.consentForm->load(std::bind_front(&AdvertConsent::onFormLoaded, this));
    else
        complete();
}

void AdvertConsent::onFormLoaded(const QString& error) {
    if (!error.isEmpty())
        fail(error);
    else if (platform_.consentForm->status() == showStatus_)
        request_ = platform_.consentForm->show([this] { onFormDismissed(); });
    else
        complete();
}

void AdvertConsent::onFormDismissed() {
    // Dismissing the form counts as an answer whatever was chosen on it: CtrlEU::parse() opens no
    // first popup once int_agree is not null.
    facts_.variables().setVal("int_agree", 1);
    complete();
}

void AdvertConsent::complete() {
    loadTFCSettings();
    dispatchEvent(COMPLETED);
}

// Ends the step as complete() does, but leaves the purposes as they were last read.
void AdvertConsent::fail(const QString& error) {
    trace("[AdvertConsent] " + error);
    dispatchEvent(COMPLETED);
}

void AdvertConsent::showConsentForm() {
    if (isSupported())
        request_ = platform_.consentForm->show([] {});
}

int AdvertConsent::consentStatus() const {
    return isSupported() ? static_cast<int>(platform_.consentForm->status()) : -1;
}

void AdvertConsent::loadTFCSettings() {
    const ApplicationExtension* application = platform_.application;
    if (!application)
        return;
    setPublisherConsent(application->preference("IABTCF_PublisherConsent"));
    setPublisherLegitimateInterest(application->preference("IABTCF_PublisherLegitimateInterests"));
    setAdvertSpecialFeatures(application->preference("IABTCF_SpecialFeaturesOptIns"));
}

void AdvertConsent::setPublisherConsent(const QString& value) { consent_ = readPurposes(value); }

void AdvertConsent::setPublisherLegitimateInterest(const QString& value) {
    legitimateInterest_ = readPurposes(value);
}

void AdvertConsent::setAdvertSpecialFeatures(const QString& value) {
    specialFeatures_ = readPurposes(value);
}

bool AdvertConsent::storageSupported() const {
    // Outside the GDPR's region neither age nor purposes matter. Inside it, an adult's consent or
    // legitimate interest is enough, and either one sets the bit in the union.
    return !gdprSupported_ || (ageToConsent_ && (consent_ | legitimateInterest_)[storage - 1]);
}

// Beyond storage, only legitimate interest counts.
bool AdvertConsent::permits(int purpose) const {
    // Purpose 7, for example, reads bit 6, and only once storage has been granted.
    return !gdprSupported_ || (storageSupported() && legitimateInterest_[purpose - 1]);
}

bool AdvertConsent::createPersonalisedAdsSupported() const { return permits(createProfile); }

bool AdvertConsent::selectPersonalisedAdsSupported() const {
    return permits(selectPersonalisedAds);
}

bool AdvertConsent::measureAdPerformanceSupported() const {
    // permits() ignores age outside the GDPR's region, so the age is checked here to refuse
    // children there too.
    return ageToConsent_ && permits(measureAds);
}

} // namespace zoo
