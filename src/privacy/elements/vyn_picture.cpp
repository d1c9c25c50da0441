/*
 * Shows a picture chosen by name, and keeps the wanted size and the tint apart from it so that
 * they outlast a change of picture. setDefPic() replaces the child with what the kind's makeView()
 * returns, then applies the wanted size to it. For an unlisted name one kind gives an empty bitmap
 * and the other gives null.
 */
#include "privacy/elements/vyn_picture.h"

#include "engine/leaves.h"
#include "engine/stage.h"

namespace zoo {
namespace {

// Names are checked against these two lists before the library or the stage is asked for a symbol.
const QStringList bitmaps{"BmpBgDark", "BmpBgHoney", "BmpBtnHoney", "BmpFlagUp", "BmpFlagDown"};
const QStringList vectors{"VecBgHoney", "VecBgBlue"};

// Multiplies each channel by a whole percentage.
void setColorHex(Node& node, QRgb color) {
    // Channel 128 gives 50.2, rounded to 50, and so a multiplier of 0.5; 255 gives 1, which leaves
    // the channel unchanged.
    const auto multiplier = [](int channel) { return std::round(channel * 100.0 / 255) / 100; };
    node.set(Property::red, multiplier(qRed(color)));
    node.set(Property::green, multiplier(qGreen(color)));
    node.set(Property::blue, multiplier(qBlue(color)));
}

} // namespace

VynPicBase::VynPicBase(const ElementContext& context, const QString& viewName) : VynEf(context) {
    expose("defPic", {}, [this](auto& value) { setDefPic(value.toText()); });
    expose("color", {}, [this](auto& value) { setColor(value.toText()); });
    expose("scale", {}, [this](auto& value) { setScale(value.toNumber()); });
    exposePart(viewName, [this] { return view_; });
}

void VynPicBase::setDefPic(const QString& name) {
    removeChildren();
    const auto view = makeView(name);
    view_ = view ? &addChild(view) : nullptr;
    // Zero stands for a size that was not asked for, and then the picture keeps its own.
    if (wanted_.width() != 0)
        setWidth(wanted_.width());
    if (wanted_.height() != 0)
        setHeight(wanted_.height());
}

void VynPicBase::setColor(QString color) {
    if (color.startsWith('#'))
        color.replace(0, 1, "0x");
    // The tint goes on the element and not on view_, so a later picture takes it on too.
    setColorHex(*this, static_cast<QRgb>(ScriptValue(color).toInt()));
}

void VynPicBase::setWidth(double width) {
    wanted_.setWidth(width);
    if (view_)
        view_->setWidth(width);
}

void VynPicBase::setHeight(double height) {
    wanted_.setHeight(height);
    if (view_)
        view_->setHeight(height);
}

VynPicture::VynPicture(const ElementContext& context) : VynPicBase(context, "bmp") {
    // Called here because makeView() is still pure while the base constructor runs. The empty name
    // gives an empty bitmap, so "bmp" is there from the start.
    setDefPic({});
}

// The bare picture of the symbol, not a clip of it: a script may read a bitmap but not change it.
std::shared_ptr<Node> VynPicture::makeView(const QString& name) const {
    if (!bitmaps.contains(name))
        return std::make_shared<Bitmap>(stage());
    // The symbol must have artwork as its first placement; at() and std::get throw otherwise.
    const Placement& only = stage().library().symbol(name.toStdString()).placements.at(0);
    return std::make_shared<Picture>(stage(), *std::get<const Artwork*>(only.content));
}

std::shared_ptr<Node> VynVector::makeView(const QString& name) const {
    return vectors.contains(name) ? stage().make(name.toStdString()) : nullptr;
}

} // namespace zoo
