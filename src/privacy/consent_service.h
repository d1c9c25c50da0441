// The addresses of the consent service's four requests. All are GETs, answered with text.
#pragma once

#include "platform/device.h"
#include "privacy/consent_variables.h"

namespace zoo {

// The two facts about the device that the service is told.
struct PlatformPrivacy {
    explicit PlatformPrivacy(const DeviceFacts& facts);

    QString platformOS; // "AND", "IOS", "MAC" or "LNX"
    QString applicationID;
};

class ConsentService {
public:
    // The base address ends in "/".
    ConsentService(QString baseAddress, const DeviceFacts& facts)
        : base_(std::move(baseAddress)), platform_(facts) {}

    const PlatformPrivacy& platform() const { return platform_; }

    QString scriptAddress() const { return base_ + "consent.php?&" + identification(); }
    QString reportAddress(const ConsentVariables& variables) const;
    QString policyAddress() const { return base_ + "privacy.mobile.html?" + identification(); }
    QString cookieAddress() const { return base_ + "cookie.privacy.php"; }

private:
    QString identification() const;

    QString base_;
    PlatformPrivacy platform_;
};

} // namespace zoo
