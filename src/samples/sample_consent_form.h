// The sample ad network's consent form. It asks an adult once, for every purpose together, and
// writes the answer under the TCF keys on a device that has default preferences.
#pragma once

#include "engine/stage.h"
#include "platform/consent_form.h"
#include "platform/platform.h"

namespace zoo {

class SampleConsentForm : public ConsentForm {
public:
    SampleConsentForm(Stage& stage, Platform& platform) : stage_(stage), platform_(platform) {}

    Handle requestUpdate(bool underAgeOfConsent, Done done) override;
    ConsentStatus status() const override { return status_; }
    bool isAvailable() const override;
    Handle load(Done done) override { return fetch(std::move(done)); }
    Handle show(std::function<void()> onDismissed) override;

private:
    Handle fetch(Done done);
    void answer(bool agreed);
    Store& memory() const { return platform_.stores.open("sampleAdNetwork"); }

    Stage& stage_;
    Platform& platform_;
    ConsentStatus status_ = ConsentStatus::unknown;
    Ref<Clip> view_;
    Subscribers<> waiting_;
    Handle dismissal_;
};

} // namespace zoo
