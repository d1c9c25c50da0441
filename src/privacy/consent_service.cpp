/*
 * Builds the consent service's addresses, whose queries carry either the stored variables or the
 * application and its system.
 */
#include "privacy/consent_service.h"

#include "platform/http.h"
#include "platform/log.h"

namespace zoo {

// Only the first three characters of the system version are used, and an empty application id
// becomes "none".
PlatformPrivacy::PlatformPrivacy(const DeviceFacts& facts)
    : platformOS(facts.systemVersion.left(3)),
      applicationID(facts.appId.isEmpty() ? "none" : facts.appId) {
    trace("[PlatformPrivacy] " + platformOS + ' ' + applicationID);
}

QString ConsentService::reportAddress(const ConsentVariables& variables) const {
    FormFields fields;
    for (const auto& [name, value] : variables.dicVal()) {
        // This variable only marks that the settings button was pressed, so it is not reported.
        if (name != "int_from_menu")
            fields.emplace_back(name, value.toText());
    }
    return base_ + "consent.php" + (fields.empty() ? QString() : '?' + encodeForm(fields));
}

QString ConsentService::identification() const {
    return encodeForm({{"application_id", platform_.applicationID}, {"os", platform_.platformOS}});
}

} // namespace zoo
