/*
 * Resolves a dotted path to a node and a member of it, then reads or writes that member. walk()
 * goes from node to node through members that have a part, and memberOf() decides what each name
 * means. A Member is a bundle of functions made for one lookup, and a missing function marks what
 * cannot be done: without set it is read-only, without part it leads no further. These functions
 * refer to the node directly, so a Member must not outlive it.
 */
#include "privacy/property_path.h"

#include "engine/text_field.h"
#include "privacy/script/scanner.h"

namespace zoo {
namespace {

using Member = Scriptable::Member;

template <class Object, class Getter, class Setter>
Member number(Object& object, Getter get, Setter set) {
    // The getter and setter pointers are copied, but the object is held by reference.
    return {[&object, get] { return (object.*get)(); },
            [&object, set](const ScriptValue& value) { (object.*set)(value.toNumber()); }};
}

template <class Object, class Getter, class Setter>
Member flag(Object& object, Getter get, Setter set) {
    return {[&object, get] { return (object.*get)(); },
            [&object, set](const ScriptValue& value) { (object.*set)(value.toBool()); }};
}

// A value fixed at the time of the lookup, with no setter. That is enough for frame numbers,
// because commonMembers() runs anew for each lookup that reaches it.
Member constant(const ScriptValue& value) {
    return {[value] { return value; }};
}

std::map<QStringView, Member> commonMembers(Node& node) {
    std::map<QStringView, Member> members{
        {u"x", number(node, &Node::x, &Node::setX)},
        {u"y", number(node, &Node::y, &Node::setY)},
        {u"scaleX", number(node, &Node::scaleX, &Node::setScaleX)},
        {u"scaleY", number(node, &Node::scaleY, &Node::setScaleY)},
        {u"rotation", number(node, &Node::rotation, &Node::setRotation)},
        {u"alpha", number(node, &Node::alpha, &Node::setAlpha)},
        {u"width", number(node, &Node::width, &Node::setWidth)},
        {u"height", number(node, &Node::height, &Node::setHeight)},
        {u"visible", flag(node, &Node::visible, &Node::setVisible)},
        {u"mouseEnabled", flag(node, &Node::pointable, &Node::setPointable)},
    };
    if (Clip* clip = node.asClip()) {
        members[u"mouseChildren"] = flag(*clip, &Clip::pointerChildren, &Clip::setPointerChildren);
        members[u"buttonMode"] = flag(*clip, &Clip::buttonMode, &Clip::setButtonMode);
        members[u"currentFrame"] = constant(clip->currentFrame());
        members[u"totalFrames"] = constant(clip->totalFrames());
    } else if (const auto* field = dynamic_cast<const TextField*>(&node)) {
        // With no setter here, a script can read a field's text but not replace it.
        members[u"text"] = {[field] { return field->text(); }};
        members[u"textWidth"] = {[field] { return field->textWidth(); }};
        members[u"textHeight"] = {[field] { return field->textHeight(); }};
    }
    return members;
}

Member memberOf(Node& node, QStringView name) {
    // The order decides which meaning wins. What a Scriptable exposes comes before the common
    // names, so it can replace "width"; common names come before children, so a child called "x"
    // cannot be reached.
    const auto* scriptable = dynamic_cast<const Scriptable*>(&node);
    if (const Member* own = scriptable ? scriptable->member(name) : nullptr)
        return *own;
    if (auto common = commonMembers(node); common.contains(name))
        return common[name];
    const Clip* clip = node.asClip();
    // A Scriptable stops here, so its children stay out of reach unless it exposes them as parts.
    if (scriptable || !clip || name.isEmpty())
        throw ScriptFailure("there is no property ", name);
    if (Node* child = clip->find(name.toString().toStdString()))
        return {.part = [child] { return child; }};
    // The empty setter makes a write to an unknown name do nothing, where a missing one would
    // fail.
    return {[] { return ScriptValue(); }, [](const ScriptValue&) {}};
}

// Follows every name but the last, and leaves that one in `path`.
Node& walk(Node& start, QStringView& path) {
    // For "box.txt.textSize" this steps to box, then to txt, and leaves "textSize". A path without
    // a dot stays at the start. A missing child fails here, since its member has no part; it reads
    // as null just as the last name.
    Node* node = &start;
    while (path.contains('.')) {
        const auto [name, rest] = cutAt(path, '.');
        const Member member = memberOf(*node, name);
        node = member.part ? member.part() : nullptr;
        if (!node)
            throw ScriptFailure("a path leads nowhere: ", path);
        path = rest;
    }
    return *node;
}

void sendToFrame(Clip& clip, const ScriptValue& frame, bool play) {
    // A label wins over a number: "3" goes to the frame labelled 3 if there is one, and otherwise
    // to the third frame.
    const int number = clip.frameOfLabel(frame.toText().toStdString()).value_or(frame.toInt());
    if (number < 1)
        throw ScriptFailure("there is no frame ", frame.toText());
    play ? clip.gotoAndPlay(number) : clip.gotoAndStop(number);
}

} // namespace

const Member* Scriptable::member(QStringView name) const {
    const auto found = members_.find(name);
    return found == members_.end() ? nullptr : &found->second;
}

void Scriptable::expose(const QString& name, Getter get, Setter set) {
    members_[name] = {std::move(get), std::move(set)};
}

// The field is held by reference and must live as long as this object; usually it is one of its
// own members.
void Scriptable::expose(const QString& name, int& field) {
    expose(
        name, [&field] { return field; }, [&field](auto& value) { field = value.toInt(); });
}

void Scriptable::expose(const QString& name, bool& field) {
    expose(
        name, [&field] { return field; }, [&field](auto& value) { field = value.toBool(); });
}

void Scriptable::exposePart(const QString& name, std::function<Node*()> part) {
    members_[name] = {.part = std::move(part)};
}

ScriptValue getNestedObj(Node& start, QStringView path) {
    Node& node = walk(start, path);
    const Member member = memberOf(node, path);
    // A part has no value of its own, so a script can tell merely whether it is there.
    if (member.part)
        return member.part() ? "[object]" : ScriptValue();
    if (!member.get)
        throw ScriptFailure("cannot read ", path);
    return member.get();
}

void setNestedObj(Node& start, QStringView path, const ScriptValue& value) {
    // The owner of the last name must be a clip, so even the position of a text field cannot be
    // set by a path.
    Clip* clip = walk(start, path).asClip();
    if (!clip)
        throw ScriptFailure("only a clip can be given ", path);
    // These names need a clip in front of them, as in "icon.frameS". Alone they would mean the
    // start itself, and are looked up like other names.
    if (clip != &start && (path == u"frameS" || path == u"frameP")) {
        sendToFrame(*clip, value, path == u"frameP");
        return;
    }
    const Member member = memberOf(*clip, path);
    if (!member.set)
        throw ScriptFailure("cannot set ", path);
    member.set(value);
}

} // namespace zoo
