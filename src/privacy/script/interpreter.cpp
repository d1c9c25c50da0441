/*
 * Runs a consent script. parseCmdList() splits a list until single commands are left, parseCmd()
 * deals with an if or a block, and doResult() carries out a built-in command or an assignment,
 * going to host_ for elements and to variables_ for the rest. Errors travel as ScriptFailure up to
 * attempt(), which logs them and, when outermost, starts the work count that spend() checks.
 * elementsRead() goes through the same structure without running it, so a change to how commands
 * are taken apart belongs in both.
 */
#include "privacy/script/interpreter.h"

#include "platform/log.h"

#include <QScopedValueRollback>

namespace zoo {
namespace {

constexpr int deepestNesting = 100;
// Counted mostly in characters. A list is charged at each level it is split on: "a=1;b=2" costs 7,
// and then 3 for each half.
constexpr qsizetype workPerRun = 500'000;

// The comparison that a condition makes: the first of these signs that it holds.
std::optional<QStringView> signOf(QStringView condition) {
    // The signs of two characters come first, because "a>=3" contains ">" as well.
    for (const QStringView sign : {u"==", u"!=", u">=", u"<=", u">", u"<"})
        if (condition.contains(sign))
            return sign;
    return std::nullopt;
}

// What a word stands for by itself, unless it names a variable or a property.
std::optional<ScriptValue> literal(QStringView word) {
    constexpr qsizetype prefix = 4;
    if (word == u"true" || word == u"false")
        return word == u"true";
    // The first character decides, so "12" and ".5" are numbers. The test for an empty word must
    // come first, as front() needs a character.
    if (!word.isEmpty() && QStringView(u"0123456789.").contains(word.front()))
        return ScriptValue(word.toString()).toNumber();
    if (word.startsWith(u"str_"))
        return word.sliced(prefix).toString();
    // "cmd_save" gives "save;", a command in the form of text.
    if (word.startsWith(u"cmd_"))
        return word.sliced(prefix).toString() + ';';
    return std::nullopt;
}

// Takes the commands apart as parseCmdList() and parseCmd() do, within the same limits, and notes
// the element named by every word that a condition compares or an assignment reads.
void addElementsRead(QStringView list, int depth, qsizetype& work, std::set<QString>& names) {
    // Past either limit the walk stops, and the names found so far remain.
    work += list.size();
    if (depth > deepestNesting || work > workPerRun)
        return;
    std::vector<QStringView> pieces;
    try {
        pieces = splitCommands(list);
    } catch (const ScriptFailure&) {
        return; // such a list fails before it runs anything
    }
    if (pieces.size() != 1) {
        for (const QStringView piece : pieces)
            addElementsRead(piece, depth + 1, work, names);
        return;
    }

    // Literals are left out because toValue() returns them without asking for an element.
    const auto note = [&names](QStringView word) {
        const QStringView element = cutAt(word, '.').first;
        if (!element.isEmpty() && !literal(word))
            names.insert(element.toString());
    };
    const QStringView block = firstGroup(list, '[', ']').value_or(QStringView());
    if (block.isEmpty() || !list.contains(u"if")) {
        // The target is written rather than read, so it is not noted; the word after the sign is.
        const auto [target, word] = wordsAround(block.isEmpty() ? list : block, u"=");
        // Of the built-in commands only tr reads its word.
        if (target != u"goto" && target != u"save" && target != u"btnMainConsent")
            note(word);
        return;
    }
    const auto condition = firstGroup(list, '(', ')');
    if (!condition)
        return;
    if (const auto sign = signOf(*condition)) {
        const auto [left, right] = wordsAround(*condition, *sign);
        note(left);
        note(right);
    }
    // The block is searched whatever the condition would give, since its outcome is not known
    // before the run.
    addElementsRead(block, depth + 1, work, names);
}

} // namespace

std::set<QString> Interpreter::elementsRead(QStringView list) {
    std::set<QString> names;
    qsizetype work = 0;
    // Starts at 1, the depth that parseCmdList() has in its outermost call, so that both stop at
    // the same nesting.
    addElementsRead(list, 1, work, names);
    return names;
}

void Interpreter::attempt(const QString& context, const std::function<void()>& steps) {
    // An attempt made inside another shares its work count. Resetting it there would let popups
    // that lead to each other go on without a limit.
    if (attempts_ == 0)
        workDone_ = 0;
    const QScopedValueRollback underWay(attempts_, attempts_ + 1);
    try {
        steps();
    } catch (const ScriptFailure& failure) {
        // A failure ends the steps of this attempt alone; the caller carries on, and so does an
        // outer attempt.
        trace("\t!!!\t[CtrlEU]:" + context + " (" + failure.what() + ')');
    }
}

void Interpreter::spend(qsizetype work) {
    // The count stays above the limit after a failure, so an outer attempt that carries on fails
    // at its next spend().
    workDone_ += work;
    if (workDone_ > workPerRun)
        throw ScriptFailure("the script does too much at once");
}

void Interpreter::parseCmdList(QStringView list) {
    // The rollback restores the depth when a command throws, too, so one failure does not use up
    // nesting for later runs.
    const QScopedValueRollback nested(depth_, depth_ + 1);
    if (depth_ > deepestNesting)
        throw ScriptFailure("the script nests too deeply");
    spend(list.size());

    const auto pieces = splitCommands(list);
    if (pieces.size() == 1) {
        parseCmd(list);
        return;
    }
    for (const QStringView piece : pieces)
        parseCmdList(piece);
}

void Interpreter::parseCmd(QStringView command) {
    // "if(int_age>12)[goto=game]" has the block "goto=game" and the condition "int_age>12". A
    // block without an if is carried out as a single assignment.
    const QStringView block = firstGroup(command, '[', ']').value_or(QStringView());
    if (block.isEmpty() || !command.contains(u"if")) {
        doResult(block.isEmpty() ? command : block);
        return;
    }
    const auto condition = firstGroup(command, '(', ')');
    if (!condition)
        throw ScriptFailure("an if has no condition: ", command);
    if (checkCondition(*condition))
        parseCmdList(block);
}

bool Interpreter::checkCondition(QStringView condition) {
    const auto found = signOf(condition);
    if (!found)
        return false;
    const QStringView sign = *found;
    const auto operand = [this](QStringView word) {
        const ScriptValue value = toValue(word);
        // Null is compared as the word "null", so two unset values are equal.
        return value.isNull() ? ScriptValue("null") : value;
    };
    const auto [leftWord, rightWord] = wordsAround(condition, sign);
    const ScriptValue left = operand(leftWord);
    const ScriptValue right = operand(rightWord);
    // Equality goes by text, the other signs by number: "1.0" and "1" can differ here and still
    // satisfy >=.
    if (sign == u"==" || sign == u"!=")
        return (left.toText() == right.toText()) == (sign == u"==");
    // Equal numbers satisfy >= and <= but not > and <. After this, the first character of the sign
    // is enough: 12<=18 comes down to 12<18.
    if (left.toNumber() == right.toNumber())
        return sign.endsWith('=');
    return sign.startsWith('<') ? left.toNumber() < right.toNumber()
                                : left.toNumber() > right.toNumber();
}

void Interpreter::doResult(QStringView assignment) {
    const auto [target, word] = wordsAround(assignment, u"=");
    // Built-in names come first, so an element or variable with the same bare name cannot be
    // assigned.
    if (try2FindStaticCommand(target, word))
        return;
    const auto [element, path] = cutAt(target, '.');
    const ScriptValue value = toValue(word);
    // If the host lacks the element, the part before the dot is dropped: "box.int_age=5" then sets
    // the variable int_age.
    if (host_.hasElement(element.toString()))
        host_.writeProperty(element.toString(), path, value);
    else
        variables_.setVal(path.toString(), value);
}

bool Interpreter::try2FindStaticCommand(QStringView command, QStringView argument) {
    if (command == u"save") {
        // Charged before the work is done, so a script that saves in a long chain fails before the
        // disk is touched again.
        spend(diskWork);
        variables_.save();
    } else if (command == u"goto") {
        spend(diskWork); // going to the game saves
        // The popup's name is taken as written, without a lookup through toValue().
        host_.gotoPopup(argument.toString());
    } else if (command == u"tr") {
        trace('\t' + argument.toString() + " = " + toValue(argument).toText());
    } else if (command == u"btnMainConsent") {
        const double scale = ScriptValue(argument.toString()).toNumber();
        variables_.setUnconverted("int_btn_consent", host_.scaleConsentButton(scale));
    } else {
        return false;
    }
    return true;
}

ScriptValue Interpreter::toValue(QStringView word) {
    // A literal hides any variable of the same spelling: "str_yes" is the text "yes" whatever has
    // been set.
    if (auto value = literal(word))
        return *value;

    const auto [element, path] = cutAt(word, '.');
    ScriptValue value = host_.hasElement(element.toString())
                            ? host_.readProperty(element.toString(), path)
                            : variables_.getVal(path.toString());
    // A word that stands for 10,000 characters uses up a run's allowance after about fifty reads.
    spend(value.toText().size()); // a short word can stand for a long text
    return value;
}

} // namespace zoo
