// Gives a platform the sample ad network, its consent form and the sample rating extension, for as
// long as this object lives. Those that the device has itself are left alone.
#pragma once

#include "samples/sample_ad_network.h"
#include "samples/sample_consent_form.h"
#include "samples/sample_store_rating.h"

namespace zoo {

class SampleExtensions {
public:
    SampleExtensions(Stage& stage, Platform& platform)
        : adNetwork_(platform.adNetwork, stage, platform),
          consentForm_(platform.consentForm, stage, platform),
          storeRating_(platform.storeRating, stage, platform) {}

private:
    template <class Interface, class Sample>
    class Loan {
    public:
        Loan(Interface*& slot, Stage& stage, Platform& platform) : slot_(slot) {
            if (!slot)
                slot = &sample_.emplace(stage, platform);
        }
        ~Loan() {
            if (sample_)
                slot_ = nullptr;
        }
        Loan(const Loan&) = delete;
        Loan& operator=(const Loan&) = delete;

    private:
        Interface*& slot_;
        std::optional<Sample> sample_;
    };

    Loan<AdNetwork, SampleAdNetwork> adNetwork_;
    Loan<ConsentForm, SampleConsentForm> consentForm_;
    Loan<StoreRating, SampleStoreRating> storeRating_;
};

} // namespace zoo
