// A Node is anything on the stage: a clip, a picture, a box, a bitmap or a text field.
//
// A node that a timeline placed follows its keys until code sets a property; from then on that
// property is the code's. Its bounds are boxes from the scene files and include whatever is hidden,
// so no game logic needs pixels.
//
// A node taken off its parent lives until the event being handled is over. Plain references are
// therefore safe within a handler; across events, look the node up again or keep a Ref.
#pragma once

#include "engine/actor.h"
#include "engine/filters.h"
#include "engine/pose.h"

#include <QRectF>

#include <bitset>

class QPainter;

namespace zoo {

struct Artwork;
struct Placement;

class Node : public Actor, public EventDispatcher, public std::enable_shared_from_this<Node> {
public:
    explicit Node(Stage& stage);
    ~Node() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Clip* parent() const { return parent_; }
    bool onStage() const;
    // Does nothing if it has no parent.
    void removeFromParent();

    double get(Property property) const { return pose_[property]; }
    void set(Property property, double value);

    double x() const { return get(Property::x); }
    double y() const { return get(Property::y); }
    QPointF position() const { return {x(), y()}; }
    double scaleX() const { return get(Property::scaleX); }
    double scaleY() const { return get(Property::scaleY); }
    double rotation() const { return get(Property::rotation); }
    double alpha() const { return get(Property::alpha); }
    void setX(double x) { set(Property::x, x); }
    void setY(double y) { set(Property::y, y); }
    void setPosition(QPointF position);
    void setScaleX(double scale) { set(Property::scaleX, scale); }
    void setScaleY(double scale) { set(Property::scaleY, scale); }
    void setScale(double scale);
    void setRotation(double degrees) { set(Property::rotation, degrees); }
    void setAlpha(double alpha) { set(Property::alpha, alpha); }
    // Multiplies its colours; white leaves them alone.
    void setTint(const QColor& tint);

    // The size of its bounds in its parent. Setting one scales it.
    virtual double width() const { return bounds(transform()).width(); }
    virtual double height() const { return bounds(transform()).height(); }
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    void show() { visible_ = true; }
    void hide() { visible_ = false; }
    // Visible, and on one of the frames on which its parent shows it.
    bool drawn() const { return visible_ && shown_; }
    // On the stage and drawn, as are all the clips around it.
    bool showing() const;

    // Presses go through a node that is not pointable, and through its children.
    bool pointable() const { return pointable_; }
    void setPointable(bool pointable) { pointable_ = pointable; }

    // From its own units to its parent's, and to the stage's.
    QTransform transform() const;
    QTransform stageTransform() const;
    QPointF toStage(QPointF own) const { return stageTransform().map(own); }
    QPointF fromStage(QPointF onStage) const { return stageTransform().inverted().map(onStage); }

    // The box around it after a transform from its own units.
    virtual QRectF bounds(const QTransform& transform) const = 0;
    QRectF stageBounds() const { return bounds(stageTransform()); }
    bool overlaps(const Node& other) const;

    // Shows it only inside `mask`, which may be anywhere and is itself no longer drawn. Null ends
    // it.
    void setMask(Node* mask);
    const Node* mask() const { return mask_.get(); }
    bool isMask() const { return maskedNodes_ > 0; }

    const std::vector<Filter>& filters() const { return filters_; }
    void setFilters(std::vector<Filter> filters) { filters_ = std::move(filters); }

    virtual Clip* asClip() { return nullptr; }
    const Clip* asClip() const { return const_cast<Node*>(this)->asClip(); }

    // What a transition does to it for the moment, on top of its pose.
    struct Effect {
        QPointF offset;
        double zoom = 1;
        double fade = 1;
    };
    Effect effect;

    // For the painter: what a leaf looks like. It is either a picture or draws itself.
    virtual const Artwork* artwork() const { return nullptr; }
    virtual QRectF inkBox() const { return {}; }
    virtual void draw(QPainter&) const {}
    // Unique to the node and to what it draws.
    std::uint64_t revision() const { return revision_; }
    // The scale and turn that it keeps when nothing is zooming or animating it.
    QTransform restingTransform() const;
    // Whether its keys or the code may move it about.
    bool roams() const;
    // Whether its parts are painted into one picture first, so that it fades as a whole.
    bool flat() const;

protected:
    // A leaf calls this when it would draw something else.
    void changed();

private:
    friend class Clip;

    void follow(int frame);
    bool setByCode(Property property) const {
        return setByCode_[static_cast<std::size_t>(property)];
    }

    std::string name_;
    Clip* parent_ = nullptr;
    const Placement* placement_ = nullptr; // where it came from, even if code has taken it since
    Pose pose_;
    std::bitset<propertyCount> setByCode_;
    std::shared_ptr<Node> mask_;
    int maskedNodes_ = 0;
    std::vector<Filter> filters_;
    std::uint64_t revision_ = 0;
    bool visible_ = true;
    bool shown_ = true;
    bool pointable_ = true;
    bool depthSetByCode_ = false;
};

} // namespace zoo
