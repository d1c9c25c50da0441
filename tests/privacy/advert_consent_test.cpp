/*
 * Checks what adverts may do with a user's data, and how the consent form is gone through. A
 * simulated phone gets its country and a child flag before consent is initialised, and nothing is
 * permitted until then. Outside the EU the answers follow from those facts; inside it, from the
 * purposes stored as preferences. Loading consent then runs by delivered completions up to a
 * single completed event.
 */
#include "privacy/advert_consent.h"

#include "simulated/simulated_platform.h"
#include "support/fake_consent_form.h"

#include <gmock/gmock.h>

namespace zoo {
namespace {

struct Phone : Owner {
    Phone(const QString& country, const QString& childFlag) {
        facts.variables().setVal("str_country", country);
        facts.variables().setVal(childFlag, 1);
        listen(consent, AdvertConsent::COMPLETED, &Phone::onCompleted);
    }
    void onCompleted() { ++completed; }

    // Storage, create a profile, select personalised ads, measure.
    QString permissions() const {
        return QString(consent.storageSupported() ? "s" : "-") +
               (consent.createPersonalisedAdsSupported() ? 'c' : '-') +
               (consent.selectPersonalisedAdsSupported() ? 'p' : '-') +
               (consent.measureAdPerformanceSupported() ? 'm' : '-');
    }

    // The order matters: the facts use the platform's stores, and the consent uses both.
    SimulatedPlatform device{{.device = DeviceKind::android}};
    Platform& platform = device.platform();
    ConsentFacts facts{platform.stores};
    AdvertConsent consent{platform, facts};
    int completed = 0;
};

TEST(AdvertConsent, PermissionsFollowRegionAgeAndPurposes) {
    const char* all = "1111111111";
    // In the EU each character stands for one purpose, and only a 1 grants it. Storage, the first,
    // may come from either string, and without it nothing else counts, as the 0 with 0111111111
    // shows. The third, fourth and seventh of the legitimate interests give c, p and m; full
    // consent alone gives only s. Elsewhere the strings are ignored and a child only loses
    // measuring.
    const std::array<QString, 5> cases[] = {
        // country, child flag, consent, legitimate interest, permissions
        {"US", "", "", "", "scpm"},
        {"US", "int_coppa", all, all, "scp-"},
        {"null", "int_coppa_wr", "", "", "scp-"},
        {"EU", "int_coppa_eu", all, all, "----"},
        {"EU", "", "", "", "----"},
        {"EU", "", all, "", "s---"},
        {"EU", "", "0", "0111111111", "----"},
        {"EU", "", "1", "001", "sc--"},
        {"EU", "", "", "1001", "s-p-"},
        {"EU", "", "1", "x0x0001000111", "s--m"},
    };
    for (const auto& [country, childFlag, consent, interest, permissions] : cases) {
        Phone phone(country, childFlag);
        phone.platform.application->setPreference("IABTCF_PublisherConsent", consent);
        phone.platform.application->setPreference("IABTCF_PublisherLegitimateInterests", interest);
        EXPECT_EQ(phone.permissions(), "----") << "before init";
        phone.consent.init();
        EXPECT_EQ(phone.permissions(), permissions)
            << QStringList{country, childFlag, consent, interest}.join('/').toStdString();
    }
}

TEST(AdvertConsent, EveryWayThroughTheFormCompletesOnce) {
    struct Case {
        const char* name;
        void (*arrange)(FakeConsentForm&);
        bool shown;
        bool purposesRead;
    };
    const Case cases[] = {
        {"required", [](auto&) {}, true, true},
        {"obtained", [](auto& form) { form.current = ConsentStatus::obtained; }, false, true},
        {"no form", [](auto& form) { form.available = false; }, false, true},
        {"update fails", [](auto& form) { form.updateError = "offline"; }, false, false},
        {"load fails", [](auto& form) { form.loadError = "offline"; }, false, false},
    };
    for (const auto& [name, arrange, shown, purposesRead] : cases) {
        SCOPED_TRACE(name);
        Phone phone("EU", "");
        FakeConsentForm form(phone.platform);
        arrange(form);
        phone.consent.init();
        // Written after the start, so storage can only be granted below if the purposes are read
        // again. After a failure they are not.
        phone.platform.application->setPreference("IABTCF_PublisherConsent", "1");
        phone.consent.loadConsent();
        // One step may post the next, so several deliveries are needed to reach the end.
        for (int frame = 0; frame < 5; ++frame)
            phone.platform.completions.deliver();
        // With the form on screen, completion waits for the user.
        EXPECT_EQ(phone.completed, shown ? 0 : 1);
        // Called in every case: where no form was shown, it must not complete a second time.
        form.dismiss();
        EXPECT_EQ(phone.completed, 1);
        EXPECT_EQ(phone.facts.agree(), shown ? 1 : 0);
        EXPECT_EQ(phone.consent.storageSupported(), purposesRead);
        EXPECT_FALSE(form.underAge);
    }
}

TEST(AdvertConsent, TheUnderAgeTagReadsTheRegionAfreshButPermissionsDoNot) {
    Phone phone("US", "int_coppa");
    FakeConsentForm form(phone.platform);
    phone.consent.init();
    phone.facts.variables().setVal("str_country", "EU");
    // Starting again does not refresh the permissions: they stay those of a child in the US, scp-,
    // where the EU would give none. The tag for the form does see the new country.
    phone.consent.init();
    phone.consent.loadConsent();
    EXPECT_TRUE(form.underAge);
    EXPECT_EQ(phone.permissions(), "scp-");
}

} // namespace
} // namespace zoo
