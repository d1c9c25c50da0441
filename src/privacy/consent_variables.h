// The consent variables: what the consent service decided and what the user answered. A name's
// prefix gives its kind (int_, str_, num_ or bol_), and other names are not kept. They live in the
// store "vynEU", with the script that they were answered to.
#pragma once

#include "platform/stores.h"
#include "privacy/script/value.h"

#include <map>

namespace zoo {

class ConsentVariables {
public:
    // Empty until load().
    explicit ConsentVariables(Stores& stores) : store_(stores.open("vynEU")) {}

    ScriptValue getVal(const QString& name) const;
    // The text "null" counts as null.
    void setVal(const QString& name, const ScriptValue& value);
    void setUnconverted(const QString& name, const ScriptValue& value) {
        dicVal_[name] = value;
        ++writes_;
    }
    const std::map<QString, ScriptValue>& dicVal() const { return dicVal_; }
    // How many times a variable has been set since construction, load() aside.
    int writes() const { return writes_; }

    void load();
    // This and keepScript() reach the disk at once, so that an answer survives a kill.
    void save();

    // The script to replay at later starts: the kept one, or else one that asks nothing.
    const QString& defaultSettingsData() const { return defaultSettingsData_; }
    void keepScript(const QString& script);

private:
    Store& store_;
    std::map<QString, ScriptValue> dicVal_;
    int writes_ = 0;
    QString defaultSettingsData_ =
        "btnMainConsent.scaleX:'0', onStart:' int_callback=0; int_iba=1; int_age=null; "
        "str_country=null; int_agree=null; int_coppa=0; int_parental_check=0; goto=game;'";
};

} // namespace zoo
