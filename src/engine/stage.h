// The Stage is the outermost clip, 1280 × 768 units, and the engine's one way in. Whoever runs it,
// a window or a test, gives it time and input; it knows nothing of either, nor of the game.
//
// Timelines run at 30 frames a second and timers count milliseconds, on the same clock.
#pragma once

#include "engine/clip.h"
#include "engine/library.h"
#include "engine/pointer.h"
#include "engine/tweens.h"

namespace zoo {

class PictureCache;

class Stage : public Clip {
public:
    static constexpr int stageWidth = 1280;
    static constexpr int stageHeight = 768;
    static constexpr int frameRate = 30;

    explicit Stage(const Library& library);
    ~Stage() override;

    const Library& library() const { return library_; }
    Timers& timers() { return timers_; }
    Tweens& tweens() { return tweens_; }
    Pointer& pointer() { return pointer_; }
    PictureCache& pictures() { return *pictures_; }

    // A new clip of that symbol, of its own class if one is registered. Its first scripts run when
    // it is added to a parent.
    std::shared_ptr<Clip> make(const Symbol& symbol);
    std::shared_ptr<Clip> make(std::string_view symbolName);
    using ClipMaker = std::function<std::shared_ptr<Clip>(const Symbol&)>;
    void registerClass(std::string className, ClipMaker maker);

    Milliseconds now() const { return timers_.now(); }
    // Runs every frame and timer that falls due in that time, in order.
    void advance(Milliseconds time);
    Milliseconds untilNextEvent() const;

    void keyDown(Key key);
    // It is active while it has the focus and no view of the device's, such as an ad, covers it.
    // The two are kept apart, so that neither can undo the other. A change of the whole sends
    // ACTIVATE or DEACTIVATE.
    void setActive(bool focused) { setPresence(focused, covered_); }
    void setCovered(bool covered) { setPresence(focused_, covered); }
    bool focused() const { return focused_; }
    bool active() const { return focused_ && !covered_; }

    // The pixels that it is stretched over.
    QSize screenSize() const { return screenSize_; }
    void setScreenSize(QSize size) { screenSize_ = size; }
    // Tells the painter what is likely to show soon: that frame of a symbol that fills the stage.
    struct Forecast {
        const Symbol* symbol;
        int frame;
    };
    void expect(Forecast forecast) { forecast_ = forecast; }
    std::optional<Forecast> takeForecast() { return std::exchange(forecast_, std::nullopt); }
    // All of it as an opaque picture, one pixel to the unit.
    QImage snapshot();

    // Keeps an object alive until the event being handled is over.
    void keepUntilIdle(std::shared_ptr<void> object) { leftovers_.push_back(std::move(object)); }
    // Takes everything off and lets it go, while the services that it refers to still exist.
    void clear();

private:
    friend class Actor;
    friend class Clip;

    std::vector<FrameScript>& scriptsOfClass(std::string_view className);
    Milliseconds nextFrameTime() const;
    void runFrame();
    void setPresence(bool focused, bool covered);
    void dropLeftovers();

    const Library& library_;
    Timers timers_;
    Tweens tweens_;
    Pointer pointer_{*this};
    std::unique_ptr<PictureCache> pictures_;
    std::map<std::string, ClipMaker, std::less<>> classes_;
    std::map<std::string, std::vector<FrameScript>, std::less<>> classScripts_;
    std::vector<std::shared_ptr<void>> leftovers_;
    QSize screenSize_{stageWidth, stageHeight};
    std::optional<Forecast> forecast_;
    std::int64_t framesRun_ = 0;
    bool focused_ = true;
    bool covered_ = false;
};

} // namespace zoo
