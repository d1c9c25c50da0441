/*
 * Holds an element's command lists and answers questions about where they lead. Commands given as
 * onStart are parsed as they are written, those of onPress are stored for the press handler, and
 * those of onEf are stored for a caller to fetch. The questions go down through the child elements
 * recursively, so asking a text also asks the button of its link.
 */
#include "privacy/elements/vyn_ef.h"

#include "engine/stage.h"

#include <QRegularExpression>

namespace zoo {

VynEf::VynEf(const ElementContext& context) : Scriptable(context.stage), context_(context) {
    expose("clicked", clicked_);
    expose("onStart", {},
           [this](auto& value) { context_.interpreter.parseCmdList(value.toText()); });
    expose("onPress", {}, [this](auto& value) { setOnPress(value.toText()); });
    expose(
        "onEf", [this] { return onEf_; },
        [this](auto& value) {
            onEf_ = value.toText();
            noteElementsRead();
        });
    listen(*this, Event::POINTER_DOWN, &VynEf::onPressed);
}

void VynEf::dispose() {
    for (VynEf* part : elementsIn(*this))
        part->dispose();
    retire();
}

void VynEf::setOnPress(const QString& commands) {
    onPress_ = commands;
    noteElementsRead();
}

bool VynEf::goesOn() const {
    // The possessive quantifiers keep the match from giving back a space to get round the
    // lookahead, so "goto= privacy" does not count as going on.
    static const QRegularExpression going(R"(goto[ \t]*+=[ \t]*+(?!privacy\b))");
    return onPress_.contains(going) || onEf_.contains(going) ||
           std::ranges::any_of(elementsIn(*this), &VynEf::goesOn);
}

bool VynEf::takesAnswer(const Clip& layer) const {
    // Matches an empty list, or one made up of nothing but jumps to the policy: "goto=privacy;"
    // matches, "goto=privacy; goto=game" does not.
    static const QRegularExpression policyAtMost(
        R"(^[\s;]*+(?:goto[ \t]*+=[ \t]*+privacy\b[\s;]*+)*+$)");
    const bool answers = answersByItself() || !onPress_.contains(policyAtMost);
    return (answers && reachable(layer)) ||
           std::ranges::any_of(elementsIn(*this),
                               [&layer](const VynEf* part) { return part->takesAnswer(layer); });
}

void VynEf::addElementsRead(std::set<QString>& names) const {
    names.insert(elementsRead_.begin(), elementsRead_.end());
    for (const VynEf* part : elementsIn(*this))
        part->addElementsRead(names);
}

bool VynEf::reachable(const Clip& layer) const {
    return stage().pointer().spotReaching(*this, layer).has_value();
}

void VynEf::noteElementsRead() {
    elementsRead_ = Interpreter::elementsRead(onPress_);
    // The set is rebuilt from both lists at every change, so names read only by a replaced list
    // disappear.
    elementsRead_.merge(Interpreter::elementsRead(onEf_));
}

Clip& VynEf::addSkin(std::string_view symbol) {
    Clip& skin = addChild(stage().make(symbol));
    skin.setName("mc");
    exposePart("mc", [&skin] { return &skin; });
    return skin;
}

void VynEf::onPressed() {
    clicked_ = true;
    // A copy, because the commands may set onPress_ while they run. clicked_ is already true by
    // then, so they can read it.
    const QString commands = onPress_;
    context_.interpreter.attempt("onPress", [&] { context_.interpreter.parseCmdList(commands); });
}

std::vector<VynEf*> elementsIn(const Clip& parent) {
    std::vector<VynEf*> elements;
    // Looks one level down only: an element inside a plain clip is not found.
    for (const auto& child : parent.children()) {
        if (auto* element = dynamic_cast<VynEf*>(child.get()))
            elements.push_back(element);
    }
    return elements;
}

} // namespace zoo
