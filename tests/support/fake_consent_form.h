/*
 * Plays the platform's consent form with outcomes that a test sets as plain fields. Updating and
 * loading answer through the platform's completions, while a shown form answers only when the test
 * dismisses it.
 */
#pragma once

#include "platform/consent_form.h"
#include "platform/platform.h"

namespace zoo {

// Installs itself as the platform's consent form. Once shown, it stays until dismiss().
class FakeConsentForm : public ConsentForm {
public:
    explicit FakeConsentForm(Platform& platform) : completions_(platform.completions) {
        platform.consentForm = this;
    }

    Handle requestUpdate(bool underAgeOfConsent, Done done) override {
        underAge = underAgeOfConsent;
        // The error is bound by value here, so a test has to set it before the request, not before
        // the delivery.
        return completions_.post(std::bind_front(done, updateError));
    }
    ConsentStatus status() const override { return current; }
    bool isAvailable() const override { return available; }
    Handle load(Done done) override { return completions_.post(std::bind_front(done, loadError)); }
    Handle show(std::function<void()> onDismissed) override {
        ++showings;
        return dismissal_.add(std::move(onDismissed));
    }
    void dismiss() {
        // Changed before the listeners are told, so one that reads status() at once finds the
        // consent obtained.
        current = ConsentStatus::obtained;
        dismissal_.notify();
    }

    ConsentStatus current = ConsentStatus::required;
    bool available = true;
    QString updateError;
    QString loadError;
    bool underAge = false;
    int showings = 0;

private:
    Completions& completions_;
    Subscribers<> dismissal_;
};

} // namespace zoo
