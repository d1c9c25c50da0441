/*
 * Runs the clock for everything on the stage. Time comes in through advance, which lets timers and
 * frames take turns until it is used up. A frame sends ENTER_FRAME, plays on the clips that were
 * playing when it began, and then updates the tweens. Objects kept until idle are let go between
 * these turns.
 */
#include "engine/stage.h"

#include "engine/painter.h"
#include "engine/picture_cache.h"

namespace zoo {

Stage::Stage(const Library& library)
    : Clip(*this), library_(library), pictures_(std::make_unique<PictureCache>()) {
    started_ = true;
}

// The children belong to the base class, which is destroyed after the timers, tweens and pictures,
// so they have to go here.
Stage::~Stage() { clear(); }

void Stage::clear() {
    dropChildren();
    timers_ = {};
    tweens_ = {};
    classScripts_.clear();
    dropLeftovers();
}

std::shared_ptr<Clip> Stage::make(const Symbol& symbol) {
    const auto maker = classes_.find(symbol.className);
    return maker != classes_.end() ? maker->second(symbol) : std::make_shared<Clip>(*this, symbol);
}

std::shared_ptr<Clip> Stage::make(std::string_view symbolName) {
    return make(library_.symbol(symbolName));
}

void Stage::registerClass(std::string className, ClipMaker maker) {
    classes_.insert_or_assign(std::move(className), std::move(maker));
}

// Makes an empty list at the first request. The reference stays good while other classes are
// added, until clear.
std::vector<FrameScript>& Stage::scriptsOfClass(std::string_view className) {
    const auto found = classScripts_.find(className);
    return found != classScripts_.end() ? found->second : classScripts_[std::string(className)];
}

// Worked out from the count, so that rounding does not add up: frames fall at 33, 66 and 100 ms.
Milliseconds Stage::nextFrameTime() const { return (framesRun_ + 1) * 1000ms / frameRate; }

Milliseconds Stage::untilNextEvent() const {
    return std::min(nextFrameTime(), timers_.nextDue().value_or(nextFrameTime())) - now();
}

// Each pass runs a timer or else a frame, then works out the next frame's time afresh. Timers are
// asked first, up to and including the moment of the frame. A frame due exactly at the end still
// runs: 100 ms from the start gives three.
void Stage::advance(Milliseconds time) {
    const Milliseconds end = now() + time;
    while (true) {
        dropLeftovers();
        if (timers_.runNext(std::min(end, nextFrameTime())))
            continue;
        if (nextFrameTime() > end)
            return;
        runFrame();
    }
}

void Stage::runFrame() {
    ++framesRun_;
    // Listed first: a clip that a script starts or moves during this frame goes on in the next.
    std::vector<std::pair<Clip*, unsigned>> playing;
    const auto collect = [&](const auto& self, Clip& clip) -> void {
        if (clip.playing_)
            playing.emplace_back(&clip, clip.moves_);
        for (const auto& child : clip.children_)
            if (Clip* inner = child->asClip())
                self(self, *inner);
    };
    collect(collect, *this);

    dispatchEvent(Event::ENTER_FRAME);
    // Checked again for each clip, because the event or an earlier clip's scripts may have stopped
    // it, moved it or taken it off.
    for (const auto& [clip, moves] : playing)
        if (clip->playing_ && clip->moves_ == moves && clip->onStage())
            clip->playOn();
    tweens_.update(now());
}

// The list is swapped out before it is cleared, so a destructor that calls keepUntilIdle adds to a
// fresh one.
void Stage::dropLeftovers() {
    // What goes may leave more behind.
    while (!leftovers_.empty())
        std::exchange(leftovers_, {}).clear();
}

void Stage::keyDown(Key key) {
    Event event(Event::KEY_DOWN);
    event.key = key;
    dispatchEvent(event);
}

// Losing the focus while covered sends nothing, as the stage was inactive already.
void Stage::setPresence(bool focused, bool covered) {
    const bool wasActive = active();
    focused_ = focused;
    covered_ = covered;
    if (active() != wasActive)
        dispatchEvent(active() ? Event::ACTIVATE : Event::DEACTIVATE);
}

QImage Stage::snapshot() {
    Painter painter(*this);
    painter.paint({stageWidth, stageHeight});
    return painter.image();
}

} // namespace zoo
