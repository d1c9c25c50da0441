// The kinds "pic" and "vec": one of the built-in pictures of scenes/consent.xml, sized and tinted.
// They differ in which pictures they offer, and in that a script may change a vector's clip.
#pragma once

#include "privacy/elements/vyn_ef.h"

namespace zoo {

class VynPicBase : public VynEf {
public:
    // An unknown name shows nothing.
    void setDefPic(const QString& name);
    // "#RRGGBB", "0xRRGGBB" or a decimal number; anything else is black.
    void setColor(QString color);

    // These size the picture inside the element, and hold for later pictures too.
    double width() const override { return view_ ? view_->width() : 0; }
    double height() const override { return view_ ? view_->height() : 0; }
    void setWidth(double width) override;
    void setHeight(double height) override;

protected:
    VynPicBase(const ElementContext& context, const QString& viewName);

private:
    virtual std::shared_ptr<Node> makeView(const QString& name) const = 0;

    Node* view_ = nullptr;
    QSizeF wanted_{0, 0};
};

class VynPicture : public VynPicBase {
public:
    explicit VynPicture(const ElementContext& context);

private:
    std::shared_ptr<Node> makeView(const QString& name) const override;
};

class VynVector : public VynPicBase {
public:
    explicit VynVector(const ElementContext& context) : VynPicBase(context, "mc") {}

private:
    std::shared_ptr<Node> makeView(const QString& name) const override;
};

} // namespace zoo
