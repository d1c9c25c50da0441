// The kind "prtask": a sum that a grown-up can do and a small child cannot, with six answers to
// pick from. It decides nothing; the script reads `state` after a press.
#pragma once

#include "privacy/elements/vyn_ef.h"

namespace zoo {

class VynParentsTask : public VynEf {
public:
    explicit VynParentsTask(const ElementContext& context);

private:
    enum State { unanswered = -1, right = 1, wrongAndAskedAgain = 2, wrongTooOften = 3 };
    enum Version { multiplication = 1, subtraction = 2 };

    bool answersByItself() const override { return true; }

    void setVersion(int version);
    void ask();
    void showQuestion(const QString& task, const QString& unknown, double gap);
    void offerAnswers(int lowest);
    void onAnswer(Event& event);

    Clip& mc_;
    int version_ = multiplication;
    int state_ = unanswered;
    int result_ = 0;
    int errorK_ = 0; // wrong answers so far
    int errorMax_ = 2;
};

} // namespace zoo
