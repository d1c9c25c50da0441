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

    void setOnPress(const QString& commands) { onPress_ = commands; }
    QString onEf() const { return onEf_; } // a copy, since the commands may replace themselves

    // Whether a tap could set off one of its commands that go to another popup or to the game:
    // the element that holds them is shown, and a press on it somewhere on the stage reaches it.
    // Only what `layer` holds can be in the way.
    bool leadsOn(const Clip& layer) const;

protected:
    const ElementContext& context() const { return context_; }
    // Adds a clip from the scene files, which scripts know as "mc".
    Clip& addSkin(std::string_view symbol);

private:
    void onPressed();

    const ElementContext& context_;
    QString onPress_;
    QString onEf_;
    bool clicked_ = false;
};

std::vector<VynEf*> elementsIn(const Clip& parent);

} // namespace zoo
