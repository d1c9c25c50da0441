/*
 * Converts variables to the kind their prefix names, and carries them to and from the store's
 * JSON. Conversion happens on reading as well as on writing, because load() and setUnconverted()
 * can leave a value of another kind in the map. Null passes through every step unchanged, since it
 * stands for a question not yet answered.
 */
#include "privacy/consent_variables.h"

#include "platform/log.h"

#include <cmath>

namespace zoo {
namespace {

// Nothing for a name that is not a variable's.
std::optional<ScriptValue> converted(const QString& name, const ScriptValue& value) {
    std::optional<ScriptValue> result;
    if (name.startsWith("int_"))
        result = value.toInt();
    else if (name.startsWith("str_"))
        result = value.toText();
    else if (name.startsWith("num_"))
        result = value.toNumber();
    else if (name.startsWith("bol_"))
        result = value.toBool();
    // Null must not turn into 0, false or an empty text: an int_agree of 0 is an answer, while
    // null is none. For an unknown prefix the result is empty even when the value is null.
    return result && value.isNull() ? value : result;
}

QJsonValue toJson(const ScriptValue& value) {
    if (const auto* truth = std::get_if<bool>(&value.content()))
        return *truth;
    const auto* number = std::get_if<double>(&value.content());
    if (!number)
        return value.isNull() ? QJsonValue() : value.toText();
    // JSON has no such numbers, but these texts convert back to them.
    if (std::isinf(*number))
        return *number < 0 ? "-1e999" : "1e999";
    return std::isnan(*number) ? QJsonValue("NaN") : *number;
}

ScriptValue fromJson(const QJsonValue& json) {
    if (json.isBool())
        return json.toBool();
    if (json.isDouble())
        return json.toDouble();
    // JSON null, arrays and objects all come back as the null value.
    return json.isString() ? json.toString() : ScriptValue();
}

} // namespace

ScriptValue ConsentVariables::getVal(const QString& name) const {
    const auto entry = dicVal_.find(name);
    return entry == dicVal_.end() ? ScriptValue()
                                  : converted(name, entry->second).value_or(ScriptValue());
}

void ConsentVariables::setVal(const QString& name, const ScriptValue& value) {
    const bool null = value.toText() == "null";
    if (null)
        trace("\t[SET NULL]: 2222222");
    // A name with an unknown prefix is dropped here, and writes_ does not count it.
    if (const auto typed = converted(name, null ? ScriptValue() : value)) {
        dicVal_[name] = *typed;
        ++writes_;
    }
}

void ConsentVariables::load() {
    // A missing or empty entry leaves the built-in script in place.
    if (const QString script = store_.get("defaultSettingsData").toString(); !script.isEmpty())
        defaultSettingsData_ = script;
    const QJsonObject level = store_.get("level").toObject();
    for (auto entry = level.begin(); entry != level.end(); ++entry) {
        const ScriptValue value = fromJson(entry.value());
        // Texts are converted at once, so "1e999" under a num_ name is infinite again. Other
        // values keep the kind they were saved with, and getVal() converts them when asked.
        if (const auto typed = converted(entry.key(), value))
            dicVal_[entry.key()] = entry.value().isString() ? *typed : value;
    }
}

void ConsentVariables::save() {
    QJsonObject level;
    for (const auto& [name, value] : dicVal_)
        level[name] = toJson(value);
    store_.set("level", level);
    store_.flush();
}

void ConsentVariables::keepScript(const QString& script) {
    defaultSettingsData_ = script;
    store_.set("defaultSettingsData", script);
    store_.flush();
}

} // namespace zoo
