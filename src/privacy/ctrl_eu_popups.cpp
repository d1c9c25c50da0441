// Opening, running and closing the layer's popups.
#include "privacy/ctrl_eu.h"

#include "engine/stage.h"
#include "privacy/elements/age_pads.h"
#include "privacy/elements/vyn_button.h"
#include "privacy/elements/vyn_parents_task.h"
#include "privacy/elements/vyn_scroll.h"

namespace zoo {
namespace {

// How long a popup that leads nowhere stays up, so that it can at least be read.
constexpr int deadEndFrames = 10 * Stage::frameRate;

template <class Element>
std::shared_ptr<VynEf> make(const ElementContext& context) {
    return std::make_shared<Element>(context);
}

const std::map<QStringView, std::shared_ptr<VynEf> (*)(const ElementContext&)> kinds{
    {u"ctrl", make<VynEf>},
    {u"pic", make<VynPicture>},
    {u"vec", make<VynVector>},
    {u"txt", make<VynText>},
    {u"btn", make<VynButton>},
    {u"scroll", make<VynScroll>},
    {u"prtask", make<VynParentsTask>},
    {u"agebtns9", make<VynAge9Btn>},
    {u"agebtns20", make<VynAge20Btn>},
};

} // namespace

void CtrlEU::makePopup(const QString& name) {
    if (!parsed_)
        return;
    if (parent())
        parent()->addChild(shared_from_this());
    addChild(cover_);
    addChild(curPopUp_);
    listen(stage(), Event::ENTER_FRAME, &CtrlEU::runFramePass);
    removeCurPopup();

    const auto popup = popups_.find(name);
    if (popup == popups_.end())
        throw ScriptFailure("findBody >> no key in arr ", name);
    interpreter_.spend(popup->second.size());
    const int removals = removals_;
    for (const NamedText& description : parseObj(popup->second)) {
        // After an onStart has gone elsewhere, the rest would be left lying over whatever came
        // next.
        if (removals_ != removals)
            return;
        makeElement(description);
    }
}

void CtrlEU::makeElement(const NamedText& description) {
    interpreter_.spend(description.name.size() + Interpreter::elementWork);
    const auto kind = kinds.find(cutAt(description.name, '_').first);
    if (kind == kinds.end())
        throw ScriptFailure("no such kind of element: ", description.name);

    const QString name = description.name.toString();
    VynEf& element = curPopUp_->addChild(kind->second(context_));
    element.setName(name.toStdString());
    registry_[name] = &element;

    for (const NamedText& parameter : parsePrm(description.text)) {
        interpreter_.spend(name.size() + parameter.name.size() + Interpreter::propertyWork);
        interpreter_.attempt("no parameter in element '" + name + "'->" + parameter.name.toString(),
                             [&] { applyParameter(element, parameter); });
    }
}

void CtrlEU::removeCurPopup() {
    ++removals_;
    for (VynEf* element : elementsIn(*curPopUp_))
        element->dispose();
    registry_ = {{"this", curPopUp_.get()}};
    curPopUp_->removeChildren();
}

void CtrlEU::dispose() {
    unlisten(stage(), Event::ENTER_FRAME, &CtrlEU::runFramePass);
    removeCurPopup();
    removeChild(*cover_);
    framesInDeadEnd_ = 0;
}

void CtrlEU::runFramePass() {
    const int removals = removals_;
    interpreter_.attempt("onEf", [&] {
        for (const auto& [name, registered] : std::map(registry_)) {
            if (removals_ != removals)
                return;
            if (const auto* element = dynamic_cast<VynEf*>(registered))
                interpreter_.parseCmdList(element->onEf());
        }
    });
    if (isOpen())
        leaveDeadEnd();
}

// A popup leads on while one of its commands goes on and a tap can still answer it. The command
// need not be where the tap lands: a ctrl may watch a button, and the answer may show the button
// that goes on. What a tap can reach is shown, on the stage and not covered by the popup's own
// pictures.
bool CtrlEU::leadsOn(const std::vector<VynEf*>& elements) const {
    if (!std::ranges::any_of(elements, &VynEf::goesOn))
        return false;
    // The topmost first: below a reachable element, the rest are often covered, and proving that
    // takes longest.
    if (std::any_of(elements.rbegin(), elements.rend(),
                    [this](const VynEf* element) { return element->takesAnswer(*this); }))
        return true;
    // An element that a command reads takes an answer too, such as a button whose `clicked` a ctrl
    // watches.
    std::set<QString> read;
    for (const VynEf* element : elements)
        element->addElementsRead(read);
    return std::ranges::any_of(read, [this](const QString& name) {
        const auto found = registry_.find(name);
        const auto* element =
            found == registry_.end() ? nullptr : dynamic_cast<const VynEf*>(found->second);
        return element && element->reachable(*this);
    });
}

// The cover takes every press, so a broken script could otherwise shut the player out for good.
void CtrlEU::leaveDeadEnd() {
    const auto elements = elementsIn(*curPopUp_);
    framesInDeadEnd_ = leadsOn(elements) ? 0 : framesInDeadEnd_ + 1;
    if (elements.empty() || framesInDeadEnd_ > deadEndFrames)
        dispose();
}

} // namespace zoo
