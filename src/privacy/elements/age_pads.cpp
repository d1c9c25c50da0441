/*
 * Turns presses on two key skins into an age, held both as text and as a number. Each press goes
 * through enter(), which cuts the text, derives the number and the verdict from it, and repaints
 * the display. The constructors wire whichever keys the skin has and end with an empty entry, so
 * the pad starts blank. Scripts pick up the results as properties.
 */
#include "privacy/elements/age_pads.h"

#include "engine/text_field.h"

namespace zoo {
namespace {

constexpr qsizetype mostDigits = 2;
constexpr QRgb entryColor = 0xCBCBCB;
constexpr QRgb invalidColor = 0xFF0000;

QString labelOf(const Event& press) { return press.currentTarget->field("txt").text(); }

} // namespace

AgePad::AgePad(const ElementContext& context, std::string_view symbol)
    : VynEf(context), mc_(addSkin(symbol)) {
    expose("correctValue", correctValue_);
    expose("yearUser", yearUser_);
    expose("userAge", [this] { return yearUser_; }, {});
    expose("ageAdult", {}, [this](auto&) { enter(entry_); });
}

Clip* AgePad::labelKey(const std::string& name, const QString& label) {
    Clip* key = mc_.findClip(name);
    if (key) {
        key->field("txt").setText(label);
        key->setButtonMode(true);
    }
    return key;
}

void AgePad::enter(const QString& entry) {
    // Characters past the second are dropped, so pressing 1, 2 and 3 leaves "12".
    entry_ = entry.left(mostDigits);
    yearUser_ = entry_.toInt();
    correctValue_ = yearUser_ >= 1 ? 1 : 0;
    TextField& display = mc_.field("txt_age");
    display.setText(shownAs(entry_));
    // A "0" or "00" turns red, while an empty entry keeps the normal colour although its
    // correctValue_ is also 0.
    display.setFormat({.color = entry_.isEmpty() || correctValue_ ? entryColor : invalidColor});
}

VynAge9Btn::VynAge9Btn(const ElementContext& context) : AgePad(context, "McAge9") {
    for (int digit = 0; digit <= 9; ++digit) {
        if (Clip* key = labelKey(numbered("b", digit), QString::number(digit)))
            listen(*key, Event::POINTER_DOWN, &VynAge9Btn::onDigit);
    }
    if (Clip* key = labelKey("bb", "←"))
        listen(*key, Event::POINTER_DOWN, &VynAge9Btn::onBackspace);
    enter({});
}

void VynAge9Btn::onDigit(Event& event) { enter(entry() + labelOf(event)); }

VynAge20Btn::VynAge20Btn(const ElementContext& context) : AgePad(context, "McAge20") {
    constexpr int oldest = 19;
    for (int age = 0; age <= oldest; ++age) {
        const QString label = VynAge20Btn::shownAs(QString::number(age));
        // b0 carries 19 and b19 carries 0.
        if (Clip* key = labelKey(numbered("b", oldest - age), label))
            listen(*key, Event::POINTER_DOWN, &VynAge20Btn::onAge);
    }
    if (Clip* key = labelKey("bb", "←"))
        listen(*key, Event::POINTER_DOWN, &VynAge20Btn::onClear);
    enter({});
}

QString VynAge20Btn::shownAs(const QString& entry) const { return entry == "18" ? "18+" : entry; }

// The label "18+" reaches enter() as it stands, and the cut to two characters makes it "18" before
// the conversion to a number.
void VynAge20Btn::onAge(Event& event) { enter(labelOf(event)); }

} // namespace zoo
