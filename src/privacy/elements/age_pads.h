// Two ways to enter an age of up to two digits. They decide nothing; the script reads `userAge`,
// and `correctValue`, which is 1 for an age from 1 to 99.
#pragma once

#include "privacy/elements/vyn_ef.h"

namespace zoo {

class AgePad : public VynEf {
protected:
    AgePad(const ElementContext& context, std::string_view symbol);

    // Labels the key of that name and gives it, or null if the skin has none.
    Clip* labelKey(const std::string& name, const QString& label);
    const QString& entry() const { return entry_; }
    void enter(const QString& entry);

private:
    bool answersByItself() const override { return true; }
    virtual QString shownAs(const QString& entry) const { return entry; }

    Clip& mc_;
    QString entry_;
    int yearUser_ = 0; // the age, despite the name
    int correctValue_ = 0;
};

// The kind "agebtns9": ten digits and a backspace.
class VynAge9Btn : public AgePad {
public:
    explicit VynAge9Btn(const ElementContext& context);

private:
    void onDigit(Event& event);
    void onBackspace() { enter(entry().left(entry().size() - 1)); }
};

// The kind "agebtns20": a key for each age, counted down from b0, and one that clears.
class VynAge20Btn : public AgePad {
public:
    explicit VynAge20Btn(const ElementContext& context);

private:
    QString shownAs(const QString& entry) const override;
    void onAge(Event& event);
    void onClear() { enter({}); }
};

} // namespace zoo
