// An Actor is anything that takes part in the play: a node, a screen, a service. It knows its
// stage, and the listeners, timers and frame scripts that it starts all end when it does.
#pragma once

#include "engine/event.h"
#include "engine/timers.h"

#include <type_traits>

namespace zoo {

class Stage;

// A frame number, from 1. Enumerations convert to it, so that frames can have names.
struct Frame {
    constexpr Frame(int value) : number(value) {}
    template <class Enum>
    requires std::is_enum_v<Enum>
    constexpr Frame(Enum value) : number(static_cast<int>(value)) {}

    int number;
};

// Stand-ins for a number when a frame script is attached.
inline constexpr Frame everyFrame = 0;
inline constexpr Frame lastFrame = -1;

struct FrameScript {
    int frame;
    std::weak_ptr<void> owner;
    std::function<void(Clip&)> run;
};

class Actor : public Owner {
public:
    explicit Actor(Stage& stage) : stage_(stage) {}

    Stage& stage() const { return stage_; }

    // An action is a member function of this object or anything callable.
    template <class Action>
    TimerId after(Milliseconds delay, Action action) {
        return startTimer(delay, Timers::Repeat::once, bound(std::move(action)));
    }
    template <class Action>
    TimerId every(Milliseconds period, Action action) {
        return startTimer(period, Timers::Repeat::forever, bound(std::move(action)));
    }
    void cancel(TimerId id);

    // Runs the action whenever a clip of that class shows the frame, inside the call that moves it
    // there. A callable may take the clip.
    template <class Action>
    void onFrame(std::string_view className, Frame frame, Action action) {
        addScript(className, script(frame, std::move(action)));
    }
    // The same for one clip.
    template <class Action>
    void onFrame(Clip& clip, Frame frame, Action action) {
        addScript(clip, script(frame, std::move(action)));
    }

protected:
    template <class Self>
    std::function<void()> bound(void (Self::*member)()) {
        return [self = static_cast<Self*>(this), member] { (self->*member)(); };
    }
    static std::function<void()> bound(std::function<void()> action) { return action; }

private:
    template <class Action>
    FrameScript script(Frame frame, Action action) {
        if constexpr (!std::is_member_pointer_v<Action> && std::is_invocable_v<Action, Clip&>)
            return {frame.number, lifetime(), std::move(action)};
        else
            return {frame.number, lifetime(), [run = bound(std::move(action))](Clip&) { run(); }};
    }

    TimerId startTimer(Milliseconds delay, Timers::Repeat repeat, std::function<void()> action);
    void addScript(std::string_view className, FrameScript script);
    static void addScript(Clip& clip, FrameScript script);

    Stage& stage_;
};

} // namespace zoo
