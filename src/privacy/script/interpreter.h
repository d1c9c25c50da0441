// Runs the commands of a consent script. It needs no stage: popups are reached through a host.
//
//   int_age=pad_age.userAge; if(int_age<18)[int_coppa=1; goto=game;];
//
// A run is everything that one event sets off. Scripts come from a service, so a run may nest only
// so deep and do only so much work; past either limit its steps fail like any other.
#pragma once

#include "privacy/consent_variables.h"
#include "privacy/script/scanner.h"

#include <functional>
#include <set>

namespace zoo {

class ScriptHost {
public:
    virtual bool hasElement(const QString& name) const = 0;
    virtual ScriptValue readProperty(const QString& element, QStringView path) = 0;
    virtual void writeProperty(const QString& element, QStringView path,
                               const ScriptValue& value) = 0;
    virtual void gotoPopup(const QString& target) = 0;
    // Returns the scale that the button has afterwards.
    virtual double scaleConsentButton(double scale) = 0;

protected:
    ~ScriptHost() = default;
};

class Interpreter {
public:
    // What the slower steps count as, in characters of script.
    static constexpr qsizetype propertyWork = 200;
    static constexpr qsizetype elementWork = 2000;
    static constexpr qsizetype diskWork = 10'000;

    Interpreter(ConsentVariables& variables, ScriptHost& host)
        : variables_(variables), host_(host) {}

    // Starts a run, or a part of one that may fail by itself. A failure is traced after `context`.
    void attempt(const QString& context, const std::function<void()>& steps);
    // Counts work against the run, in characters of script; throws once there has been too much.
    void spend(qsizetype work);

    // These throw ScriptFailure, so they belong inside attempt().
    void parseCmdList(QStringView list);
    void parseCmd(QStringView command);

    // The first names of the property paths that commands read ("btn_b" in "btn_b.clicked"),
    // found without running them, in every branch whatever its condition.
    static std::set<QString> elementsRead(QStringView list);

private:
    bool checkCondition(QStringView condition);
    void doResult(QStringView assignment);
    bool try2FindStaticCommand(QStringView command, QStringView argument); // the built-in ones
    ScriptValue toValue(QStringView word);

    ConsentVariables& variables_;
    ScriptHost& host_;
    int attempts_ = 0; // under way
    int depth_ = 0;
    qsizetype workDone_ = 0;
};

} // namespace zoo
