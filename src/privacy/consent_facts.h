// What the rest of the game may know of consent. BootUp is the one that settles these facts;
// advertising and cross-promotion, which lie below it, see it as this class.
//
// The facts that come from variables are read at each call, so a changed answer shows at once.
#pragma once

#include "engine/event.h"
#include "privacy/consent_variables.h"

namespace zoo {

class ConsentFacts : public EventDispatcher {
public:
    // Dispatched once, when start-up consent is over, just before isInit() becomes true.
    static constexpr std::string_view CONSENT_ACQUIRE = "CONSENT_ACQUIRE";

    explicit ConsentFacts(Stores& stores) : variables_(stores) {}

    bool isInit() const { return isInit_; }
    // Whether interest-based advertising is allowed.
    bool isIBA() const { return iba_; }
    const std::optional<QString>& advertiserId() const { return advertiserId_; }

    // The user is a child: in the United States, in the EU, in the rest of the world.
    bool isCoppa() const { return isSet("int_coppa"); }
    bool isCoppaEU() const { return isSet("int_coppa_eu"); }
    bool isCoppaWR() const { return isSet("int_coppa_wr"); }
    bool isChild() const { return isCoppa() || isCoppaEU() || isCoppaWR(); }

    // "G", "PG", "T", "MA", or empty.
    QString getContentRating() const { return text("str_content_rating").value_or(QString()); }
    // "EU" where the GDPR applies.
    std::optional<QString> approximativeRegion() const { return text("str_country"); }
    // Whether consent is given on the ad network's form, and whether start-up leaves that form out.
    bool isFundingChoice() const { return isSet("int_fundingchoice"); }
    bool isSkipFundingChoice() const { return isSet("int_skip_fundingchoice"); }
    int agree() const { return variables_.getVal("int_agree").toInt(); }
    // "AND", "IOS", "MAC" or "LNX".
    std::optional<QString> os() const { return text("str_os"); }

    bool isSet(const QString& name) const { return variables_.getVal(name).toBool(); }
    std::optional<QString> text(const QString& name) const {
        return variables_.getVal(name).toOptionalText();
    }

    // For whoever settles the facts.
    ConsentVariables& variables() { return variables_; }
    void settleAdvertising(std::optional<QString> advertiserId) {
        advertiserId_ = std::move(advertiserId);
        iba_ = variables_.getVal("int_iba") == 1;
    }
    void acquire() {
        dispatchEvent(CONSENT_ACQUIRE);
        isInit_ = true;
    }

private:
    ConsentVariables variables_;
    std::optional<QString> advertiserId_;
    bool iba_ = true;
    bool isInit_ = false;
};

} // namespace zoo
