/*
 * Poses a sum, puts its result on one of six buttons and judges the one pressed. ask() draws the
 * numbers and leaves the right answer in result_, from which the buttons are filled and against
 * which onAnswer() compares the pressed label. The outcome stays in state_ and errorK_ for the
 * script to read.
 */
#include "privacy/elements/vyn_parents_task.h"

#include "engine/text_field.h"

namespace zoo {
namespace {

constexpr int answers = 6;

} // namespace

VynParentsTask::VynParentsTask(const ElementContext& context)
    : VynEf(context), mc_(addSkin("McParentsTask")) {
    mc_.field("txt_wrong").hide();
    listen(mc_, Event::POINTER_DOWN, &VynParentsTask::onAnswer);
    ask();

    expose("state", state_);
    expose("result", result_);
    expose("errorK", errorK_);
    expose("errorMax", errorMax_);
    expose("version", {}, [this](auto& value) { setVersion(value.toInt()); });
}

void VynParentsTask::setVersion(int version) {
    // Another number keeps the current version, but a new question is still asked.
    if (version == multiplication || version == subtraction)
        version_ = version;
    ask();
}

void VynParentsTask::ask() {
    Random& random = context().platform.random;
    if (version_ == multiplication) {
        const int a = random.between(1, 9);
        const int b = random.between(1, 9);
        result_ = a * b;
        showQuestion(QString("%1 x %2 = ").arg(a).arg(b), "", 35);
        offerAnswers(0);
    } else {
        // The answer is drawn first and the question built round it: 20 with a rest of 5 gives "25
        // - X = 5". The largest first number is 60 + 38 = 98, so it stays within two digits.
        result_ = random.between(11, 60);
        const int rest = random.between(0, 38);
        showQuestion(QString("%1 - X = %2").arg(result_ + rest).arg(rest), "X=?", 70);
        offerAnswers(11);
    }
}

void VynParentsTask::showQuestion(const QString& task, const QString& unknown, double gap) {
    mc_.field("txt_X").setText(unknown);
    mc_.field("txt_task").setText(task);
    mc_.field("txt_task").setY(mc_.field("txt_X").y() - gap);
}

void VynParentsTask::offerAnswers(int lowest) {
    Random& random = context().platform.random;
    const int rightButton = random.between(0, answers - 1);
    for (int i = 0; i < answers; ++i) {
        Clip& button = mc_.clip("b", i);
        button.setButtonMode(true);
        // A filler may happen to equal result_. It then counts as right too, since numbers are
        // compared and not buttons.
        button.field("txt").setText(
            QString::number(i == rightButton ? result_ : random.between(lowest, 99)));
    }
}

void VynParentsTask::onAnswer(Event& event) {
    // The listener is on the whole skin, so a press on something without a label arrives here as
    // well.
    if (!event.target->find("txt"))
        return;
    if (event.target->field("txt").text().toInt() == result_) {
        state_ = right;
        return;
    }
    errorK_ = ScriptValue(errorK_ + 1.0).toInt(); // a script may have set it to anything
    // With errorMax_ at 2, the first wrong answer brings a new question and the second leaves the
    // old one standing.
    state_ = errorK_ < errorMax_ ? wrongAndAskedAgain : wrongTooOften;
    if (state_ == wrongAndAskedAgain) {
        mc_.field("txt_wrong").show();
        ask();
    }
}

} // namespace zoo
