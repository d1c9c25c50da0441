// The machine behind the lion, bear, elephant, giraffe and crocodile.
//
// A treatment is a row of numbered *steps*. *Arming* a step shows an arrow and says what the player
// must do: click something, take a tool, rub with it, carry things to a dish, choose. Each of those
// takes the action that follows it, so a level's arm() reads as its treatment. *Advancing* waits a
// moment and arms the next step.
//
// Only what the step in progress asked for is listened to, so stray input has nothing to upset.
// Clips are named by their paths from the scene root.
#pragma once

#include "game/feeding_game.h"
#include "game/level.h"

namespace zoo {

class StepLevel : public Level {
public:
    using Level::Level;

protected:
    using Action = std::function<void()>;

    // Where an arrow's tip goes: so far above a clip's top edge, or above its pivot.
    struct Above {
        double gap = 10;
        bool pivot = false;
    };

    struct Tool {
        std::string_view icon; // what is clicked to take it
        // What then follows the pointer while the icon hides. Empty if that is the icon itself.
        std::string_view held = {};
        std::string_view arrow;
        std::optional<Above> above = Above{10}; // none leaves the arrow where the scene has it
        SoundEffect sound = &GameSounds::clickSndsound; // as it is taken
    };

    // Each pointer move with the tool on the target counts one, however short it is.
    struct Rubbing {
        std::string target;
        int moves;
        SoundEffect sound = nullptr;
        std::string picture = {}; // shows the count as its frame; the target if empty
        int framesPerMove = 1;
        std::string_view arrow = {}; // hidden by the first move that counts
        std::string_view meter = {}; // shown by it, on meterStart + cnt * meterPerMove
        int meterStart = 0;
        int meterPerMove = 1;
        int meterFull = 0; // the frame on which it is to look full, if not the scene's
        Action eachMove = {};
    };

    // Things are taken in number order, each by a release over it, and laid by one over the dish.
    // The tool shows frame 1 when empty and frame N + 1 with thing N.
    struct Carrying {
        std::string_view things; // their path without the number
        int count;
        std::string_view dish;
        std::string_view thingArrow;
        std::string_view dishArrow;
        SoundEffect takeSound = &GameSounds::objDragSound;
        // Whether a release where the thing in hand came from takes it once more.
        bool regrips = true;
        Action taken = {};
        Action laid; // objCnt is still the number of that thing
    };

    // What free play picks from a level. The giraffe has its own rule.
    enum class Variant { story, firstPart, secondPart, feeding };
    Variant variant() const;

    // The steps.
    virtual void arm(int step) = 0;
    // What changes as the wait before that step begins. It may run more than once for a step.
    virtual void prepareFor(int /*step*/) {}
    void beginSteps();
    void endSteps(Milliseconds starPeriod = StarLayer::usualPeriod);
    // Plays the feeding game in place of a treatment, and then arms the level's end step.
    void feed(FeedingGame& feeding, int endStep);
    // Arms the step itemCnt now.
    void callAfterDelay();
    // Arms it after the pause between steps. Calling again starts the pause afresh.
    void moveLevelItems();
    // These set itemCnt first. A delay comes before the pause, to let an animation play.
    void advanceTo(int step, Milliseconds delay = 0ms);
    void continueWith(int step);
    // The machine has one timeout: this replaces whatever was pending.
    void schedule(Milliseconds delay, Action action);

    // Showing. A `tapHint` or `rubHint` on the scene root finds its own way to the current target.
    // Hides a1 to aN.
    void hideArrows(int count) const { hideNumbered("a", count); }
    void pointAt(std::string_view arrow, std::string_view target, Above above = {10, false}) const;

    // Clicks. One clip is listened to at a time; asking for another forgets the last.
    void awaitClick(Clip& target, Action clicked);
    // Shows the arrow until the target is clicked.
    void awaitClick(std::string_view target, std::string_view arrow, Action clicked);

    // A tray's slots. One icon at a time is bright, with its child `glow` lit if it has one. When
    // such an icon is taken, a ghost of it lies in the slot. Offering a tool does all of this.
    void lightUp(Clip& icon);
    void emptySlot();
    void restoreSlot();

    // Tools.
    void offer(const Tool& tool, Action taken);
    // Puts a clip in the hand without an offer.
    void hold(Clip& tool);
    // The tool stops and goes home, its icon shows, and nothing is listened to any more.
    void putBack();
    Clip& held() const { return *dragMc_; }
    // By the box of the tool's child `hit` if it has one, otherwise by its own.
    bool toolIsOn(std::string_view target) const;

    // Using the tool in hand. These last until it is put back or stopListening().
    void onToolClick(Action clicked);
    void onRelease(Action released);
    void stopListening();
    // These act once, when that happens with the tool on the target.
    void applyByClick(std::string target, Action applied);
    void applyByRelease(std::string target, Action applied);
    void rub(Rubbing rubbing, Action done);
    // Shows the meter of the rubbing in progress without waiting for a move.
    void showMeter() const;
    void takeAndLay(Carrying carrying);
    // Points at the next thing after the pause. False if that was the last.
    bool nextThing(Milliseconds pause, Above above = {10, false});

    // Shows a panel with the buttons obj1 to objN. Its `okmc` hides it again.
    void choose(std::string_view panel, int buttons, std::function<void(int)> picked, Action done);

    int itemCnt = 0; // the step
    int objCnt = 1;  // which thing or patch of a series
    int cnt = 0;     // moves or clicks counted so far

private:
    void listenForClicks(Clip& target, Action clicked);
    void stopClicks();
    void take(Clip& icon);
    void takeOrLay();
    // On the stage: what the arrow points at, or else what is being rubbed.
    std::optional<QPointF> currentTarget() const;
    void moveHints();

    void clickLevelItems();
    void downFun(); // any release, despite the name
    void countMove();
    void clickChoice(Event& event);
    void okmcHandler();

    TimerId tid_ = 0;

    Ref<Clip> dragMc_; // the tool on offer or in hand
    Ref<Clip> icon_;
    Ref<Clip> emptySlot_;
    QPointF home_;
    std::optional<int> getPos_; // the depth of a tool that was raised
    double iconAlpha_ = 1;

    Ref<Clip> clickable_;
    Action clicked_;
    Action released_;
    std::optional<Rubbing> rubbing_;
    Action rubbed_;
    std::optional<Carrying> carrying_;

    struct Choosing {
        Ref<Clip> panel;
        std::function<void(int)> picked;
        Action done;
    };
    std::optional<Choosing> choosing_;
};

} // namespace zoo
