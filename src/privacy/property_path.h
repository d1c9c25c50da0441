// How a consent script reaches things on the stage: by a path of names, such as "txt.textSize".
//
// Only a fixed set of names can be reached: the pose and size that every node has, the named
// children of a plain clip, and whatever a Scriptable has chosen to expose. A name that a plain
// clip lacks reads as null and cannot be changed; on a Scriptable it is a failure.
#pragma once

#include "engine/clip.h"
#include "privacy/script/value.h"

#include <map>

namespace zoo {

class Scriptable : public Clip {
public:
    using Clip::Clip;
    using Getter = std::function<ScriptValue()>;
    using Setter = std::function<void(const ScriptValue&)>;

    struct Member {
        Getter get;
        Setter set;
        std::function<Node*()> part; // for a name that leads further
    };
    const Member* member(QStringView name) const;

protected:
    // Either function may be empty.
    void expose(const QString& name, Getter get, Setter set);
    void expose(const QString& name, int& field);
    void expose(const QString& name, bool& field);
    void exposePart(const QString& name, std::function<Node*()> part);

private:
    std::map<QString, Member, std::less<>> members_;
};

// Both throw ScriptFailure. A path that ends in frameS or frameP sends the clip before it to a
// frame, to stop or to play.
ScriptValue getNestedObj(Node& start, QStringView path);
void setNestedObj(Node& start, QStringView path, const ScriptValue& value);

} // namespace zoo
