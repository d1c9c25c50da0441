// What the tiger, monkey, zebra, hippo and gorilla levels are made of. TigerLevel is the model.
//
// A level is a chain of steps. A step either arms a task (it offers an icon on the tool panel, or a
// tap target inside the guide arrow) or links to the next step by a timeout or a clip's frame. One
// press, release and move handler on the stage finish whichever task is armed.
//
// There is no step counter. The state is in the clips: the frame of `dragMc01` is the tool in hand,
// the frame of `arrowMc` is the target, and button mode marks what may be pressed. Finishing a task
// changes the state that its case tests, so it finishes once however fast the presses come.
#pragma once

#include "game/feeding_game.h"
#include "game/level.h"
#include "game/levels_panel/progress_bar.h"

namespace zoo {

class PanelLevel : public Level {
protected:
    struct Setup {
        FeedingGame::Diner diner;
        SoundEffect call;             // the animal's greeting
        std::string mouth = "arrHit"; // the path of the feeding game's mouth
        std::string face = {};        // the path of a clip whose labels are moods, if there is one
        double panelIn = 685;
        double panelOut = 1200;
    };
    PanelLevel(GameScene& scene, Setup setup);

    enum class Icon { idle = 1, offered, taken, done };
    enum class Hint { none, tap, rub };
    enum class Hover { still, grow };
    // Frame 1 of the hand and of the arrow.
    static constexpr Frame nothing = 1;
    static constexpr Milliseconds slideTime = 500ms;
    // From the entry to the first step.
    static constexpr Milliseconds openingPause = 800ms;

    // Beginning and end.

    // Starts the music, puts the shared clips away and lets the animal call.
    void begin(void (GameScene::*onNext)() = &GameScene::gotoLevelPage);
    // 0 in the story, otherwise 1 to 4.
    int variant() const { return inStory() ? 0 : game.randNum1; }
    // Adds a pointer handler to the stage until the level ends.
    template <class Self, class... Args>
    void handle(std::string_view type, void (Self::*handler)(Args...)) {
        listen(stage(), type, handler);
        handlerRemovers_.push_back([this, type, handler] { unlisten(stage(), type, handler); });
    }
    // Makes the tool in hand give way to the pointer over the three round buttons.
    void keepButtonsClear() { handle(Event::POINTER_MOVE, &PanelLevel::mmove_Fun1); }
    // Starts the feeding game after the opening pause.
    template <class Step>
    void feedThen(Step endStep) {
        after(openingPause, [this, onEnd = bound(endStep)] { feeding.start(onEnd); });
    }
    // The stars and Next; from here on the level hears no input.
    void endLevel();

    // Arming a task.

    void offer(std::string_view iconName, Frame arrowFrame, Hover hover = Hover::still);
    void armTarget(std::string_view name, Frame arrowFrame);
    // Makes any clip something to press.
    void arm(Clip& target, Hover hover = Hover::still);
    // Moves the arrow, and the hints to that frame's `hand` if it has one.
    void point(Frame arrowFrame);
    void showHint(Hint hint);
    void moveHintsTo(QPointF position);
    void moveHintsBeside(const Node& spot);

    // The cases of a handler.

    // Whether the press is on the armed clip of that name. If so, it is disarmed.
    bool pressed(const Event& event, std::string_view name);
    bool holds(Frame tool) const { return hand().isOn(tool); }
    bool pointsAt(Frame arrowFrame) const { return arrow().isOn(arrowFrame); }
    // Whether the tool's tip overlaps that, or the arrow's `hit`.
    bool touches(const Node& target) const;
    bool onTarget() const;
    bool applies(Frame tool, Frame arrowFrame) const {
        return holds(tool) && pointsAt(arrowFrame) && onTarget();
    }
    // One stroke on each spot that the tip touches and that is short of `cleanFrame`: the spot and
    // the bar move on. The arrow's markers rr1, rr2... go as their spots come clean. True if any
    // moved.
    bool rub(const Clip& owner, Paths spots, Frame cleanFrame);

    // The tool in hand.

    void take(Frame tool);
    // Takes it from its icon, and shows where and how to use it.
    void takeFrom(std::string_view iconName, Frame tool, Frame arrowFrame, Hint hint);
    void putDown();
    // Ends a task: no tool, no arrow, no hint.
    void clearTask();
    // The hand starts to follow the pointer, which is hidden; and stops, parked off the stage.
    void start01();
    void start02();

    // Things that slide. All but slide() and dismissPanel() play the panel's sound.

    void slide(Node& node, Property property, double to, Milliseconds duration = slideTime);
    void slideWithSound(Node& node, Property property, double to,
                        Milliseconds duration = slideTime);
    void showPage(Frame page);
    void bringPanelIn(Milliseconds duration = slideTime) {
        slideWithSound(panel(), Property::y, setup_.panelIn, duration);
    }
    void sendPanelOut() { slideWithSound(panel(), Property::y, setup_.panelOut); }
    // For when a tool is taken, which has sounds of its own.
    void dismissPanel() { slide(panel(), Property::y, setup_.panelOut); }
    void dropCard(Frame card);
    void liftCard();

    // Clips.

    Clip& hand() const { return clip("dragMc01"); }
    Clip& arrow() const { return clip("arrowMc"); }
    Clip& panel() const { return clip("panelMc"); }
    void setIcon(std::string_view iconName, Icon look) { panel().clip(iconName).gotoAndStop(look); }
    void setMood(std::string_view label) { clip(setup_.face).gotoAndStop(label); }
    // Plays a passing mood, such as a wince.
    void react(std::string_view label) { clip(setup_.face).gotoAndPlay(label); }
    // Plays the effect whenever a clip of that class shows one of the frames.
    void cue(std::string_view className, std::initializer_list<int> frames, SoundEffect effect);

    ProgressBar bar;
    FeedingGame feeding;

private:
    void mmove_Fun1();
    void itemOverFun(Event& event);
    void outFun();

    Setup setup_;
    std::vector<std::function<void()>> handlerRemovers_;
    Ref<Clip> overMc; // enlarged under the pointer
    QPointF overMcScale_;
};

} // namespace zoo
