/*
 * Builds a button from a picture with a text over it, and hands each script property on to the
 * part it concerns. The picture comes first, because the label's width and position are worked out
 * from its size.
 */
#include "privacy/elements/vyn_button.h"

namespace zoo {

VynButton::VynButton(const ElementContext& context)
    : VynEf(context), bg_(addChild(std::make_shared<VynPicture>(context))),
      txt_(addChild(std::make_shared<VynText>(context))) {
    setButtonMode(true);
    bg_.setName("bg");
    bg_.setDefPic("BmpBtnHoney");
    txt_.setName("txt");
    txt_.setText("Accept");
    txt_.setTextSize(DFL_SIZE);
    txt_.setWidth(0.9 * bg_.width());
    txt_.setHeight(DFL_SIZE + adt_);
    txt_.setPosition({(bg_.width() - txt_.width()) / 2, (bg_.height() - txt_.height()) / 2});
    txt_.setColor("0");
    txt_.setAlign("center");

    exposePart("txt", [this] { return &txt_; });
    exposePart("bg", [this] { return &bg_; });
    // After construction only setTextSize() uses this value, so a change to it shows when textSize
    // is next set.
    expose("adt", adt_);
    expose("text", {}, [this](auto& value) { txt_.setText(value.toText()); });
    expose("textSize", {}, [this](auto& value) { setTextSize(value.toInt()); });
    expose("textColor", {}, [this](auto& value) { txt_.setColor(value.toText()); });
    expose("color", {}, [this](auto& value) { bg_.setColor(value.toText()); });
}

void VynButton::becomeInvisible() {
    txt_.setText({});
    txt_.setWidth(2);
    txt_.setHeight(2);
    bg_.setDefPic("BmpBgDark");
    setAlpha(0);
}

void VynButton::setTextSize(int size) {
    txt_.setTextSize(size);
    txt_.setHeight(static_cast<double>(size) + adt_);
    // For a picture 100 high, size 36 and adt_ 10, the field is 46 high and its top is at 3 + (100
    // - 46 - 10) / 2 = 25.
    txt_.setY(3 + (bg_.height() - txt_.height() - adt_) / 2);
}

} // namespace zoo
