// A Clip is a node with children and a timeline: one use of a symbol, or an empty container.
//
// Going to a frame removes the children that do not live there, makes those that begin there, runs
// the new children's first scripts and then the frame's own, all inside the call. Children added by
// code stay across frames, above the placed ones.
#pragma once

#include "engine/node.h"
#include "engine/symbol.h"

#include <optional>

namespace zoo {

class TextField;

// numbered("obj", 7) is "obj7".
std::string numbered(std::string_view stem, int number);

class Clip : public Node {
public:
    explicit Clip(Stage& stage);
    Clip(Stage& stage, const Symbol& symbol, Frame start = 1);
    Clip(Stage& stage, std::string_view symbolName);
    ~Clip() override;

    // The timeline. A number past either end is clamped; an unknown label throws.
    const Symbol& symbol() const { return symbol_; }
    int currentFrame() const { return frame_; }
    int totalFrames() const { return symbol_.frames; }
    bool isOn(Frame frame) const { return frame_ == frame.number; }
    // Of this frame or the nearest labelled one before it; empty if there is none.
    std::string_view currentLabel() const;
    std::optional<int> frameOfLabel(std::string_view label) const;
    bool playing() const { return playing_; }
    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    void gotoAndStop(Frame frame) { go(frame.number, false); }
    void gotoAndPlay(Frame frame) { go(frame.number, true); }
    void gotoAndStop(std::string_view label) { go(labelled(label), false); }
    void gotoAndPlay(std::string_view label) { go(labelled(label), true); }
    void nextFrame() { gotoAndStop(frame_ + 1); }

    // Lookup by a path such as "panelMc.ic6". Each name is looked for among the children and then
    // inside the unnamed ones. find gives null for what is not there; the others throw.
    Node* find(std::string_view path) const;
    Clip* findClip(std::string_view path) const;
    Clip& clip(std::string_view path) const;
    Clip& clip(std::string_view stem, int number) const { return clip(numbered(stem, number)); }
    TextField& field(std::string_view path) const;

    // Children, back to front. Adding takes a node from its old parent and makes it the code's.
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    template <class T>
    T& addChild(const std::shared_ptr<T>& child) {
        addChildAt(child, numChildren());
        return *child;
    }
    void addChildAt(std::shared_ptr<Node> child, int index);
    void removeChild(Node& child);
    void removeChildren();
    // True of itself too.
    bool contains(const Node& node) const;
    int childIndex(const Node& child) const;
    // A placed child stays placed. The index is clamped.
    void setChildIndex(Node& child, int index);

    // Marks it as something to press: the mouse shows a hand, and levels test it.
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool on) { buttonMode_ = on; }
    // Without this, a press on any of its children is a press on the clip itself.
    bool pointerChildren() const { return pointerChildren_; }
    void setPointerChildren(bool on) { pointerChildren_ = on; }
    // The mouse shows over it even while a level has hidden it: for dialogs.
    bool needsCursor() const { return needsCursor_; }
    void setNeedsCursor(bool on) { needsCursor_ = on; }
    // Whether a press can have it as its target, rather than the clip around it.
    bool takesPresses() const;

    // It follows the pointer, with its pivot on it, until stopped or another clip starts.
    void startDrag();
    void stopDrag();
    bool dragging() const;

    QRectF bounds(const QTransform& transform) const override;
    using Node::asClip;
    Clip* asClip() override { return this; }

protected:
    // A clip class may act before the children change, and as the script of each frame.
    virtual void leaveFrameFor(int /*frame*/) {}
    virtual void enterFrame(int /*frame*/) {}

private:
    friend class Actor;
    friend class Stage;

    // What became of a placement. Once code takes its child away, it stays empty while it lasts.
    struct Slot {
        Node* child = nullptr;
        bool alive = false;
    };

    int labelled(std::string_view label) const;
    void go(int frame, bool play);
    void showFrame(int frame);
    void playOn();
    void arrangeChildren();
    void place(std::size_t index);
    std::shared_ptr<Node> make(const Placement& placement);
    void runScripts();
    void dropChildren();
    Node* findChild(std::string_view name) const;
    static void announce(Node& node, std::string_view type);

    const Symbol& symbol_;
    std::vector<std::shared_ptr<Node>> children_;
    std::vector<Slot> slots_;
    std::vector<Node*> newcomers_; // placed, and waiting for their first scripts
    std::vector<FrameScript> scripts_;
    int frame_ = 1;
    unsigned moves_ = 0; // tells a caller that a script has sent the clip elsewhere meanwhile
    bool playing_ = false;
    bool started_ = false;
    bool buttonMode_ = false;
    bool needsCursor_ = false;
    bool pointerChildren_ = true;
};

} // namespace zoo
