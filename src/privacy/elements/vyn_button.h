// The kind "btn": a picture with a label centred on it. Its width and height scale the two
// together.
#pragma once

#include "privacy/elements/vyn_picture.h"
#include "privacy/elements/vyn_text.h"

namespace zoo {

class VynButton : public VynEf {
public:
    static constexpr int DFL_SIZE = 36; // of the label

    explicit VynButton(const ElementContext& context);

    // Makes it a bare area to press, as under a link.
    void becomeInvisible();

private:
    void setTextSize(int size);

    VynPicture& bg_;
    VynText& txt_;
    int adt_ = 10; // how much taller the label's field is than its letters
};

} // namespace zoo
