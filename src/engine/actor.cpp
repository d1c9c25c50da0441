/*
 * Registers an actor's timers and frame scripts, with timers bound to the actor's lifetime and
 * scripts kept per class or per clip.
 */
#include "engine/actor.h"

#include "engine/stage.h"

namespace zoo {
namespace {

void append(std::vector<FrameScript>& scripts, FrameScript script) {
    // Scripts whose owner is gone are swept out at each addition, so a list does not keep growing
    // as actors come and go.
    std::erase_if(scripts, [](const FrameScript& old) { return old.owner.expired(); });
    scripts.push_back(std::move(script));
}

} // namespace

void Actor::cancel(TimerId id) { stage_.timers().cancel(id); }

TimerId Actor::startTimer(Milliseconds delay, Timers::Repeat repeat, std::function<void()> action) {
    return stage_.timers().start(delay, repeat, lifetime(), std::move(action));
}

void Actor::addScript(std::string_view className, FrameScript script) {
    append(stage_.scriptsOfClass(className), std::move(script));
}

void Actor::addScript(Clip& clip, FrameScript script) { append(clip.scripts_, std::move(script)); }

} // namespace zoo
