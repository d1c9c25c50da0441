// A value of a consent script: null, a Boolean, a number or a text. Any of them converts to any
// other kind, and no conversion fails; what does not read as a number is NaN.
#pragma once

#include <QString>

#include <optional>
#include <variant>

namespace zoo {

class ScriptValue {
public:
    using Content = std::variant<std::monostate, bool, double, QString>;

    ScriptValue() = default;
    ScriptValue(bool truth) : content_(truth) {}
    ScriptValue(int number) : content_(static_cast<double>(number)) {}
    ScriptValue(double number) : content_(number) {}
    ScriptValue(const QString& text) : content_(text) {}
    ScriptValue(const char* text) : content_(QString(text)) {}

    bool operator==(const ScriptValue&) const = default;

    const Content& content() const { return content_; }
    bool isNull() const { return std::holds_alternative<std::monostate>(content_); }

    bool toBool() const; // every text but the empty one is true, "false" too
    int toInt() const;   // cut toward zero and wrapped to 32 bits
    double toNumber() const;
    QString toText() const; // null is "null"
    std::optional<QString> toOptionalText() const;

private:
    Content content_;
};

} // namespace zoo
