// The kind "txt": a text that does not wrap, with at most one link (see TextLink). The link is
// pressed through an invisible button, laid over its words when the text is set; so a script gives
// the size and alignment first and the text last.
#pragma once

#include "engine/text_field.h"
#include "privacy/elements/vyn_ef.h"

namespace zoo {

class VynButton;
struct TextLink;

class VynText : public VynEf {
public:
    explicit VynText(const ElementContext& context);

    void setText(QString text);
    void setTextSize(int size);
    void setAlign(const QString& align); // "left", "center", "right" or "justify"
    void setColor(const QString& color); // "0xRRGGBB" or a decimal number

    // These size the field and leave the letters alone.
    double width() const override { return tf_.width(); }
    double height() const override { return tf_.height(); }
    void setWidth(double width) override { tf_.setWidth(width); }
    void setHeight(double height) override { tf_.setHeight(height); }

private:
    void applyBaseFormat() { tf_.setFormat(baseFormat_); }
    void placeLinkButton(const TextLink& link);

    TextField& tf_;
    VynButton* btn_ = nullptr;
    TextFormat baseFormat_{.font = "_sans", .bold = true};
    QString color_ = "null"; // as the script wrote it
};

} // namespace zoo
