// The kind "scroll": a wheel of birth years, turned by dragging or by two arrows. It starts with
// no year in its middle line, so a script tests `yearMoved` before it trusts `userAge`.
#pragma once

#include "privacy/elements/vyn_ef.h"

namespace zoo {

class VynScroll : public VynEf {
public:
    explicit VynScroll(const ElementContext& context);

private:
    enum class Mode { idle, drag, upHeld, downHeld };

    bool answersByItself() const override { return true; }

    void startAt(int age);
    void onArrow(Event& event);
    void onGrab(Event& event);
    void onRelease() { mode_ = Mode::idle; }
    void turn();
    void step(int years);
    void showLines(double above, const QString& middle);

    Clip& mc_;
    const int thisYear_;
    int yearUser_ = 0; // the year in the middle line
    bool yearMoved_ = false;
    Mode mode_ = Mode::idle;
    double referenceY_ = 0; // the pointer's, at the grab or the latest step
    double movement_ = 0;   // gathered since then; upward is positive
};

} // namespace zoo
