/*
 * Works out whether consent is needed, shows the form and records the answer. An update sets the
 * status from the age flag and from what an earlier answer left in the store. A press on either
 * button stores the new answer and then notifies those who called show(). Updating and loading
 * share one fetch, which reports a missing connection as an error text.
 */
#include "samples/sample_consent_form.h"

#include "platform/application_extension.h"
#include "samples/sample_view.h"

namespace zoo {
namespace {

// Each of these keys holds one digit for each purpose, vendor or feature.
constexpr std::pair<const char*, int> choiceKeys[] = {
    {"IABTCF_PurposeConsents", 10},      {"IABTCF_PurposeLegitimateInterests", 10},
    {"IABTCF_PublisherConsent", 10},     {"IABTCF_PublisherLegitimateInterests", 10},
    {"IABTCF_VendorConsents", 1},        {"IABTCF_VendorLegitimateInterests", 1},
    {"IABTCF_SpecialFeaturesOptIns", 2},
};

} // namespace

Handle SampleConsentForm::requestUpdate(bool underAgeOfConsent, Done done) {
    if (underAgeOfConsent)
        status_ = ConsentStatus::notRequired;
    else
        status_ = memory().has("agreed") ? ConsentStatus::obtained : ConsentStatus::required;
    // The status is already set by now, so it changes even if the fetch reports an error.
    return fetch(std::move(done));
}

bool SampleConsentForm::isAvailable() const {
    return status_ == ConsentStatus::required || status_ == ConsentStatus::obtained;
}

Handle SampleConsentForm::fetch(Done done) {
    const QString error = platform_.network.isReachable() ? "" : "no connection";
    return platform_.completions.post(std::bind_front(std::move(done), error));
}

Handle SampleConsentForm::show(std::function<void()> onDismissed) {
    // While the form is up, a further call just adds its callback to those waiting.
    if (!view_) {
        SampleView& view = SampleView::open(stage_, "sampleConsentForm", SampleView::Kind::dialog);
        view.onButton("agree", [this] { answer(true); });
        view.onButton("refuse", [this] { answer(false); });
        view_ = &view;
    }
    return waiting_.add(std::move(onDismissed));
}

void SampleConsentForm::answer(bool agreed) {
    status_ = ConsentStatus::obtained;
    memory().set("agreed", agreed);
    memory().flush();
    if (ApplicationExtension* application = platform_.application) {
        application->setPreference("IABTCF_gdprApplies", "1");
        application->setPreference("IABTCF_TCString", agreed ? "sample-agreed" : "sample-refused");
        // Agreeing writes "11" for a key of two digits, and refusing writes "00".
        for (const auto& [key, digits] : choiceKeys)
            application->setPreference(key, QString(digits, agreed ? '1' : '0'));
    }
    // This comes last, so that the callbacks find the new status and preferences in place.
    dismissal_ = platform_.completions.post([this] { waiting_.notify(); });
}

} // namespace zoo
