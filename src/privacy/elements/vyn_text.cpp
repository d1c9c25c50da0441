/*
 * Shows a text in one field, styles the words of its link and lays a button over them. setText()
 * parses the link, shows the text without the tags, and applies the base format before the link's
 * own, which would otherwise be overwritten. The other setters change baseFormat_ and apply it
 * again, but do not move the button.
 */
#include "privacy/elements/vyn_text.h"

#include "privacy/elements/text_link.h"
#include "privacy/elements/vyn_button.h"

namespace zoo {
namespace {

// Far more than a popup has room for, and little enough to lay out within a frame.
constexpr qsizetype longestText = 4000;

QColor toColor(const ScriptValue& value) { return {static_cast<QRgb>(value.toInt())}; }

} // namespace

VynText::VynText(const ElementContext& context)
    : VynEf(context), tf_(addChild(std::make_shared<TextField>(context.stage))) {
    tf_.setName("tf");
    exposePart("tf", [this] { return &tf_; });
    exposePart("btn", [this] { return btn_; });
    expose("text", {}, [this](auto& value) { setText(value.toText()); });
    expose("align", {}, [this](auto& value) { setAlign(value.toText()); });
    expose("font", {}, [this](auto& value) {
        baseFormat_.font = value.toText();
        applyBaseFormat();
    });
    expose(
        "textSize", [this] { return baseFormat_.size.value_or(0); },
        [this](auto& value) { setTextSize(value.toInt()); });
    expose(
        "color", [this] { return color_; }, [this](auto& value) { setColor(value.toText()); });
    // Writing this goes past baseFormat_, so a colour set through "color" comes back the next time
    // the base format is applied.
    expose(
        "textColor", [this] { return static_cast<int>(tf_.format().color->rgb() & RGB_MASK); },
        [this](auto& value) { tf_.setFormat({.color = toColor(value)}); });
}

void VynText::setText(QString text) {
    // Cut before the link is looked for, so a link whose closing tag lies beyond the limit is not
    // found.
    text.truncate(longestText);
    const auto link = TextLink::find(text);
    tf_.setText(link ? link->shown : text);
    applyBaseFormat();
    if (!link)
        return;
    tf_.setFormat({.size = link->size,
                   .color = link->color.value_or(baseFormat_.color.value_or(Qt::black)),
                   .underline = link->underline},
                  link->begin, link->end);
    // A link without commands is styled but gets no button.
    if (!link->commands.isEmpty())
        placeLinkButton(*link);
}

void VynText::placeLinkButton(const TextLink& link) {
    const auto first = tf_.charBoundaries(link.begin);
    // The left edge of the character after the link serves as the link's right edge. For "Hi you!"
    // with the link on "you", the width runs from "y" to "!".
    const auto following = tf_.charBoundaries(link.end);
    if (!first || !following)
        throw ScriptFailure("a link needs a character after it");
    // Made only when a link needs it: a button contains a VynText itself, so making one in the
    // constructor would never end. Later links reuse it.
    if (!btn_) {
        btn_ = &addChild(std::make_shared<VynButton>(context()));
        btn_->setName("btn");
        btn_->becomeInvisible();
    }
    btn_->setOnPress(link.commands);
    btn_->setPosition(tf_.position() + first->topLeft());
    btn_->setWidth(following->x() - first->x());
    btn_->setHeight(following->height());
}

void VynText::setTextSize(int size) {
    baseFormat_.size = size;
    applyBaseFormat();
}

void VynText::setAlign(const QString& align) {
    const auto alignment = alignmentNamed(align);
    // Checked before it is stored, so an unknown name leaves the earlier alignment in force.
    if (!alignment)
        throw ScriptFailure("no such alignment: ", align);
    baseFormat_.align = alignment;
    applyBaseFormat();
}

void VynText::setColor(const QString& color) {
    color_ = color;
    baseFormat_.color = toColor(color);
    applyBaseFormat();
}

} // namespace zoo
