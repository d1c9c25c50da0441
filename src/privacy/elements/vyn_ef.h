// The base of every popup element, and by itself the kind "ctrl", which shows nothing.
//
// An element carries three lists of commands: onStart runs as it is set, onPress at every press on
// the element, and onEf at every frame. A kind's own handlers sit on its children and so run before
// onPress, which therefore sees what the press has done.
#pragma once

#include "platform/platform.h"
#include "privacy/property_path.h"
#include "privacy/script/interpreter.h"

namespace zoo {

struct ElementContext {
    Stage& stage;
    Interpreter& interpreter;
    Platform& platform;
};

class VynEf : public Scriptable {
public:
    explicit VynEf(const ElementContext& context);

    // Ends its handlers, and those of the elements it is made of.
    void dispose();

    void setOnPress(const QString& commands);
    QString onEf() const { return onEf_; } // a copy, since the commands may replace themselves

    // These tell whether a popup still leads on. The first three ask of the element and of the
    // elements it is made of, such as a link's button. Only what `layer` holds can be in the way of
    // a tap.

    // Whether one of the commands goes to another popup or to the game.
    bool goesOn() const;
    // Whether a tap can give it an answer: it is of a kind that takes one by itself, or its onPress
    // does more than open the policy.
    bool takesAnswer(const Clip& layer) const;
    // Adds the names of the elements whose properties the commands read.
    void addElementsRead(std::set<QString>& names) const;
    // Whether it is shown and a press somewhere on the stage reaches it.
    bool reachable(const Clip& layer) const;

protected:
    const ElementContext& context() const { return context_; }
    // Adds a clip from the scene files, which scripts know as "mc".
    Clip& addSkin(std::string_view symbol);
    // A keypad, say, takes an answer without any commands of the script's.
    virtual bool answersByItself() const { return false; }

private:
    void onPressed();
    void noteElementsRead();

    const ElementContext& context_;
    QString onPress_;
    QString onEf_;
    std::set<QString> elementsRead_; // those that onPress and onEf read
    bool clicked_ = false;
};

std::vector<VynEf*> elementsIn(const Clip& parent);

} // namespace zoo
